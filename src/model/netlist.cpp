// The netlist is constexpr data in the header; this unit only gives the
// static library a body, so that the layer has a target to link against.
#include "model/netlist.h"
#include "model/gates.h"

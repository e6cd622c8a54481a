// Must not compile: a Qt-free layer cannot reach the headers of the
// front-end above it.
#include "desktop/surface.h"

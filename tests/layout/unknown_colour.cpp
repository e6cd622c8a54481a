// Must not compile: a colour that is not one of the palette's, which a
// front-end would not know how to show.
#include "layout/types.h"

inline constexpr layout::Colour Blue{0x00FF0000};

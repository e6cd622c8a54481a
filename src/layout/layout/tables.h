#pragma once

// Every control of the main window as constexpr data, and what is derived
// from it: the one include of the layout tables. Places and sizes are in
// twips from the top-left corner of the client area (see types.h). Nothing
// here is created, moved or resized at run time; every front-end builds and
// paints the same window from these tables once. Qt-free.
//
//   window.h      the client area and the caption
//   assets.h      the pictures and their sizes
//   labels.h      the windowless labels, in painting order
//   shapes.h      the frames and the highlight circles
//   segments.h    the wire segments of every net
//   pictures.h    the picture boxes: gate icons and the zoom panel
//   widgets.h     the text boxes and buttons
//   lookups.h     positions by name, while running and while compiling
//   rows.h        the rows the behaviour walks (operands, result, rings)
//   geometry.h    the pixels of each control
//   invariants.h  what the tables must keep, checked while compiling

#include "layout/assets.h"
#include "layout/geometry.h"
#include "layout/invariants.h"
#include "layout/labels.h"
#include "layout/lookups.h"
#include "layout/pictures.h"
#include "layout/rows.h"
#include "layout/segments.h"
#include "layout/shapes.h"
#include "layout/types.h"
#include "layout/widgets.h"
#include "layout/window.h"

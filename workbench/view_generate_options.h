// How the workbench draws the view on screen in 2D: the generation options of its view state.
#pragma once

#include "workbench/draft/generate_sheet.h"

namespace wb {

// The host's configuration symbol for the crease angle of 2D drawings, in degrees: faces meeting
// at more than this draw their common edge. Unset, or not a number from 0 to 180, it is 20.
constexpr const char* kCreaseAngleSymbol = "@config@save2dcrease";

// The current view's eye, target and projection, its section and plan cuts and the crease
// angle, with hidden lines removed or not.
draft::GenerateOptions GenerateOptionsOfView(bool hideHiddenLines);

}  // namespace wb

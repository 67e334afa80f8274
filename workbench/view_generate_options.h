// How the workbench draws the view on screen in 2D: the generation options of its view state.
#pragma once

#include "workbench/draft/generate_sheet.h"
#include "workbench/draft/sheet.h"

namespace wb {

// The host's configuration symbol for the crease angle of 2D drawings, in degrees: faces meeting
// at more than this draw their common edge. Unset, or not a number from 0 to 180, it is 20.
constexpr const char* kCreaseAngleSymbol = "@config@save2dcrease";

// The host's drawing units, from its unit letter.
draft::DrawingUnits DrawingUnitsOfHost();

// The current view's eye, target and projection, its section and plan cuts, the crease angle,
// whether hidden edges are drawn dashed, texts shown and the drawing units, with hidden lines
// removed or not.
draft::GenerateOptions GenerateOptionsOfView(bool hideHiddenLines);

}  // namespace wb

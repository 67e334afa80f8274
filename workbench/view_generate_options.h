// How the workbench draws the view on screen in 2D: the generation options of its view state.
#pragma once

#include "workbench/draft/generate_sheet.h"

namespace wb {

// The current view's eye, target and projection, its section and plan cuts, with hidden lines
// removed or not.
draft::GenerateOptions GenerateOptionsOfView(bool hideHiddenLines);

}  // namespace wb

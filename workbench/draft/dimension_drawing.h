// A dimension of the drawing as a drafter draws it: the dimension line, a short extension
// line square to it at each end, an oblique tick at each end, and its value written above the
// middle of the line, along it.
#pragma once

#include <string>

#include "workbench/draft/projection.h"
#include "workbench/draft/sheet.h"

namespace wb::draft {

// A dimension line from `from` to `to` in the drawing, its text and the height of its text; the
// ticks and extension lines are sized by that height. Strokes and the label come out as
// carried-over (Preserved) on the layer and in the colour given.
void DrawDimension(Vec3 from, Vec3 to, const std::string& text, double textHeight, const Projection& projection,
                   std::uint8_t layer, std::uint8_t color, Sheet& sheet);

}  // namespace wb::draft

// The filled faces of the solid display modes: every shown solid's triangles, cut as the view
// is cut, projected, lit and ordered from the farthest to the nearest, for a picture to paint in
// that order under the visible edges.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "workbench/draft/generate_sheet.h"
#include "workbench/drawing.h"

namespace wb::ui {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

struct ShadedFace {
  std::array<draft::Point2, 3> corners;  // view coordinates
  Rgb color;
};

enum class FaceTint { kColored, kPale, kRendered };

// Faces of solids that are shown (alive, not hidden, on a layer that is on), placed blocks
// followed as the 2D drawing follows them. Farthest first.
std::vector<ShadedFace> ShadedFaces(const Drawing& drawing, const draft::GenerateOptions& options, FaceTint tint);

}  // namespace wb::ui

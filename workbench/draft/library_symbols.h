// Drawings of the library symbols this host knows, for 2D output: an element placed from the
// library draws its symbol through its placement.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "workbench/draft/vec3.h"

namespace wb::draft {

// In the symbol's own frame, in metres.
struct SymbolDrawing {
  std::vector<std::array<Vec3, 2>> strokes;
  std::vector<std::vector<Vec3>> fills;  // closed polygons
};

// The drawing of a library file by its name (folders, extension and case aside), nothing for a
// symbol this host has no drawing of. The section marks "sec01" to "sec03" are a filled arrow
// beyond the end of the cut line (the symbol's origin, the line running along +x) pointing the
// way the section looks (+y), on a short heavy bar along the line.
std::optional<SymbolDrawing> LibrarySymbol(std::string_view fileName);

}  // namespace wb::draft

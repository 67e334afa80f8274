// The layers a sheet is written on: each model layer splits by what its strokes show into the
// layer itself, its cut layer and its hidden layer, each with its own line weight and line type,
// drawn in one order by every file format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/draft/sheet.h"

namespace wb::draft {

enum class LayerRole : std::uint8_t {
  Plain = 0,   // edges beyond the cut, carried-over entities, annotations
  Hidden = 1,  // edges behind faces, dashed
  Cut = 2,     // cut outlines and their fills
};
constexpr LayerRole kLayerRoles[] = {LayerRole::Plain, LayerRole::Hidden, LayerRole::Cut};

LayerRole RoleOf(StrokeKind kind);
// What a role adds to its model layer's name: "", "-HIDDEN" or "-CUT".
std::string_view RoleSuffix(LayerRole role);
// Line weight in hundredths of a millimetre: cut 0.50, plain 0.25, hidden 0.18.
int RoleLineWeight(LayerRole role);
bool IsDashed(LayerRole role);

// One written layer and what it holds, as indices into the sheet's lists.
struct WrittenLayer {
  int index = 0;  // the model layer
  LayerRole role = LayerRole::Plain;
  std::vector<std::size_t> strokes;
  std::vector<std::size_t> fills;
  std::vector<std::size_t> labels;
};

// The layers that hold anything, plain ones first, then hidden, then cut, each by model layer
// index: fills and cut outlines lie on top of what lies beyond them.
std::vector<WrittenLayer> LayersInDrawingOrder(const Sheet& sheet);

// The dash and the gap of hidden lines, in drawing units: a fixed share of the sheet's size,
// so a plan of 40 m and a detail of 40 mm look alike.
struct DashPattern {
  double dash = 1.0;
  double gap = 0.5;
};
DashPattern HiddenDashes(const Sheet& sheet);

}  // namespace wb::draft

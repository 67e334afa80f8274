// Written layers: roles, weights and the drawing order.
#include "workbench/draft/sheet_layers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "workbench/draft/sheet_writer.h"

namespace wb::draft {

namespace {

// A dash of a hundredth of the sheet's longer side reads as dashed in a picture of any size.
constexpr double kDashShare = 0.01;

}  // namespace

// Edge and Preserved strokes both go to the plain layer. Labels are always plain (see
// LayersInDrawingOrder).
LayerRole RoleOf(StrokeKind kind) {
  switch (kind) {
    case StrokeKind::Cut: return LayerRole::Cut;
    case StrokeKind::Hidden: return LayerRole::Hidden;
    default: return LayerRole::Plain;
  }
}

std::string_view RoleSuffix(LayerRole role) {
  switch (role) {
    case LayerRole::Cut: return "-CUT";
    case LayerRole::Hidden: return "-HIDDEN";
    default: return "";
  }
}

int RoleLineWeight(LayerRole role) {
  switch (role) {
    case LayerRole::Cut: return 50;
    case LayerRole::Hidden: return 18;
    default: return 25;
  }
}

bool IsDashed(LayerRole role) { return role == LayerRole::Hidden; }

std::vector<WrittenLayer> LayersInDrawingOrder(const Sheet& sheet) {
  // The map's key orders by role (Plain 0, Hidden 1, Cut 2) and then by layer index. Walking the
  // map therefore gives the drawing order, with no separate sort.
  std::map<std::pair<LayerRole, int>, WrittenLayer> layers;
  const auto at = [&](LayerRole role, int index) -> WrittenLayer& {
    // operator[] makes an empty entry the first time a key is seen, so index and role are set on
    // every access.
    WrittenLayer& layer = layers[{role, index}];
    layer.index = index;
    layer.role = role;
    return layer;
  };
  for (std::size_t i = 0; i < sheet.strokes.size(); ++i) {
    at(RoleOf(sheet.strokes[i].kind), sheet.strokes[i].layer).strokes.push_back(i);
  }
  for (std::size_t i = 0; i < sheet.fills.size(); ++i) {
    at(RoleOf(sheet.fills[i].kind), sheet.fills[i].layer).fills.push_back(i);
  }
  // Labels go on the plain layer whatever their layer holds otherwise.
  for (std::size_t i = 0; i < sheet.labels.size(); ++i) at(LayerRole::Plain, sheet.labels[i].layer).labels.push_back(i);
  std::vector<WrittenLayer> ordered;
  ordered.reserve(layers.size());
  for (auto& [key, layer] : layers) ordered.push_back(std::move(layer));
  return ordered;
}

DashPattern HiddenDashes(const Sheet& sheet) {
  const Box2 extent = SheetExtent(sheet).value_or(Box2{});
  const double longer = std::max(extent.max.x - extent.min.x, extent.max.y - extent.min.y);
  // This catches an empty sheet (a zero box), a sheet that is a single point, and a NaN extent;
  // each keeps the default dash 1 and gap 0.5. A sheet 40000 wide gives dash 400 and gap 200.
  if (!(longer > 0.0)) return {};
  return {kDashShare * longer, 0.5 * kDashShare * longer};
}

}  // namespace wb::draft

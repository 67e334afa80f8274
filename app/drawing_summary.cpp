// Counting a drawing's entities, attribute records and layers.
#include "app/drawing_summary.h"

#include <array>

#include "app/counted.h"

namespace app {

// The host's type byte indexes kNames, so the table's order must match the type values. A line
// carrying a "tb=" attribute is reported as text. A byte past the 13 names prints as "type N", so
// type 20 gives "type 20".
std::string EntityTypeName(const wb::Entity& entity) {
  static constexpr std::array<const char*, 13> kNames = {
      "unknown", "line",  "arc",   "circle", "element", "polyline",    "hatch",
      "dimension", "point", "solid", "group",  "block",   "placed block"};
  const std::uint8_t type = entity.Type();
  if (type == host::kTypeLine && entity.FindAttribute("tb=") != nullptr) return "text";
  if (type < kNames.size()) return kNames[type];
  return "type " + std::to_string(type);
}

DrawingSummary Summarize(const wb::Drawing& drawing) {
  DrawingSummary summary;
  summary.title = drawing.title;
  summary.nextHandle = drawing.NextHandle();
  // One counter per layer, indexed by the layer byte of each entity's header.
  std::array<std::size_t, wb::kLayerCount> perLayer{};
  for (const wb::Entity& entity : drawing.slots) {
    // Slots that are not alive are skipped for every count below.
    if (!entity.Alive()) continue;
    ++summary.entities;
    if (entity.Hidden()) ++summary.hiddenEntities;
    ++summary.entitiesByType[EntityTypeName(entity)];
    ++perLayer[entity.header.bytes[host::kHeaderLayer]];
    // attributeRecords counts entities with at least one attribute, while attributes sums them
    // all. Two entities holding 3 and 0 attributes give 1 record and 3 attributes.
    if (!entity.attributes.empty()) ++summary.attributeRecords;
    summary.attributes += entity.attributes.size();
    // Only an "@Class=" attribute of string type is tallied, keyed by its text.
    if (const wb::Attribute* marker = entity.FindAttribute("@Class=");
        marker != nullptr && marker->type == wb::AttributeType::String) {
      ++summary.classMarkers[marker->text];
    }
  }
  for (int i = 0; i < wb::kLayerCount; ++i) {
    const wb::Layer& layer = drawing.layers[static_cast<std::size_t>(i)];
    const std::size_t count = perLayer[static_cast<std::size_t>(i)];
    // A layer is listed when it holds entities or is switched off, so an empty layer that is off
    // still appears.
    if (count > 0 || !layer.on) summary.layers.push_back({i, layer.name, layer.on, count});
  }
  return summary;
}

void PrintSummary(const DrawingSummary& summary, std::ostream& out) {
  out << "Drawing: " << (summary.title.empty() ? "(untitled)" : summary.title) << '\n';
  out << "Entities: " << summary.entities;
  if (summary.hiddenEntities > 0) out << " (" << summary.hiddenEntities << " hidden)";
  out << '\n';
  for (const auto& [type, count] : summary.entitiesByType) out << "  " << type << ": " << count << '\n';
  out << "Attribute records: " << summary.attributeRecords << " holding "
      << Counted(static_cast<long long>(summary.attributes), "attribute", "attributes") << '\n';
  for (const auto& [marker, count] : summary.classMarkers) out << "  @Class=" << marker << ": " << count << '\n';
  out << "Layers in use: " << summary.layers.size() << " of " << wb::kLayerCount << '\n';
  for (const LayerUse& layer : summary.layers) {
    // Layer numbers print from 1: stored index 0 reads as layer 1.
    out << "  " << layer.index + 1 << " " << layer.name << ": "
        << Counted(static_cast<long long>(layer.entities), "entity", "entities") << (layer.on ? "" : ", off") << '\n';
  }
}

}  // namespace app

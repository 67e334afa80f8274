// What of a drawing a view draws, where it lies: the shown entities with placed blocks expanded
// into their members, each in drawing coordinates, for the sheet builder to cut and project.
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/draft/generate_sheet.h"
#include "workbench/draft/half_space.h"
#include "workbench/draft/sheet.h"
#include "workbench/draft/text_labels.h"
#include "workbench/draft/vec3.h"
#include "workbench/draft/welded_mesh.h"
#include "workbench/drawing.h"

namespace wb::draft {

// Colour 0 is no colour a stroke can carry: entities of colour 0 draw in this one.
constexpr std::uint8_t kForeground = 7;
// Height of a text that gives none, in metres.
constexpr double kDefaultTextHeight = 0.25;

struct StrokeStyle {
  std::uint8_t layer = 0;
  std::uint8_t color = kForeground;
  StrokeKind kind = StrokeKind::Edge;
};

// The entity's layer and colour, as an edge.
StrokeStyle EntityStyle(const Entity& entity);

// Takes the placed geometry, in the order the drawing holds it.
class PlacedGeometry {
 public:
  virtual void Solid(WeldedMesh mesh, StrokeStyle style) = 0;
  virtual void Line(Segment3 segment, StrokeStyle style) = 0;
  // A text inside a placed block: a section's label.
  virtual void Text(const TextEntity& text, StrokeStyle style) = 0;
  // A library symbol's lines and filled polygons (Preserved): annotations, never hidden.
  virtual void SymbolStroke(Segment3 segment, StrokeStyle style) = 0;
  virtual void SymbolFill(const std::vector<Vec3>& polygon, StrokeStyle style) = 0;

 protected:
  ~PlacedGeometry() = default;
};

// Every shown entity (not hidden, on a layer that is on) that is no block's member, and the
// members of the blocks placed, to kMaxPlacedBlocksPerView placed blocks (GenerationLimitError
// beyond). Entities with absurd coordinates are left out and named in the notes when given.
void PlaceEntities(const Drawing& drawing, const GenerateOptions& options, GenerationNotes* notes,
                   PlacedGeometry& geometry);

}  // namespace wb::draft

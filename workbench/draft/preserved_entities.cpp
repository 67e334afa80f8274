// Projection of preserved entities into the 2D drawing.
#include "workbench/draft/preserved_entities.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "workbench/draft/dimension_drawing.h"
#include "workbench/draft/placed_entities.h"
#include "workbench/draft/text_labels.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {
namespace {

// Carries each entity onto the sheet in the order given; the view's cuts remove what lies on their
// non-positive side, and nothing is hidden or merged.
class Carrier {
 public:
  Carrier(const GenerateOptions& options, Sheet& sheet, GenerationNotes* notes)
      : projection_(options.view), sheet_(sheet), notes_(notes), creaseCosine_(CreaseCosine(options.creaseAngle)) {
    // Section and plan cuts add one plane each when the view has them, so there are zero to two
    // planes, and every stroke and anchor must pass all of them.
    if (options.section) {
      if (auto cut = SectionCutPlane(*options.section)) cuts_.push_back(cut->plane);
    }
    if (options.plan) {
      if (auto cut = PlanCutPlane(*options.plan)) cuts_.push_back(cut->plane);
    }
    // A scale that is not finite or not positive leaves the height at kDefaultTextHeight unscaled;
    // with 1000 units per metre, a text without a height is 250 units tall.
    if (std::isfinite(options.unitsPerMetre) && options.unitsPerMetre > 0.0) {
      defaultHeight_ = kDefaultTextHeight * options.unitsPerMetre;
    }
  }

  void Add(const Entity& entity) {
    const StrokeStyle style = EntityStyle(entity);
    // This runs before the type switch, so any entity read as text becomes a label whatever its
    // type, kept or dropped whole by its anchor alone.
    if (const std::optional<TextEntity> text = ReadTextEntity(entity, defaultHeight_)) {
      if (!Sane({text->at}, entity) || !Kept(text->at)) return;
      if (auto label = ProjectedLabel(*text, projection_, style.layer, style.color)) sheet_.labels.push_back(*label);
      return;
    }
    switch (entity.Type()) {
      case host::kTypeSolid: {
        const std::optional<SolidMesh> mesh = ReadSolidMesh(entity);
        if (!mesh) return;
        const WeldedMesh welded = Weld(*mesh);
        if (!Sane(welded.points, entity)) return;
        // Edges are drawn as FeatureEdges picks them from the welded mesh and its joins at the
        // view's crease cosine; each is then clipped like a line.
        const std::vector<EdgeUse> uses = SortedEdgeUses(welded);
        const std::vector<Join> joins = EdgeJoins(welded, uses, creaseCosine_);
        for (const MeshEdge& edge : FeatureEdges(welded, uses, joins)) {
          AddStroke(welded.points[edge.a], welded.points[edge.b], style);
        }
        return;
      }
      case host::kTypeLine: {
        if (entity.FindAttribute("tb=") != nullptr) return;  // a text without text
        const host::LineRecord line = ReadRecord<host::LineRecord>(entity);
        if (Sane({Widen(line.start), Widen(line.end)}, entity)) AddStroke(Widen(line.start), Widen(line.end), style);
        return;
      }
      case host::kTypeDimension: {
        const host::LineRecord line = ReadRecord<host::LineRecord>(entity);
        const Vec3 from = Widen(line.start);
        const Vec3 to = Widen(line.end);
        // A dimension is never clipped: either end on a removed side drops it whole, and a value
        // attribute that is not a string gives an empty text.
        if (!Sane({from, to}, entity) || !Kept(from) || !Kept(to)) return;
        const Attribute* value = entity.FindAttribute("t=");
        const std::string text = value != nullptr && value->type == AttributeType::String ? value->text : "";
        DrawDimension(from, to, text, defaultHeight_, projection_, style.layer, style.color, sheet_);
        return;
      }
      default:
        return;
    }
  }

 private:
  // A point far beyond any building would stretch the whole drawing to reach it: the entity is
  // left out and named.
  bool Sane(const std::vector<Vec3>& points, const Entity& entity) {
    // One point out of range drops the whole entity, and its handle is noted when notes were
    // given.
    if (std::ranges::all_of(points, InModelRange)) return true;
    if (notes_ != nullptr) notes_->Skip(entity.handle);
    return false;
  }

  bool Kept(Vec3 point) const {
    for (const ClipPlane& plane : cuts_) {
      // A point exactly on a cut plane (distance 0) counts as removed.
      if (PlaneDistance(plane, point) <= 0.0) return false;
    }
    return IsFinite(point);
  }

  // What the cuts keep of a segment; segments reaching behind the eye's near limit are left out
  // rather than drawn through it.
  void AddStroke(Vec3 a, Vec3 b, StrokeStyle style) {
    if (!IsFinite(a) || !IsFinite(b)) return;
    Segment3 segment{a, b};
    // Each cut clips what the earlier cuts left; once a cut leaves nothing, the stroke is dropped.
    for (const ClipPlane& plane : cuts_) {
      const std::optional<Segment3> kept = ClipSegment(segment, plane);
      if (!kept) return;
      segment = *kept;
    }
    // In perspective, a segment with either end nearer than the near depth is dropped whole, not
    // shortened at that limit.
    if (projection_.Perspective() && (projection_.Depth(segment.a) < projection_.NearDepth() ||
                                      projection_.Depth(segment.b) < projection_.NearDepth())) {
      return;
    }
    sheet_.strokes.push_back(
        {projection_.Project(segment.a), projection_.Project(segment.b), style.layer, style.color, StrokeKind::Preserved});
  }

  Projection projection_;
  Sheet& sheet_;
  GenerationNotes* notes_;
  double creaseCosine_;
  std::vector<ClipPlane> cuts_;
  double defaultHeight_ = kDefaultTextHeight;
};

}  // namespace

void AddPreservedEntities(const Drawing& drawing, const std::vector<host::EntityHandle>& entities,
                          const GenerateOptions& view, Sheet& sheet, GenerationNotes* notes) {
  Carrier carrier(view, sheet, notes);
  // Handles the drawing cannot find are skipped without a note.
  for (const host::EntityHandle handle : entities) {
    if (const Entity* entity = drawing.Find(handle)) carrier.Add(*entity);
  }
}

}  // namespace wb::draft

// Cuts the placed lines and solids of a view, projects them and removes hidden lines.
#include "workbench/draft/generate_sheet.h"

#include <array>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "workbench/draft/coplanar_seams.h"
#include "workbench/draft/cut_faces_union.h"
#include "workbench/draft/half_space.h"
#include "workbench/draft/hidden_lines.h"
#include "workbench/draft/placed_entities.h"
#include "workbench/draft/section_faces.h"
#include "workbench/draft/silhouettes.h"
#include "workbench/draft/solid_intersections.h"
#include "workbench/draft/turned_away.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

namespace {

// Tolerances relative to the size of the coordinates: flat ones for double rounding in the
// view plane, depth ones for single-precision drawing coordinates meant to lie in a face.
constexpr double kFlatFraction = 1e-9;
constexpr double kDepthFraction = 1e-6;
// The facets this many steps round an outline's triangle may cover it by their tessellation.
constexpr int kOutlineRings = 1;

constexpr std::uint32_t kNoSeamSolid = UINT32_MAX;

// An edge to draw, and the faces it lies on (ignored_[ignoredFirst, + ignoredCount)). A solid's
// edge also keeps its ends in the drawing and its points in the solid's cut mesh, for the
// coplanar seams to take their parts out.
struct PendingEdge {
  ScreenEdge edge;
  StrokeStyle style;
  std::uint32_t ignoredFirst = 0;
  std::uint32_t ignoredCount = 0;
  Vec3 worldA{};
  Vec3 worldB{};
  std::uint32_t seamSolid = kNoSeamSolid;
  std::uint32_t pointA = 0;
  std::uint32_t pointB = 0;
  // On faces turned away only: hidden whole, drawn only as a hidden edge.
  bool behind = false;
};

// A solid as intersection lines need it: whole, in drawing coordinates.
struct PlacedSolid {
  WeldedMesh mesh;
  std::vector<EdgeUse> uses;
  std::vector<Join> joins;
  std::uint32_t firstFace = 0;
  StrokeStyle style;
  // Where no cut reached the solid: its points in screen space, and which faces are turned away
  // (empty where that is not known).
  std::vector<Vec3> screen;
  std::vector<bool> away;
};

// Cut faces of one layer in one cut, united before they are drawn.
struct CutFaceKey {
  std::uint8_t layer;
  std::size_t cut;
  std::uint8_t color;
  auto operator<=>(const CutFaceKey&) const = default;
};

StrokeStyle CutStyle(StrokeStyle solid, char cutType) {
  if (cutType == kCutAsEdges) return solid;
  if (cutType == kCutInForeground) return {solid.layer, kForeground, StrokeKind::Cut};
  return {solid.layer, solid.color, StrokeKind::Cut};
}

Point2 PointAt(const ScreenEdge& edge, double t) {
  return {edge.a.x + t * (edge.b.x - edge.a.x), edge.a.y + t * (edge.b.y - edge.a.y)};
}

class SheetBuilder final : public PlacedGeometry {
 public:
  SheetBuilder(const Drawing& drawing, const GenerateOptions& options, GenerationNotes* notes)
      : drawing_(drawing),
        options_(options),
        notes_(notes),
        projection_(options.view),
        hide_(options.hideHiddenLines),
        drawHidden_(options.hideHiddenLines && options.drawHiddenEdges),
        creaseCosine_(CreaseCosine(options.creaseAngle)) {
    if (options.section) {
      if (auto cut = SectionCutPlane(*options.section)) cuts_.push_back(*cut);
    }
    if (options.plan) {
      if (auto cut = PlanCutPlane(*options.plan)) cuts_.push_back(*cut);
    }
    if (projection_.Perspective()) {
      const Vec3 forward = projection_.Forward();
      near_ = ClipPlane{forward, Dot(forward, projection_.Eye()) + projection_.NearDepth(), kNearBit};
    }
  }

  Sheet Build() {
    Sheet sheet;
    for (std::size_t i = 0; i < sheet.layerNames.size(); ++i) sheet.layerNames[i] = drawing_.layers[i].name;
    PlaceEntities(drawing_, options_, notes_, *this);
    seams_.Finish(DepthTolerance());
    AddCutFaces(sheet);
    EmitStrokes(sheet);
    sheet.labels.insert(sheet.labels.end(), labels_.begin(), labels_.end());
    return sheet;
  }

 private:
  void Measure(Vec3 point) { worldScale_ = std::max(worldScale_, MaxAbs(point)); }

  // A section's label: left out where a cut takes its place away.
  void Text(const TextEntity& text, StrokeStyle style) override {
    for (const Cut& cut : cuts_) {
      if (PlaneDistance(cut.plane, text.at) <= 0.0) return;
    }
    if (auto label = ProjectedLabel(text, projection_, style.layer, style.color)) labels_.push_back(*label);
  }

  // A filled polygon of a symbol: whole or not at all, and only in front of the eye.
  void SymbolFill(const std::vector<Vec3>& polygon, StrokeStyle style) override {
    Fill fill{{{}}, style.layer, style.color, StrokeKind::Preserved};
    for (const Vec3& corner : polygon) {
      if (!IsFinite(corner) || (projection_.Perspective() && projection_.Depth(corner) < projection_.NearDepth())) return;
      fill.loops.front().push_back(projection_.Project(corner));
    }
    fills_.push_back(std::move(fill));
  }

  // A stroke of a symbol: dropped where a cut takes its place away, never hidden.
  void SymbolStroke(Segment3 segment, StrokeStyle style) override {
    if (!IsFinite(segment.a) || !IsFinite(segment.b)) return;
    for (const Cut& cut : cuts_) {
      auto kept = ClipSegment(segment, cut.plane);
      if (!kept) return;
      segment = *kept;
    }
    if (near_) {
      auto kept = ClipSegment(segment, *near_);
      if (!kept) return;
      segment = *kept;
    }
    annotations_.push_back({projection_.Project(segment.a), projection_.Project(segment.b), style.layer, style.color,
                            StrokeKind::Preserved});
  }

  // Faces are named firstFace + their triangle in the whole welded mesh, so that the pieces of a
  // cut face keep one name and edges can name the faces they lie on.
  void Solid(WeldedMesh mesh, StrokeStyle style) override {
    if (mesh.triangles.empty()) return;
    const std::uint32_t firstFace = faceCount_;
    faceCount_ += static_cast<std::uint32_t>(mesh.triangles.size());
    for (const Vec3& point : mesh.points) Measure(point);
    std::vector<EdgeUse> uses = SortedEdgeUses(mesh);
    std::vector<Join> joins = EdgeJoins(mesh, uses, creaseCosine_);
    const bool encloses = EnclosesOutwards(mesh, uses);
    const std::vector<bool> nearOutline = AddOutlines(mesh, uses, joins, style, firstFace);

    // Only planes that reach the solid cut it; most solids lie wholly on the kept side.
    const auto reaches = [&](const ClipPlane& plane) {
      return std::any_of(mesh.points.begin(), mesh.points.end(), [&](const Vec3& p) { return !(PlaneDistance(plane, p) > 0.0); });
    };
    const bool cut = std::any_of(cuts_.begin(), cuts_.end(), [&](const Cut& c) { return reaches(c.plane); }) ||
                     (near_ && reaches(*near_));
    WeldedMesh clipped;
    if (cut) {
      clipped = mesh;
      for (const Cut& c : cuts_) clipped = ClipMesh(clipped, c.plane);
      if (near_) clipped = ClipMesh(clipped, *near_);
    }
    const WeldedMesh& kept = cut ? clipped : mesh;
    const std::vector<EdgeUse> clippedUses = cut ? SortedEdgeUses(kept) : std::vector<EdgeUse>{};
    const std::vector<EdgeUse>& keptUses = cut ? clippedUses : uses;
    const std::vector<Join> clippedJoins = cut ? EdgeJoins(kept, keptUses, creaseCosine_) : std::vector<Join>{};
    const bool keptEncloses = cut ? EnclosesOutwards(kept, keptUses) : encloses;
    std::vector<bool> away = hide_ && keptEncloses ? TurnedAway(kept, projection_) : std::vector<bool>{};
    const auto turnedAway = [&](std::uint32_t t) { return !away.empty() && away[t]; };
    std::vector<Vec3> screen;
    screen.reserve(kept.points.size());
    for (const Vec3& point : kept.points) screen.push_back(projection_.ToScreen(point));
    const std::uint32_t seamSolid = seams_.Count();
    for (const MeshEdge& edge : FeatureEdges(kept, keptUses, cut ? clippedJoins : joins)) {
      const auto begin = keptUses.begin() + edge.firstUse;
      const auto end = begin + edge.useCount;
      const bool behind = std::all_of(begin, end, [&](const EdgeUse& use) { return turnedAway(use.triangle); });
      if (behind && !drawHidden_) continue;
      const auto first = static_cast<std::uint32_t>(ignored_.size());
      for (auto use = begin; use != end; ++use) ignored_.push_back(firstFace + kept.sources[use->triangle]);
      edges_.push_back({{screen[edge.a], screen[edge.b]}, style, first, SortIgnored(first), kept.points[edge.a],
                        kept.points[edge.b], seamSolid, edge.a, edge.b, behind});
    }
    if (hide_) {
      for (std::size_t t = 0; t < kept.triangles.size(); ++t) {
        if (turnedAway(static_cast<std::uint32_t>(t))) continue;
        const auto& corners = kept.triangles[t];
        const std::uint32_t source = kept.sources[t];
        triangles_.push_back({{screen[corners[0]], screen[corners[1]], screen[corners[2]]}, firstFace + source,
                              nearOutline.empty() || !nearOutline[source]});
      }
    }
    // The seams keep the cut mesh; where nothing was cut, the solid's own is kept below as well.
    seams_.Add(style.layer, cut ? std::move(clipped) : mesh);
    if (!cuts_.empty()) AddSectionFaces(mesh, style);
    solids_.push_back({std::move(mesh), std::move(uses), std::move(joins), firstFace, style,
                       cut ? std::vector<Vec3>{} : std::move(screen), cut ? std::vector<bool>{} : std::move(away)});
  }

  // The outlines of the mesh's smooth surfaces as the view sees them; answers which triangles
  // lie so near an outline that they must not cover for others (empty when none do).
  std::vector<bool> AddOutlines(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses, const std::vector<Join>& joins,
                                StrokeStyle style, std::uint32_t firstFace) {
    const std::optional<SmoothSurface> surface = SmoothSurfaceOf(mesh, uses, joins);
    if (!surface) return {};
    const std::vector<SilhouettePiece> pieces = Silhouettes(mesh, *surface, projection_);
    if (pieces.empty()) return {};
    std::vector<bool> nearOutline(mesh.triangles.size(), false);
    const TriangleNeighbourhood neighbourhood(mesh);
    for (const SilhouettePiece& piece : pieces) {
      const auto first = static_cast<std::uint32_t>(ignored_.size());
      if (hide_) {
        for (const std::uint32_t t : neighbourhood.Around(piece.triangle, kOutlineRings)) {
          nearOutline[t] = true;
          ignored_.push_back(firstFace + t);
        }
      }
      AddCutSegment(piece.segment, style, first);
    }
    return nearOutline;
  }

  // Where solids pass through each other, each line as the earlier solid's. The faces its
  // pieces cross never hide it. Given the hidden lines, no line is looked for on a face turned
  // away or hidden whole behind others.
  void AddIntersections(const HiddenLines* hiddenLines) {
    std::vector<MeetingSolid> meeting;
    meeting.reserve(solids_.size());
    for (const PlacedSolid& solid : solids_) meeting.push_back({&solid.mesh, &solid.uses, &solid.joins});
    const auto mayShow = [&](std::uint32_t index, std::uint32_t triangle) {
      const PlacedSolid& solid = solids_[index];
      if (hiddenLines == nullptr || solid.screen.empty()) return true;
      if (!solid.away.empty() && solid.away[triangle]) return false;
      const auto& corners = solid.mesh.triangles[triangle];
      const Vec3& first = solid.screen[corners[0]];
      Box2 box{{first.x, first.y}, {first.x, first.y}};
      double nearest = first.z;
      for (const std::uint32_t corner : corners) {
        const Vec3& p = solid.screen[corner];
        box = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y)}, {std::max(box.max.x, p.x), std::max(box.max.y, p.y)}};
        nearest = std::min(nearest, p.z);
      }
      return hiddenLines->MayShow(box, nearest);
    };
    const Intersections found = SolidIntersections(meeting, mayShow);
    for (const IntersectionLine& line : found.lines) {
      const auto first = static_cast<std::uint32_t>(ignored_.size());
      for (std::uint32_t k = line.firstPiece; k < line.firstPiece + line.pieceCount; ++k) {
        const IntersectionPiece& piece = found.pieces[k];
        ignored_.push_back(solids_[piece.solidA].firstFace + piece.triangleA);
        ignored_.push_back(solids_[piece.solidB].firstFace + piece.triangleB);
      }
      AddCutSegment(line.segment, solids_[found.pieces[line.firstPiece].solidA].style, first);
    }
  }

  // Sorts the faces an edge lies on from `first` to the end of the pool, without repeats;
  // answers how many there are.
  std::uint32_t SortIgnored(std::uint32_t first) {
    const auto begin = ignored_.begin() + first;
    std::sort(begin, ignored_.end());
    ignored_.erase(std::unique(begin, ignored_.end()), ignored_.end());
    return static_cast<std::uint32_t>(ignored_.size()) - first;
  }

  // The faces are kept by layer and cut, to be united and drawn once every solid is in.
  void AddSectionFaces(const WeldedMesh& mesh, StrokeStyle style) {
    // A face hides what lies behind it only when the mesh encloses a volume to cut.
    const bool hides = hide_ && IsClosed(mesh);
    for (const SectionFace& face : SectionFaces(mesh, cuts_)) {
      const Cut& cut = cuts_[face.cut];
      const StrokeStyle cutStyle = CutStyle(style, cut.cutType);
      cutFaces_[{cutStyle.layer, face.cut, cutStyle.color}].push_back(face.boundary);
      if (hides) AddRegion(near_ ? ClipFaceBoundary(face.boundary, cut, *near_) : face.boundary, cut.plane);
    }
  }

  // Each layer's faces in each cut as one region: outlined, and filled where the view looks at
  // the cut from the side it takes away (nothing of the model lies in front of the face there).
  void AddCutFaces(Sheet& sheet) {
    for (const auto& [key, faces] : cutFaces_) {
      const Cut& cut = cuts_[key.cut];
      const StrokeStyle style = CutStyle({key.layer, key.color, StrokeKind::Edge}, cut.cutType);
      const UnitedCutFaces united = UniteCutFaces(faces, cut.plane, DepthTolerance());
      for (const Segment3& segment : united.outline) AddSegment(segment, style, static_cast<std::uint32_t>(ignored_.size()));
      if (style.kind != StrokeKind::Cut || !SeesCutFace(cut.plane)) continue;
      Fill fill{{}, key.layer, key.color, StrokeKind::Cut};
      for (const std::vector<Vec3>& loop : united.loops) {
        std::vector<Vec3> kept = loop;
        if (near_) kept = ClipLoop(loop, *near_);
        if (kept.size() < 3) continue;
        std::vector<Point2>& points = fill.loops.emplace_back();
        for (const Vec3& corner : kept) points.push_back(projection_.Project(corner));
      }
      if (!fill.loops.empty()) sheet.fills.push_back(std::move(fill));
    }
  }

  // The view looks at the cut face from the removed side.
  bool SeesCutFace(const ClipPlane& plane) const {
    if (projection_.Perspective()) return PlaneDistance(plane, projection_.Eye()) < 0.0;
    return Dot(projection_.Forward(), plane.normal) > 0.0;
  }

  // The part of a planar loop in front of a plane (Sutherland-Hodgman).
  static std::vector<Vec3> ClipLoop(const std::vector<Vec3>& loop, const ClipPlane& plane) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const Vec3 from = loop[i];
      const Vec3 to = loop[(i + 1) % loop.size()];
      const double df = PlaneDistance(plane, from);
      const double dt = PlaneDistance(plane, to);
      if (df > 0.0) kept.push_back(from);
      if ((df > 0.0) != (dt > 0.0) && df != dt) kept.push_back(Lerp(from, to, df / (df - dt)));
    }
    return kept;
  }

  void AddRegion(const std::vector<Segment3>& boundary, const ClipPlane& plane) {
    const auto depth = projection_.ScreenPlane(plane.normal, plane.offset);
    if (!depth || boundary.empty()) return;
    ScreenRegion region;
    region.zx = (*depth)[0];
    region.zy = (*depth)[1];
    region.z0 = (*depth)[2];
    for (const Segment3& segment : boundary) region.boundary.push_back({projection_.Project(segment.a), projection_.Project(segment.b)});
    regions_.push_back(std::move(region));
  }

  // A line: what the cuts keep of it.
  void Line(Segment3 segment, StrokeStyle style) override {
    if (!IsFinite(segment.a) || !IsFinite(segment.b)) return;
    Measure(segment.a);
    Measure(segment.b);
    AddCutSegment(segment, style, static_cast<std::uint32_t>(ignored_.size()));
  }

  // What the cuts keep of a segment lying on the faces ignored_[ignoredFirst, end).
  void AddCutSegment(Segment3 segment, StrokeStyle style, std::uint32_t ignoredFirst) {
    for (const Cut& cut : cuts_) {
      auto kept = ClipSegment(segment, cut.plane);
      if (!kept) {
        ignored_.resize(ignoredFirst);
        return;
      }
      segment = *kept;
    }
    AddSegment(segment, style, ignoredFirst);
  }

  // A line, a section outline or a piece of an outline or intersection, cut already: what lies
  // in front of the near plane, projected.
  void AddSegment(Segment3 segment, StrokeStyle style, std::uint32_t ignoredFirst) {
    if (near_) {
      auto kept = ClipSegment(segment, *near_);
      if (!kept) {
        ignored_.resize(ignoredFirst);
        return;
      }
      segment = *kept;
    }
    edges_.push_back(
        {{projection_.ToScreen(segment.a), projection_.ToScreen(segment.b)}, style, ignoredFirst, SortIgnored(ignoredFirst)});
  }

  // Points this close count as one in the drawing: single-precision coordinates meant to be one.
  double DepthTolerance() const { return kDepthFraction * worldScale_; }

  ScreenTolerance Tolerance() const {
    double flatScale = 0.0;
    for (const PendingEdge& pending : edges_) {
      flatScale = std::max({flatScale, std::fabs(pending.edge.a.x), std::fabs(pending.edge.a.y),
                            std::fabs(pending.edge.b.x), std::fabs(pending.edge.b.y)});
    }
    ScreenTolerance tolerance;
    tolerance.flat = kFlatFraction * flatScale;
    // Perspective depth is -distance / depth: a relative tolerance there is one relative to the
    // distance from the eye.
    if (projection_.Perspective()) {
      tolerance.depthRelative = kDepthFraction;
    } else {
      tolerance.depthAbsolute = kDepthFraction * worldScale_;
    }
    return tolerance;
  }

  // The parts of an edge that are no coplanar seam, each as an edge of its own.
  std::vector<ScreenEdge> SeamFreeParts(const PendingEdge& pending) const {
    if (pending.seamSolid == kNoSeamSolid) return {pending.edge};
    std::vector<ScreenEdge> parts;
    for (const Interval& part : seams_.DrawnParts(pending.seamSolid, pending.pointA, pending.pointB)) {
      if (part.from <= 0.0 && part.to >= 1.0) return {pending.edge};
      ScreenEdge piece = pending.edge;
      // Through the drawing: a perspective does not keep parameters along a line.
      piece.a = projection_.ToScreen(Lerp(pending.worldA, pending.worldB, part.from));
      piece.b = projection_.ToScreen(Lerp(pending.worldA, pending.worldB, part.to));
      parts.push_back(piece);
    }
    return parts;
  }

  // Intersection lines come last: with hidden lines removed, the faces are known by then and
  // lines on faces hidden whole are not looked for.
  void EmitStrokes(Sheet& sheet) {
    const ScreenTolerance tolerance = Tolerance();
    const auto emit = [&](const ScreenEdge& edge, StrokeStyle style, const Interval& part) {
      sheet.strokes.push_back({PointAt(edge, part.from), PointAt(edge, part.to), style.layer, style.color, style.kind});
    };
    std::optional<HiddenLines> hiddenLines;
    if (hide_) hiddenLines.emplace(std::move(triangles_), std::move(regions_), tolerance);
    // Hidden intersection lines are looked for only when hidden edges are drawn.
    AddIntersections(hiddenLines && !drawHidden_ ? &*hiddenLines : nullptr);
    HiddenLines::Scratch scratch = hiddenLines ? hiddenLines->MakeScratch() : HiddenLines::Scratch{};
    for (const PendingEdge& pending : edges_) {
      const std::span<const std::uint32_t> ignored(ignored_.data() + pending.ignoredFirst, pending.ignoredCount);
      for (const ScreenEdge& edge : SeamFreeParts(pending)) {
        const double length = std::hypot(edge.b.x - edge.a.x, edge.b.y - edge.a.y);
        if (!(length > tolerance.flat)) continue;
        if (!hiddenLines) {
          emit(edge, pending.style, {0.0, 1.0});
          continue;
        }
        const std::vector<Interval> visible =
            pending.behind ? std::vector<Interval>{} : hiddenLines->VisibleParts(edge, ignored, scratch);
        for (const Interval& part : visible) emit(edge, pending.style, part);
        if (!drawHidden_) continue;
        const StrokeStyle hidden{pending.style.layer, pending.style.color, StrokeKind::Hidden};
        for (const Interval& part : Complement(visible, tolerance.flat / length)) emit(edge, hidden, part);
      }
    }
    sheet.strokes.insert(sheet.strokes.end(), annotations_.begin(), annotations_.end());
    sheet.fills.insert(sheet.fills.end(), fills_.begin(), fills_.end());
  }

  const Drawing& drawing_;
  const GenerateOptions& options_;
  GenerationNotes* notes_;
  Projection projection_;
  bool hide_;
  bool drawHidden_;
  std::vector<Cut> cuts_;
  std::optional<ClipPlane> near_;
  double creaseCosine_;
  std::uint32_t faceCount_ = 0;
  double worldScale_ = 1.0;
  std::vector<PendingEdge> edges_;
  std::vector<std::uint32_t> ignored_;  // the faces edges lie on, a run per edge
  std::vector<PlacedSolid> solids_;
  std::vector<ScreenTriangle> triangles_;
  std::vector<ScreenRegion> regions_;
  CoplanarSeams seams_;
  std::map<CutFaceKey, std::vector<std::vector<Segment3>>> cutFaces_;
  std::vector<Stroke> annotations_;  // strokes of symbols: never hidden
  std::vector<Fill> fills_;          // fills of symbols
  std::vector<Label> labels_;
};

}  // namespace

Sheet GenerateSheet(const Drawing& drawing, const GenerateOptions& options, GenerationNotes* notes) {
  return SheetBuilder(drawing, options, notes).Build();
}

}  // namespace wb::draft

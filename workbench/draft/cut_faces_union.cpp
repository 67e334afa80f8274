// United cut faces: each face's boundary keeps the parts along which the faces together cover
// one side only; those parts are chained into loops at the points they share.
#include "workbench/draft/cut_faces_union.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "workbench/draft/box_grid.h"
#include "workbench/draft/planar_regions.h"

namespace wb::draft {

namespace {

// Coordinates in the cut plane.
class PlaneFrame {
 public:
  // The origin is the normal scaled by the plane's offset; To keeps only the two in-plane
  // coordinates, so From(To(p)) gives the point of the plane nearest p rather than p.
  explicit PlaneFrame(const ClipPlane& plane) : normal_(plane.normal), origin_(plane.normal * plane.offset) {
    // Across the coordinate axis the normal leans on least, so the frame is never degenerate.
    const Vec3 axis = std::fabs(normal_.x) <= std::fabs(normal_.y) && std::fabs(normal_.x) <= std::fabs(normal_.z)
                          ? Vec3{1, 0, 0}
                          : (std::fabs(normal_.y) <= std::fabs(normal_.z) ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
    const Vec3 u = Cross(normal_, axis);
    // Only u is scaled to unit length; v is the cross product of the normal with u, so it is of
    // unit length and square to both whenever the normal is of unit length.
    u_ = u * (1.0 / Length(u));
    v_ = Cross(normal_, u_);
  }
  Point2 To(Vec3 p) const { return {Dot(p - origin_, u_), Dot(p - origin_, v_)}; }
  Vec3 From(Point2 p) const { return origin_ + u_ * p.x + v_ * p.y; }

 private:
  Vec3 normal_;
  Vec3 origin_;
  Vec3 u_;
  Vec3 v_;
};

// Points within the tolerance of one another get one number: cells of the tolerance's size,
// each point looked for in its cell and the eight around it.
class PointNumbers {
 public:
  // A tolerance of zero or less keeps a cell size of 1 so the floor divisions stay finite; then
  // only points at exactly the same place share a number.
  explicit PointNumbers(double tolerance) : cell_(tolerance > 0.0 ? tolerance : 1.0), tolerance_(tolerance) {}

  // Because cells are as wide as the tolerance, any earlier point within it lies in this cell or
  // one of the eight around it. The first match wins, so numbers depend on the order points
  // arrive. With tolerance 0.01, (0.005, 0) takes cell 0 and (0.014, 0) cell 1, yet the second
  // finds the first at 0.009 and gets its number. A new point keeps its own coordinates as the
  // number's point.
  std::size_t Of(Point2 p) {
    const auto cx = static_cast<long long>(std::floor(p.x / cell_));
    const auto cy = static_cast<long long>(std::floor(p.y / cell_));
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        const auto found = cells_.find({cx + dx, cy + dy});
        if (found == cells_.end()) continue;
        for (const std::size_t id : found->second) {
          if (std::hypot(points_[id].x - p.x, points_[id].y - p.y) <= tolerance_) return id;
        }
      }
    }
    points_.push_back(p);
    cells_[{cx, cy}].push_back(points_.size() - 1);
    return points_.size() - 1;
  }
  Point2 At(std::size_t id) const { return points_[id]; }

 private:
  double cell_;
  double tolerance_;
  std::vector<Point2> points_;
  std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells_;
};

// Closed loops through the pieces, each piece used once; nothing when some point ends an odd
// number of pieces, that is when the pieces do not close.
std::optional<std::vector<std::vector<Point2>>> ChainLoops(const std::vector<Segment2>& pieces, double tolerance) {
  PointNumbers numbers(tolerance);
  std::vector<std::pair<std::size_t, std::size_t>> edges;
  for (const Segment2& piece : pieces) {
    const std::size_t a = numbers.Of(piece.a);
    const std::size_t b = numbers.Of(piece.b);
    // A piece whose two ends get one number is shorter than the tolerance and is dropped before
    // degrees are counted.
    if (a != b) edges.emplace_back(a, b);
  }
  std::map<std::size_t, std::vector<std::size_t>> atPoint;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    atPoint[edges[e].first].push_back(e);
    atPoint[edges[e].second].push_back(e);
  }
  for (const auto& [point, incident] : atPoint) {
    if (incident.size() % 2 != 0) return std::nullopt;
  }
  std::vector<bool> used(edges.size(), false);
  std::vector<std::vector<Point2>> loops;
  // Each walk leaves a point by the first unused piece in the order pieces were added, so where
  // four pieces meet at one point, two touching loops may come out as one loop through that point
  // twice.
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    const std::size_t start = edges[first].first;
    std::vector<std::size_t> loop = {start};
    for (std::size_t at = edges[first].second; at != start;) {
      loop.push_back(at);
      const std::vector<std::size_t>& incident = atPoint[at];
      const auto next = std::find_if(incident.begin(), incident.end(), [&](std::size_t e) { return !used[e]; });
      if (next == incident.end()) return std::nullopt;
      used[*next] = true;
      at = edges[*next].first == at ? edges[*next].second : edges[*next].first;
    }
    // A walk of two points, such as pieces A to B and B back to A, encloses nothing and is left
    // out.
    if (loop.size() < 3) continue;
    std::vector<Point2>& points = loops.emplace_back();
    for (const std::size_t id : loop) points.push_back(numbers.At(id));
  }
  return loops;
}

// Corners where a loop goes straight on are left out, so that each side is one segment.
std::vector<Point2> WithoutStraightCorners(const std::vector<Point2>& loop, double tolerance) {
  // off divided by span is the corner's distance from the line through its neighbours, and along
  // between 0 and span squared puts it strictly between them. For before (0,0), at (1,0.001) and
  // after (2,0) with tolerance 0.01, off is 0.002 and along is 2, so the corner is dropped. Each
  // point is judged against its neighbours in the input loop, not against corners kept before it.
  std::vector<Point2> corners;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Point2 before = loop[(i + loop.size() - 1) % loop.size()];
    const Point2 at = loop[i];
    const Point2 after = loop[(i + 1) % loop.size()];
    const double ux = after.x - before.x;
    const double uy = after.y - before.y;
    const double span = std::hypot(ux, uy);
    const double off = std::fabs(ux * (at.y - before.y) - uy * (at.x - before.x));
    const double along = ux * (at.x - before.x) + uy * (at.y - before.y);
    const bool straight = span > 0.0 && off <= tolerance * span && along > 0.0 && along < span * span;
    if (!straight) corners.push_back(at);
  }
  return corners;
}

// The last side closes the loop back to the first point.
std::vector<Segment2> Sides(const std::vector<Point2>& loop) {
  std::vector<Segment2> sides;
  for (std::size_t i = 0; i < loop.size(); ++i) sides.push_back({loop[i], loop[(i + 1) % loop.size()]});
  return sides;
}

// The segments must not be empty. The margin makes boxes of faces that only touch within the
// tolerance overlap.
Box2 BoxOf(const std::vector<Segment2>& segments, double margin) {
  Box2 box{segments.front().a, segments.front().a};
  for (const Segment2& s : segments) {
    for (const Point2 p : {s.a, s.b}) {
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
  }
  return {{box.min.x - margin, box.min.y - margin}, {box.max.x + margin, box.max.y + margin}};
}

// Comparisons are inclusive, so boxes sharing only an edge or corner overlap.
bool Overlap(const Box2& x, const Box2& y) {
  return x.min.x <= y.max.x && y.min.x <= x.max.x && x.min.y <= y.max.y && y.min.y <= x.max.y;
}

}  // namespace

UnitedCutFaces UniteCutFaces(const std::vector<std::vector<Segment3>>& faces, const ClipPlane& plane,
                             double tolerance) {
  const PlaneFrame frame(plane);
  std::vector<PlanarRegion> regions;
  std::vector<Box2> boxes;
  for (const std::vector<Segment3>& face : faces) {
    if (face.empty()) continue;
    PlanarRegion& region = regions.emplace_back();
    for (const Segment3& segment : face) region.boundary.push_back({frame.To(segment.a), frame.To(segment.b)});
    boxes.push_back(BoxOf(region.boundary, tolerance));
  }
  const BoxGrid grid(boxes);
  std::vector<Segment2> pieces;
  std::vector<const PlanarRegion*> near;
  for (const PlanarRegion& region : regions) {
    for (const Segment2& segment : region.boundary) {
      near.clear();
      const Box2 box = BoxOf({segment}, tolerance);
      // near holds the face itself and every face whose box meets this side's box, each once
      // however often the grid names it.
      grid.ForEachAlong(segment.a, segment.b, tolerance, [&](std::uint32_t index) {
        const PlanarRegion* other = &regions[index];
        if (Overlap(boxes[index], box) && std::find(near.begin(), near.end(), other) == near.end()) near.push_back(other);
        return true;
      });
      const double dx = segment.b.x - segment.a.x;
      const double dy = segment.b.y - segment.a.y;
      // Intervals are parameters along the side: part 0.25 to 1 of a side from (0,0) to (4,0)
      // becomes the piece (1,0) to (4,0).
      for (const Interval& part : CoverageBoundary(segment.a, segment.b, near, tolerance)) {
        pieces.push_back({{segment.a.x + part.from * dx, segment.a.y + part.from * dy},
                          {segment.a.x + part.to * dx, segment.a.y + part.to * dy}});
      }
    }
  }

  UnitedCutFaces united;
  const auto keep = [&](const std::vector<Point2>& loop) {
    std::vector<Vec3>& points = united.loops.emplace_back();
    for (const Point2& p : loop) points.push_back(frame.From(p));
  };
  if (const auto loops = ChainLoops(pieces, tolerance)) {
    for (const std::vector<Point2>& loop : *loops) {
      const std::vector<Point2> corners = WithoutStraightCorners(loop, tolerance);
      // A loop that collapses to fewer than three corners gives neither fill nor outline.
      if (corners.size() < 3) continue;
      keep(corners);
      for (const Segment2& side : Sides(corners)) united.outline.push_back({frame.From(side.a), frame.From(side.b)});
    }
    return united;
  }
  // When the pieces do not close, the outline takes them as they are, straight runs not joined,
  // and each face is filled only from its own boundary; a face whose boundary does not close gets
  // no fill.
  for (const Segment2& piece : pieces) united.outline.push_back({frame.From(piece.a), frame.From(piece.b)});
  for (const PlanarRegion& region : regions) {
    if (const auto loops = ChainLoops(region.boundary, tolerance)) {
      for (const std::vector<Point2>& loop : *loops) keep(loop);
    }
  }
  return united;
}

}  // namespace wb::draft

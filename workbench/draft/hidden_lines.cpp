// Edge against triangle and edge against region, over the cells an edge crosses: the cells'
// cover first, then the faces listed where the cover leaves the edge open.
#include "workbench/draft/hidden_lines.h"

#include <algorithm>

namespace wb::draft {

namespace {

double Cross2(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Length in the view plane; sqrt rather than hypot, which is slow and guards against overflow
// that view coordinates never come near.
double Distance(const Vec3& a, const Vec3& b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

void Include(Box2& box, double x, double y) {
  box.min = {std::min(box.min.x, x), std::min(box.min.y, y)};
  box.max = {std::max(box.max.x, x), std::max(box.max.y, y)};
}

Box2 Widened(Box2 box, double margin) {
  return {{box.min.x - margin, box.min.y - margin}, {box.max.x + margin, box.max.y + margin}};
}

// Narrows `range` to where value + t * slope >= 0.
bool KeepNonNegative(double value, double slope, Interval& range) {
  if (slope > 0.0) {
    range.from = std::max(range.from, -value / slope);
  } else if (slope < 0.0) {
    range.to = std::min(range.to, -value / slope);
  } else if (value < 0.0) {
    return false;
  }
  return range.from < range.to;
}

// Sorts the ranges and joins those that overlap or touch.
void Merge(std::vector<Interval>& ranges) {
  std::sort(ranges.begin(), ranges.end(), [](const Interval& x, const Interval& y) { return x.from < y.from; });
  std::size_t kept = 0;
  for (const Interval& range : ranges) {
    if (kept > 0 && range.from <= ranges[kept - 1].to) {
      ranges[kept - 1].to = std::max(ranges[kept - 1].to, range.to);
    } else {
      ranges[kept++] = range;
    }
  }
  ranges.resize(kept);
}

bool CoversWhole(const std::vector<Interval>& merged) {
  return merged.size() == 1 && merged.front().from <= 0.0 && merged.front().to >= 1.0;
}

}  // namespace

HiddenLines::HiddenLines(std::vector<ScreenTriangle> triangles, std::vector<ScreenRegion> regions,
                         ScreenTolerance tolerance)
    : tolerance_(tolerance) {
  triangles_.reserve(triangles.size());
  std::vector<bool> covers;
  covers.reserve(triangles.size());
  for (const ScreenTriangle& triangle : triangles) {
    const std::size_t before = triangles_.size();
    AddTriangle(triangle);
    if (triangles_.size() > before) covers.push_back(triangle.covers);
  }
  triangles = {};  // prepared now; the grid needs the memory
  for (ScreenRegion& region : regions) AddRegion(std::move(region));
  BuildGrid(covers);
  planes_ = {};
}

void HiddenLines::AddTriangle(const ScreenTriangle& triangle) {
  const auto& p = triangle.corners;
  const double area2 = Cross2(p[1].x - p[0].x, p[1].y - p[0].y, p[2].x - p[0].x, p[2].y - p[0].y);
  double longest = 0.0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec3& from = p[i];
    const Vec3& to = p[(i + 1) % 3];
    longest = std::max(longest, Distance(from, to));
  }
  // A face seen edge-on, thinner than the tolerance, covers nothing.
  if (!(std::fabs(area2) > tolerance_.flat * longest)) return;
  Triangle prepared{};
  Plane plane;
  for (std::size_t i = 0; i < 3; ++i) {
    // Coordinate i is the signed area over the edge opposite corner i, over the whole area.
    const Vec3& from = p[(i + 1) % 3];
    const Vec3& to = p[(i + 2) % 3];
    const double ex = to.x - from.x;
    const double ey = to.y - from.y;
    prepared.a[i] = -ey / area2;
    prepared.b[i] = ex / area2;
    prepared.c[i] = (ey * from.x - ex * from.y) / area2;
    prepared.slack[i] = tolerance_.flat * std::sqrt(ex * ex + ey * ey) / std::fabs(area2);
    prepared.z[i] = p[i].z;
    plane.zx += prepared.a[i] * p[i].z;
    plane.zy += prepared.b[i] * p[i].z;
    plane.z0 += prepared.c[i] * p[i].z;
  }
  prepared.face = triangle.face;
  if (triangle.covers) coverArea_ += std::fabs(area2) / 2.0;
  triangles_.push_back(prepared);
  planes_.push_back(plane);
  Box2 box{{p[0].x, p[0].y}, {p[0].x, p[0].y}};
  for (const Vec3& corner : p) Include(box, corner.x, corner.y);
  extents_.push_back({Widened(box, tolerance_.flat), std::min({p[0].z, p[1].z, p[2].z})});
}

void HiddenLines::AddRegion(ScreenRegion region) {
  if (region.boundary.empty()) return;
  const Point2 first = region.boundary.front()[0];
  Box2 box{first, first};
  double nearest = HUGE_VAL;
  for (const auto& segment : region.boundary) {
    for (const Point2& point : segment) {
      Include(box, point.x, point.y);
      nearest = std::min(nearest, region.zx * point.x + region.zy * point.y + region.z0);
    }
  }
  planes_.push_back({region.zx, region.zy, region.z0});
  regions_.push_back(std::move(region));
  extents_.push_back({Widened(box, tolerance_.flat), nearest});
}

HiddenLines::Scratch HiddenLines::MakeScratch() const {
  Scratch scratch;
  scratch.seen.assign(triangles_.size() + regions_.size(), 0);
  return scratch;
}

bool HiddenLines::Behind(const ScreenEdge& edge, double zFrom, double zTo, Interval& range) const {
  // How far the edge lies behind the face at each end of the range, and how far counts as apart.
  const double behindFrom = edge.a.z + range.from * (edge.b.z - edge.a.z) - zFrom;
  const double behindTo = edge.a.z + range.to * (edge.b.z - edge.a.z) - zTo;
  const double slackFrom = DepthSlack(zFrom);
  const double slackTo = DepthSlack(zTo);
  const bool fromBehind = behindFrom > slackFrom;
  const bool toBehind = behindTo > slackTo;
  if (fromBehind == toBehind) return fromBehind;
  // The edge goes behind the face. An end that touches it (a corner on the face, an edge
  // meeting another solid) hides with the rest rather than leave a sliver as long as the
  // tolerance; an end truly in front keeps the part up to where the edge passes the face.
  const bool touches = fromBehind ? behindTo >= -slackTo : behindFrom >= -slackFrom;
  if (touches) return true;
  const double cross = range.from + (range.to - range.from) * behindFrom / (behindFrom - behindTo);
  if (fromBehind) {
    range.to = cross;
  } else {
    range.from = cross;
  }
  return range.from < range.to;
}

bool HiddenLines::TriangleHides(const Triangle& triangle, const ScreenEdge& edge, Interval& hidden) const {
  std::array<double, 3> atA{};
  std::array<double, 3> atB{};
  Interval range{0.0, 1.0};
  for (std::size_t i = 0; i < 3; ++i) {
    atA[i] = triangle.a[i] * edge.a.x + triangle.b[i] * edge.a.y + triangle.c[i];
    atB[i] = triangle.a[i] * edge.b.x + triangle.b[i] * edge.b.y + triangle.c[i];
    if (!KeepNonNegative(atA[i] + triangle.slack[i], atB[i] - atA[i], range)) return false;
  }
  const auto faceZ = [&](double t) {
    double z = 0.0;
    for (std::size_t i = 0; i < 3; ++i) z += (atA[i] + t * (atB[i] - atA[i])) * triangle.z[i];
    return z;
  };
  if (!Behind(edge, faceZ(range.from), faceZ(range.to), range)) return false;
  hidden = range;
  return true;
}

void HiddenLines::RegionHides(const ScreenRegion& region, const ScreenEdge& edge, std::vector<Interval>& hidden) const {
  const double dx = edge.b.x - edge.a.x;
  const double dy = edge.b.y - edge.a.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double length = std::sqrt(lengthSquared);
  const auto parameterOf = [&](Point2 p) { return ((p.x - edge.a.x) * dx + (p.y - edge.a.y) * dy) / lengthSquared; };
  // Crossings of the boundary with the edge's line; a boundary point on the line counts as
  // below it, so a line through a corner crosses twice or not at all and the parity holds.
  std::vector<double> crossings;
  std::vector<Interval> inside;
  bool insideAtA = false;
  for (const auto& [p, q] : region.boundary) {
    const double sideP = Cross2(dx, dy, p.x - edge.a.x, p.y - edge.a.y);
    const double sideQ = Cross2(dx, dy, q.x - edge.a.x, q.y - edge.a.y);
    // Like a triangle's, the region takes in its boundary: an edge along it counts as inside.
    if (std::fabs(sideP) <= tolerance_.flat * length && std::fabs(sideQ) <= tolerance_.flat * length) {
      const double tp = parameterOf(p);
      const double tq = parameterOf(q);
      const Interval along{std::max(std::min(tp, tq), 0.0), std::min(std::max(tp, tq), 1.0)};
      if (along.from < along.to) inside.push_back(along);
    }
    if ((sideP > 0.0) == (sideQ > 0.0)) continue;
    const double u = sideP / (sideP - sideQ);
    const double t = parameterOf({p.x + u * (q.x - p.x), p.y + u * (q.y - p.y)});
    if (t <= 0.0) continue;
    insideAtA = !insideAtA;  // an odd count of crossings beyond a puts a inside
    if (t < 1.0) crossings.push_back(t);
  }
  std::sort(crossings.begin(), crossings.end());
  crossings.push_back(1.0);
  bool parityInside = insideAtA;
  double from = 0.0;
  for (double to : crossings) {
    if (parityInside && from < to) inside.push_back({from, to});
    parityInside = !parityInside;
    from = to;
  }
  Merge(inside);
  const auto faceZ = [&](double t) { return region.zx * (edge.a.x + t * dx) + region.zy * (edge.a.y + t * dy) + region.z0; };
  for (Interval range : inside) {
    if (Behind(edge, faceZ(range.from), faceZ(range.to), range)) hidden.push_back(range);
  }
}

// Calls visit(cell, from, to) for each cell the edge passes, widened by the flat tolerance,
// with the range of the edge inside it; row by row, and within a row from left to right.
template <typename Visit>
void HiddenLines::ForEachCellAlong(const ScreenEdge& edge, Visit visit) const {
  if (grid_.columns == 0) return;
  const double margin = tolerance_.flat;
  const double dx = edge.b.x - edge.a.x;
  const double dy = edge.b.y - edge.a.y;
  // Narrows [from, to] to where the edge's coordinate start + t * slope lies in [low, high].
  const auto within = [](double start, double slope, double low, double high, double& from, double& to) {
    if (slope == 0.0) return start >= low && start <= high;
    double t1 = (low - start) / slope;
    double t2 = (high - start) / slope;
    if (t1 > t2) std::swap(t1, t2);
    from = std::max(from, t1);
    to = std::min(to, t2);
    return from <= to;
  };
  const Box2& bounds = grid_.bounds;
  const int firstRow = RowOf(std::min(edge.a.y, edge.b.y) - margin);
  const int lastRow = RowOf(std::max(edge.a.y, edge.b.y) + margin);
  for (int row = firstRow; row <= lastRow; ++row) {
    double rowFrom = 0.0;
    double rowTo = 1.0;
    const double low = bounds.min.y + row * grid_.cellHeight - margin;
    if (!within(edge.a.y, dy, low, low + grid_.cellHeight + 2.0 * margin, rowFrom, rowTo)) continue;
    const double x1 = edge.a.x + rowFrom * dx;
    const double x2 = edge.a.x + rowTo * dx;
    const int lastColumn = ColumnOf(std::max(x1, x2) + margin);
    for (int column = ColumnOf(std::min(x1, x2) - margin); column <= lastColumn; ++column) {
      double from = rowFrom;
      double to = rowTo;
      const double left = bounds.min.x + column * grid_.cellWidth - margin;
      if (!within(edge.a.x, dx, left, left + grid_.cellWidth + 2.0 * margin, from, to)) continue;
      visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.columns) + static_cast<std::size_t>(column),
            from, to);
    }
  }
}

bool HiddenLines::HiddenRanges(const ScreenEdge& edge, std::span<const std::uint32_t> ignored, Scratch& scratch) const {
  if (!(Distance(edge.a, edge.b) > tolerance_.flat)) return false;
  if (++scratch.query == 0) {  // wrapped: forget every mark
    std::fill(scratch.seen.begin(), scratch.seen.end(), 0);
    scratch.query = 1;
  }
  std::vector<Interval>& hidden = scratch.hidden;
  hidden.clear();
  scratch.cells.clear();
  const auto isIgnored = [&](std::uint32_t face) {
    return std::binary_search(ignored.begin(), ignored.end(), face);
  };

  // First the cells' cover: an edge behind it is hidden there without a face test.
  ForEachCellAlong(edge, [&](std::size_t cell, double from, double to) {
    bool covered = false;
    const double cover = grid_.coverFar[cell];
    Interval range{from, to};
    if (std::isfinite(cover) && Behind(edge, cover, cover, range)) {
      hidden.push_back(range);
      covered = range.from <= from && range.to >= to;
    }
    scratch.cells.push_back({cell, covered});
  });
  Merge(hidden);
  if (CoversWhole(hidden)) return true;

  // Then the faces listed where the cover leaves the edge open. Only a face reaching nearer than
  // the edge's far end, and into its box, can hide any of it.
  const double farthest = std::max(edge.a.z, edge.b.z);
  const Box2 reach{{std::min(edge.a.x, edge.b.x), std::min(edge.a.y, edge.b.y)},
                   {std::max(edge.a.x, edge.b.x), std::max(edge.a.y, edge.b.y)}};

  for (const Scratch::CellRun& run : scratch.cells) {
    if (run.covered) continue;
    for (std::size_t k = grid_.start[run.cell]; k < grid_.start[run.cell + 1]; ++k) {
      const std::uint32_t index = grid_.entries[k];
      if (scratch.seen[index] == scratch.query) continue;
      scratch.seen[index] = scratch.query;
      const auto& [box, nearest] = extents_[index];
      if (!(farthest - nearest > tolerance_.depthAbsolute) || box.max.x < reach.min.x || box.min.x > reach.max.x || box.max.y < reach.min.y ||
          box.min.y > reach.max.y) {
        continue;
      }
      if (index >= triangles_.size()) {
        RegionHides(regions_[index - triangles_.size()], edge, hidden);
        continue;
      }
      const Triangle& triangle = triangles_[index];
      Interval range;
      if (isIgnored(triangle.face) || !TriangleHides(triangle, edge, range)) continue;
      if (range.from <= 0.0 && range.to >= 1.0) {
        hidden.assign(1, range);
        return true;
      }
      hidden.push_back(range);
    }
  }
  Merge(hidden);
  return true;
}

std::vector<Interval> HiddenLines::VisibleParts(const ScreenEdge& edge, std::span<const std::uint32_t> ignored,
                                                Scratch& scratch) const {
  if (!HiddenRanges(edge, ignored, scratch)) return {};
  return Complement(scratch.hidden, tolerance_.flat / Distance(edge.a, edge.b));
}

}  // namespace wb::draft

// Solid pairs whose boxes overlap, the pairs of their triangles whose boxes overlap inside
// that, then triangle against triangle: where each crosses the other's plane. Pieces of one
// straight line are joined where they share an end point exactly.
#include "workbench/draft/solid_intersections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace wb::draft {

namespace {

// Points this close to a plane, relative to their coordinates, lie in it, as in the cuts: the
// drawing's single-precision coordinates put a point meant to be in a face only near it.
constexpr double kPlaneTolerance = 1e-6;
// Pieces whose directions differ by less than this sine continue one straight line.
constexpr double kStraightSine = 1e-9;

struct Box3 {
  Vec3 min{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  Vec3 max{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  void Include(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  bool Overlaps(const Box3& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
  Box3 Widened(double margin) const {
    return {min - Vec3{margin, margin, margin}, max + Vec3{margin, margin, margin}};
  }
  Box3 Within(const Box3& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y), std::max(min.z, other.min.z)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y), std::min(max.z, other.max.z)}};
  }
};

// A triangle with what every test against it needs at hand.
struct Face {
  std::array<Vec3, 3> points;
  std::array<std::uint32_t, 3> indices;  // its points in the mesh, to compute crossings alike
  Vec3 normal;
  double offset;  // its plane is Dot(normal, p) = offset
  Box3 box;
  std::uint32_t triangle;
};

// Where a triangle meets the plane of another: the part of the triangle in the plane.
struct PlaneCut {
  std::array<Vec3, 2> ends{};
  int inPlane = 0;                      // corners in the plane (within the tolerance)
  std::array<std::uint32_t, 2> edge{};  // with two corners in the plane: their points
};

// False when the triangle lies wholly on one side of the plane or in it.
bool CutByPlane(const Face& face, const Face& other, double tolerance, PlaneCut& cut) {
  std::array<double, 3> distance{};
  int above = 0;
  int below = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    double d = Dot(other.normal, face.points[i]) - other.offset;
    if (std::fabs(d) <= tolerance) d = 0.0;
    distance[i] = d;
    above += d > 0.0 ? 1 : 0;
    below += d < 0.0 ? 1 : 0;
  }
  cut.inPlane = 3 - above - below;
  if (above == 3 || below == 3 || cut.inPlane == 3) return false;
  std::size_t ends = 0;
  for (std::size_t i = 0; i < 3 && ends < 2; ++i) {
    const std::size_t j = (i + 1) % 3;
    if (distance[i] == 0.0) {
      cut.ends[ends++] = face.points[i];
    } else if (distance[i] * distance[j] < 0.0) {
      // From the lower point index, so the triangle across the edge finds the same point.
      const bool lowFirst = face.indices[i] < face.indices[j];
      const std::size_t low = lowFirst ? i : j;
      const std::size_t high = lowFirst ? j : i;
      cut.ends[ends++] = Lerp(face.points[low], face.points[high], distance[low] / (distance[low] - distance[high]));
    }
  }
  if (cut.inPlane == 2) {
    const std::size_t off = distance[0] != 0.0 ? 0 : distance[1] != 0.0 ? 1 : 2;
    const std::uint32_t p = face.indices[(off + 1) % 3];
    const std::uint32_t q = face.indices[(off + 2) % 3];
    cut.edge = {std::min(p, q), std::max(p, q)};
  }
  return ends == 2;
}

// A crossing along an edge of the face counts where the face's solid does not draw that edge
// itself, and only for the first triangle on the edge, which would otherwise give it twice.
bool CountsAlongEdge(const MeetingSolid& solid, const Face& face, const PlaneCut& cut) {
  if (cut.inPlane != 2) return true;
  const std::vector<EdgeUse>& uses = *solid.uses;
  const auto [first, last] = std::equal_range(uses.begin(), uses.end(), EdgeUse{cut.edge[0], cut.edge[1], 0},
                                              [](const EdgeUse& x, const EdgeUse& y) {
                                                return std::pair(x.low, x.high) < std::pair(y.low, y.high);
                                              });
  if (last - first != 2 || first->triangle != face.triangle) return false;
  return (*solid.joins)[static_cast<std::size_t>(first - uses.begin())] != Join::Edge;
}

// Calls visit(x, y) for the faces of `a` and `b` whose boxes overlap: all pairs where there are
// few, else by a sweep along the region's longest side.
template <typename Visit>
void ForEachOverlap(std::vector<Face>& a, std::vector<Face>& b, const Box3& region, Visit visit) {
  constexpr std::size_t kFewPairs = 4096;
  if (a.size() * b.size() <= kFewPairs) {
    for (const Face& x : a) {
      for (const Face& y : b) {
        if (x.box.Overlaps(y.box)) visit(x, y);
      }
    }
    return;
  }
  const Vec3 extent = region.max - region.min;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
  const auto low = [&](const Face& face) { return axis == 0 ? face.box.min.x : axis == 1 ? face.box.min.y : face.box.min.z; };
  const auto high = [&](const Face& face) { return axis == 0 ? face.box.max.x : axis == 1 ? face.box.max.y : face.box.max.z; };
  const auto byLow = [&](const Face& x, const Face& y) { return low(x) < low(y); };
  std::sort(a.begin(), a.end(), byLow);
  std::sort(b.begin(), b.end(), byLow);
  // Each box, as it starts, meets the other solid's boxes started and not yet ended.
  std::vector<const Face*> openA;
  std::vector<const Face*> openB;
  std::size_t i = 0;
  std::size_t k = 0;
  while (i < a.size() || k < b.size()) {
    const bool takeA = k == b.size() || (i < a.size() && low(a[i]) <= low(b[k]));
    const Face& face = takeA ? a[i++] : b[k++];
    std::vector<const Face*>& others = takeA ? openB : openA;
    std::erase_if(others, [&](const Face* other) { return high(*other) < low(face); });
    for (const Face* other : others) {
      if (!face.box.Overlaps(other->box)) continue;
      if (takeA) {
        visit(face, *other);
      } else {
        visit(*other, face);
      }
    }
    (takeA ? openA : openB).push_back(&face);
  }
}

// Pieces that share an end point, alone there, and go on in the same direction are one line.
void JoinStraightRuns(std::vector<IntersectionPiece>& pieces, std::size_t start, std::vector<IntersectionLine>& lines) {
  const std::size_t count = pieces.size() - start;
  if (count == 0) return;
  struct End {
    Vec3 at;
    std::uint32_t piece;
    bool operator<(const End& other) const {
      return std::tie(at.x, at.y, at.z, piece) < std::tie(other.at.x, other.at.y, other.at.z, other.piece);
    }
  };
  std::vector<End> ends;
  ends.reserve(2 * count);
  for (std::uint32_t p = 0; p < count; ++p) {
    ends.push_back({pieces[start + p].segment.a, p});
    ends.push_back({pieces[start + p].segment.b, p});
  }
  std::sort(ends.begin(), ends.end());
  constexpr std::uint32_t kNone = UINT32_MAX;
  std::vector<std::array<std::uint32_t, 2>> next(count, {kNone, kNone});  // across end a, end b
  const auto direction = [&](std::uint32_t p) { return pieces[start + p].segment.b - pieces[start + p].segment.a; };
  for (std::size_t e = 0; e + 1 < ends.size(); ++e) {
    const End& x = ends[e];
    const End& y = ends[e + 1];
    const bool alone = !(x.at == y.at) || (e > 0 && ends[e - 1].at == x.at) || (e + 2 < ends.size() && ends[e + 2].at == x.at);
    if (alone || x.piece == y.piece) continue;
    const Vec3 dx = direction(x.piece);
    const Vec3 dy = direction(y.piece);
    if (Length(Cross(dx, dy)) > kStraightSine * Length(dx) * Length(dy)) continue;
    next[x.piece][pieces[start + x.piece].segment.a == x.at ? 0 : 1] = y.piece;
    next[y.piece][pieces[start + y.piece].segment.a == y.at ? 0 : 1] = x.piece;
  }
  std::vector<IntersectionPiece> ordered;
  ordered.reserve(count);
  std::vector<bool> used(count, false);
  const auto run = [&](std::uint32_t first) {
    IntersectionLine line;
    line.firstPiece = static_cast<std::uint32_t>(start + ordered.size());
    // The run leaves its first piece across the end that has a neighbour.
    line.segment.a = next[first][0] != kNone ? pieces[start + first].segment.b : pieces[start + first].segment.a;
    std::uint32_t at = first;
    std::uint32_t from = kNone;
    while (at != kNone && !used[at]) {
      used[at] = true;
      ordered.push_back(pieces[start + at]);
      const bool leavesAtB = next[at][0] == from;
      line.segment.b = leavesAtB ? pieces[start + at].segment.b : pieces[start + at].segment.a;
      from = at;
      at = leavesAtB ? next[at][1] : next[at][0];
    }
    line.pieceCount = static_cast<std::uint32_t>(start + ordered.size()) - line.firstPiece;
    lines.push_back(line);
  };
  // Each run from its first piece: one with no neighbour across one of its ends. Pieces left
  // after that (two pieces over each other, joined at both ends) go alone.
  for (std::uint32_t first = 0; first < count; ++first) {
    if (!used[first] && (next[first][0] == kNone || next[first][1] == kNone)) run(first);
  }
  for (std::uint32_t first = 0; first < count; ++first) {
    if (used[first]) continue;
    next[first] = {kNone, kNone};
    run(first);
  }
  std::copy(ordered.begin(), ordered.end(), pieces.begin() + static_cast<std::ptrdiff_t>(start));
}

class Crossing {
 public:
  Crossing(const std::vector<MeetingSolid>& solids, std::vector<Box3>& boxes, const MayShowTriangle& mayShow,
           Intersections& found)
      : solids_(solids), boxes_(boxes), mayShow_(mayShow), shown_(solids.size()), found_(found) {}

  void Cross(std::uint32_t first, std::uint32_t second) {
    const Box3& a = boxes_[first];
    const Box3& b = boxes_[second];
    const double size = std::max({1.0, MaxAbs(a.min), MaxAbs(a.max), MaxAbs(b.min), MaxAbs(b.max)});
    const double tolerance = kPlaneTolerance * size;
    const Box3 common = a.Within(b);
    // Boxes that only touch put the solids on either side of a plane: they can meet only in it,
    // in faces that lie in the plane or edges along it, which give no line.
    const Vec3 depth = common.max - common.min;
    if (std::min({depth.x, depth.y, depth.z}) <= tolerance) return;
    const Box3 overlap = common.Widened(tolerance);
    Within(first, overlap, inA_);
    if (inA_.empty()) return;
    Within(second, overlap, inB_);
    std::vector<IntersectionPiece>& pieces = found_.pieces;
    const std::size_t start = pieces.size();
    ForEachOverlap(inA_, inB_, overlap, [&](const Face& x, const Face& y) {
      PlaneCut cutX;
      PlaneCut cutY;
      if (!CutByPlane(x, y, tolerance, cutX) || !CutByPlane(y, x, tolerance, cutY)) return;
      if (!CountsAlongEdge(solids_[first], x, cutX) || !CountsAlongEdge(solids_[second], y, cutY)) return;
      Segment3 segment;
      if (Overlap(x, y, cutX, cutY, tolerance, segment)) pieces.push_back({segment, first, x.triangle, second, y.triangle});
    });
    std::sort(pieces.begin() + static_cast<std::ptrdiff_t>(start), pieces.end(),
              [](const IntersectionPiece& x, const IntersectionPiece& y) {
                return std::pair(x.triangleA, x.triangleB) < std::pair(y.triangleA, y.triangleB);
              });
    JoinStraightRuns(pieces, start, found_.lines);
  }

 private:
  // The faces of the solid that may show and whose boxes meet the region. Which faces may show
  // and their boxes are kept for the solid's other pairs.
  void Within(std::uint32_t solid, const Box3& region, std::vector<Face>& faces) {
    const WeldedMesh& mesh = *solids_[solid].mesh;
    Shown& shown = shown_[solid];
    if (!shown.asked) {
      shown.asked = true;
      for (std::uint32_t t = 0; t < mesh.triangles.size(); ++t) {
        if (!mayShow_(solid, t)) continue;
        Box3 box;
        for (const std::uint32_t point : mesh.triangles[t]) box.Include(mesh.points[point]);
        shown.triangles.push_back(t);
        shown.boxes.push_back(box);
      }
    }
    faces.clear();
    for (std::size_t k = 0; k < shown.triangles.size(); ++k) {
      if (!shown.boxes[k].Overlaps(region)) continue;
      const std::uint32_t t = shown.triangles[k];
      Face face;
      face.indices = mesh.triangles[t];
      for (std::size_t i = 0; i < 3; ++i) face.points[i] = mesh.points[face.indices[i]];
      face.box = shown.boxes[k];
      face.normal = mesh.normals[t];
      face.offset = Dot(face.normal, face.points[0]);
      face.triangle = t;
      faces.push_back(face);
    }
  }

  // Both parts lie on the line the planes share; the line is where they overlap.
  static bool Overlap(const Face& x, const Face& y, const PlaneCut& cutX, const PlaneCut& cutY, double tolerance,
                      Segment3& segment) {
    const Vec3 line = wb::draft::Cross(x.normal, y.normal);
    const double lineLength = Length(line);
    if (!(lineLength > 0.0)) return false;
    const Vec3 direction = line * (1.0 / lineLength);
    const auto ordered = [&](const PlaneCut& cut) {
      std::array<std::pair<double, Vec3>, 2> ends{{{Dot(direction, cut.ends[0]), cut.ends[0]},
                                                   {Dot(direction, cut.ends[1]), cut.ends[1]}}};
      if (ends[1].first < ends[0].first) std::swap(ends[0], ends[1]);
      return ends;
    };
    const auto a = ordered(cutX);
    const auto b = ordered(cutY);
    const auto& from = a[0].first >= b[0].first ? a[0] : b[0];
    const auto& to = a[1].first <= b[1].first ? a[1] : b[1];
    if (!(to.first - from.first > tolerance)) return false;
    segment = {from.second, to.second};
    return true;
  }

  const std::vector<MeetingSolid>& solids_;
  std::vector<Box3>& boxes_;
  const MayShowTriangle& mayShow_;
  // Per solid, once asked: the triangles that may show, and their boxes.
  struct Shown {
    bool asked = false;
    std::vector<std::uint32_t> triangles;
    std::vector<Box3> boxes;
  };
  std::vector<Shown> shown_;
  Intersections& found_;
  std::vector<Face> inA_;
  std::vector<Face> inB_;
};

}  // namespace

Intersections SolidIntersections(const std::vector<MeetingSolid>& solids, const MayShowTriangle& mayShow) {
  std::vector<Box3> boxes(solids.size());
  std::vector<std::uint32_t> order;
  for (std::uint32_t s = 0; s < solids.size(); ++s) {
    const WeldedMesh& mesh = *solids[s].mesh;
    if (mesh.triangles.empty()) continue;
    for (const Vec3& point : mesh.points) boxes[s].Include(point);
    order.push_back(s);
  }
  // A sweep along x finds the solids whose boxes overlap.
  std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return boxes[x].min.x != boxes[y].min.x ? boxes[x].min.x < boxes[y].min.x : x < y;
  });
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t k = i + 1; k < order.size() && boxes[order[k]].min.x <= boxes[order[i]].max.x; ++k) {
      if (boxes[order[i]].Overlaps(boxes[order[k]])) pairs.emplace_back(std::min(order[i], order[k]), std::max(order[i], order[k]));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  Intersections found;
  Crossing crossing(solids, boxes, mayShow, found);
  for (const auto& [first, second] : pairs) crossing.Cross(first, second);
  return found;
}

}  // namespace wb::draft

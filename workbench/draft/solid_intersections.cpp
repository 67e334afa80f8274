// Solid pairs whose boxes overlap, triangle pairs inside the overlap found by a sweep along its
// longest side, then triangle against triangle: where each crosses the other's plane.
#include "workbench/draft/solid_intersections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace wb::draft {

namespace {

// Points this close to a plane, relative to their coordinates, lie in it, as in the cuts: the
// drawing's single-precision coordinates put a point meant to be in a face only near it.
constexpr double kPlaneTolerance = 1e-6;

struct Box3 {
  Vec3 min{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  Vec3 max{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  void Include(Vec3 p) {
    min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
    max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
  }
  bool Overlaps(const Box3& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
  Box3 Widened(double margin) const {
    return {min - Vec3{margin, margin, margin}, max + Vec3{margin, margin, margin}};
  }
};

double Along(Vec3 p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// A triangle by its points' indices, for crossings computed the same way from every side.
struct Face {
  const MeetingSolid* solid;
  std::uint32_t triangle;
  const WeldedMesh* mesh;
  Vec3 Point(std::size_t i) const { return mesh->points[mesh->triangles[triangle][i]]; }
  std::uint32_t Index(std::size_t i) const { return mesh->triangles[triangle][i]; }
  Vec3 Normal() const { return mesh->normals[triangle]; }
};

// Where a triangle meets the plane of another: its corners' distances from that plane (0
// within the tolerance), and the part of the triangle in the plane.
struct PlaneCut {
  std::array<double, 3> distance{};
  std::array<Vec3, 2> ends{};
  std::size_t endCount = 0;
  int inPlane = 0;  // corners in the plane
  std::array<std::uint32_t, 2> edge{};  // with two corners in the plane: their points
};

// False when the triangle lies wholly on one side of the plane or in it.
bool CutByPlane(const Face& face, Vec3 normal, double offset, double tolerance, PlaneCut& cut) {
  int above = 0;
  int below = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    double d = Dot(normal, face.Point(i)) - offset;
    if (std::fabs(d) <= tolerance) d = 0.0;
    cut.distance[i] = d;
    above += d > 0.0 ? 1 : 0;
    below += d < 0.0 ? 1 : 0;
  }
  cut.inPlane = 3 - above - below;
  if (above == 3 || below == 3 || cut.inPlane == 3) return false;
  if (cut.inPlane == 2) {
    const std::size_t off = cut.distance[0] != 0.0 ? 0 : cut.distance[1] != 0.0 ? 1 : 2;
    const std::uint32_t p = face.Index((off + 1) % 3);
    const std::uint32_t q = face.Index((off + 2) % 3);
    cut.edge = {std::min(p, q), std::max(p, q)};
  }
  for (std::size_t i = 0; i < 3 && cut.endCount < 2; ++i) {
    const std::size_t j = (i + 1) % 3;
    const double di = cut.distance[i];
    const double dj = cut.distance[j];
    if (di == 0.0) {
      cut.ends[cut.endCount++] = face.Point(i);
    } else if (di * dj < 0.0) {
      // From the lower point index, so the triangle across the edge finds the same point.
      const bool lowFirst = face.Index(i) < face.Index(j);
      const Vec3 low = lowFirst ? face.Point(i) : face.Point(j);
      const Vec3 high = lowFirst ? face.Point(j) : face.Point(i);
      const double dLow = lowFirst ? di : dj;
      const double dHigh = lowFirst ? dj : di;
      cut.ends[cut.endCount++] = Lerp(low, high, dLow / (dLow - dHigh));
    }
  }
  return cut.endCount == 2;
}

double Tolerance(const Face& first, const Face& second) {
  double size = 1.0;
  for (std::size_t i = 0; i < 3; ++i) size = std::fmax(size, std::fmax(MaxAbs(first.Point(i)), MaxAbs(second.Point(i))));
  return kPlaneTolerance * size;
}

// A crossing along an edge of the face counts where the face's solid does not draw that edge
// itself, and only for the first triangle on the edge, which would otherwise give it twice.
bool CountsAlongEdge(const Face& face, const PlaneCut& cut, double creaseCosine) {
  if (cut.inPlane != 2) return true;
  const std::vector<EdgeUse>& uses = *face.solid->uses;
  const auto [first, last] = std::equal_range(uses.begin(), uses.end(), EdgeUse{cut.edge[0], cut.edge[1], 0},
                                              [](const EdgeUse& x, const EdgeUse& y) {
                                                return std::pair(x.low, x.high) < std::pair(y.low, y.high);
                                              });
  if (last - first != 2 || first->triangle != face.triangle) return false;
  return SmoothJoin(*face.mesh, *first, *(first + 1), creaseCosine);
}

bool CrossFaces(const Face& first, const Face& second, double creaseCosine, Segment3& segment) {
  const double tolerance = Tolerance(first, second);
  const Vec3 n1 = first.Normal();
  const Vec3 n2 = second.Normal();
  PlaneCut firstCut;
  PlaneCut secondCut;
  if (!CutByPlane(first, n2, Dot(n2, second.Point(0)), tolerance, firstCut)) return false;
  if (!CutByPlane(second, n1, Dot(n1, first.Point(0)), tolerance, secondCut)) return false;
  if (!CountsAlongEdge(first, firstCut, creaseCosine) || !CountsAlongEdge(second, secondCut, creaseCosine)) return false;
  const Vec3 line = Cross(n1, n2);
  const double lineLength = Length(line);
  if (!(lineLength > 0.0)) return false;
  const Vec3 direction = line * (1.0 / lineLength);
  // Both parts lie on the line the planes share; the line is where they overlap.
  const auto ordered = [&](const PlaneCut& cut) {
    std::array<std::pair<double, Vec3>, 2> ends{{{Dot(direction, cut.ends[0]), cut.ends[0]},
                                                 {Dot(direction, cut.ends[1]), cut.ends[1]}}};
    if (ends[1].first < ends[0].first) std::swap(ends[0], ends[1]);
    return ends;
  };
  const auto a = ordered(firstCut);
  const auto b = ordered(secondCut);
  const auto& from = a[0].first >= b[0].first ? a[0] : b[0];
  const auto& to = a[1].first <= b[1].first ? a[1] : b[1];
  if (!(to.first - from.first > tolerance)) return false;
  segment = {from.second, to.second};
  return true;
}

struct TriangleBox {
  Box3 box;
  std::uint32_t triangle;
};

std::vector<TriangleBox> TrianglesWithin(const WeldedMesh& mesh, const Box3& region, int axis) {
  std::vector<TriangleBox> found;
  for (std::uint32_t t = 0; t < mesh.triangles.size(); ++t) {
    Box3 box;
    for (const std::uint32_t point : mesh.triangles[t]) box.Include(mesh.points[point]);
    if (box.Overlaps(region)) found.push_back({box, t});
  }
  std::sort(found.begin(), found.end(), [&](const TriangleBox& x, const TriangleBox& y) {
    return Along(x.box.min, axis) < Along(y.box.min, axis);
  });
  return found;
}

void CrossSolids(const std::vector<MeetingSolid>& solids, std::uint32_t first, std::uint32_t second,
                 const Box3& overlap, double creaseCosine, std::vector<IntersectionPiece>& pieces) {
  const Vec3 extent = overlap.max - overlap.min;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
  const std::vector<TriangleBox> a = TrianglesWithin(*solids[first].mesh, overlap, axis);
  if (a.empty()) return;
  const std::vector<TriangleBox> b = TrianglesWithin(*solids[second].mesh, overlap, axis);
  const std::size_t start = pieces.size();
  // A sweep along the axis: each triangle of the first solid meets those of the second that
  // start before it ends and end after it starts.
  std::size_t skip = 0;
  for (const TriangleBox& x : a) {
    while (skip < b.size() && Along(b[skip].box.max, axis) < Along(x.box.min, axis) &&
           Along(b[skip].box.min, axis) <= Along(x.box.min, axis)) {
      ++skip;
    }
    for (std::size_t k = skip; k < b.size() && Along(b[k].box.min, axis) <= Along(x.box.max, axis); ++k) {
      if (!x.box.Overlaps(b[k].box)) continue;
      Segment3 segment;
      const Face faceA{&solids[first], x.triangle, solids[first].mesh};
      const Face faceB{&solids[second], b[k].triangle, solids[second].mesh};
      if (CrossFaces(faceA, faceB, creaseCosine, segment)) {
        pieces.push_back({segment, first, x.triangle, second, b[k].triangle});
      }
    }
  }
  std::sort(pieces.begin() + static_cast<std::ptrdiff_t>(start), pieces.end(),
            [](const IntersectionPiece& x, const IntersectionPiece& y) {
              return std::pair(x.triangleA, x.triangleB) < std::pair(y.triangleA, y.triangleB);
            });
}

}  // namespace

std::vector<IntersectionPiece> SolidIntersections(const std::vector<MeetingSolid>& solids, double creaseCosine) {
  std::vector<Box3> boxes(solids.size());
  std::vector<std::uint32_t> order;
  for (std::uint32_t s = 0; s < solids.size(); ++s) {
    const WeldedMesh& mesh = *solids[s].mesh;
    for (const auto& corners : mesh.triangles) {
      for (const std::uint32_t point : corners) boxes[s].Include(mesh.points[point]);
    }
    if (!mesh.triangles.empty()) order.push_back(s);
  }
  std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return boxes[x].min.x != boxes[y].min.x ? boxes[x].min.x < boxes[y].min.x : x < y;
  });
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t k = i + 1; k < order.size() && boxes[order[k]].min.x <= boxes[order[i]].max.x; ++k) {
      if (boxes[order[i]].Overlaps(boxes[order[k]])) pairs.push_back(std::minmax(order[i], order[k]));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<IntersectionPiece> pieces;
  for (const auto& [first, second] : pairs) {
    const Box3& a = boxes[first];
    const Box3& b = boxes[second];
    const Box3 overlap{{std::fmax(a.min.x, b.min.x), std::fmax(a.min.y, b.min.y), std::fmax(a.min.z, b.min.z)},
                       {std::fmin(a.max.x, b.max.x), std::fmin(a.max.y, b.max.y), std::fmin(a.max.z, b.max.z)}};
    const double margin = kPlaneTolerance * std::fmax(1.0, std::fmax(MaxAbs(overlap.min), MaxAbs(overlap.max)));
    CrossSolids(solids, first, second, overlap.Widened(margin), creaseCosine, pieces);
  }
  return pieces;
}

}  // namespace wb::draft

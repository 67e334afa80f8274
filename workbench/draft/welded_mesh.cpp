// Welding, closedness and feature edges of solid meshes.
#include "workbench/draft/welded_mesh.h"

#include <algorithm>
#include <cmath>

namespace wb::draft {

namespace {

// Sine of the angle below which three corners count as collinear.
constexpr double kDegenerateSine = 1e-12;
// Faces whose normals differ by less than this angle (radians) count as coplanar.
constexpr double kCoplanarAngle = 1e-4;
// Converts degrees to radians for CreaseCosine.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Calls `visit` with each run of uses of one edge.
template <typename Visit>
void ForEachEdge(const std::vector<EdgeUse>& uses, Visit visit) {
  // `uses` must be sorted so that all uses of one edge are adjacent; each run goes to `visit` as
  // the half-open range [first, last). For example, edges (0,1), (0,1), (0,2) visit [0, 2) and
  // then [2, 3).
  for (std::size_t first = 0; first < uses.size();) {
    std::size_t last = first + 1;
    while (last < uses.size() && uses[last].low == uses[first].low && uses[last].high == uses[first].high) ++last;
    visit(first, last);
    first = last;
  }
}

// Returns `a` when no corner differs from both `a` and `b`.
std::uint32_t ThirdCorner(const std::array<std::uint32_t, 3>& corners, std::uint32_t a, std::uint32_t b) {
  for (std::uint32_t corner : corners) {
    if (corner != a && corner != b) return corner;
  }
  return a;
}

}  // namespace

std::vector<EdgeUse> SortedEdgeUses(const WeldedMesh& mesh) {
  std::vector<EdgeUse> uses;
  uses.reserve(mesh.triangles.size() * 3);
  const auto forEachUse = [&](auto use) {
    for (std::uint32_t t = 0; t < mesh.triangles.size(); ++t) {
      const auto& corners = mesh.triangles[t];
      for (std::size_t i = 0; i < 3; ++i) use(EdgeUse{std::min(corners[i], corners[(i + 1) % 3]), std::max(corners[i], corners[(i + 1) % 3]), t});
    }
  };
  // Up to this many triangles, one plain sort of all uses is used.
  constexpr std::size_t kSmallMesh = 256;
  if (mesh.triangles.size() <= kSmallMesh) {
    forEachUse([&](const EdgeUse& use) { uses.push_back(use); });
    std::sort(uses.begin(), uses.end());
    return uses;
  }
  // A large mesh: counted into one bucket per lower point, then each short bucket sorted in
  // place; the same order as sorting all uses, in linear time.
  std::vector<std::uint32_t> start(mesh.points.size() + 1, 0);
  forEachUse([&](const EdgeUse& use) { ++start[use.low + 1]; });
  // Prefix sums turn the counts into the first slot of each bucket. For example, lower points 0, 0
  // and 2 over three points give counts [0,2,0,1] and starts [0,2,2,3].
  for (std::size_t p = 0; p + 1 < start.size(); ++p) start[p + 1] += start[p];
  uses.resize(mesh.triangles.size() * 3);
  forEachUse([&](const EdgeUse& use) { uses[start[use.low]++] = use; });
  // Each bucket's start has moved to the next one's; the first starts at 0.
  std::uint32_t from = 0;
  for (std::size_t p = 0; p + 1 < start.size(); ++p) {
    // Bucket p is [from, start[p]); all its uses share `low`, so the sort orders them by `high`
    // and then by triangle.
    std::sort(uses.begin() + from, uses.begin() + start[p]);
    from = start[p];
  }
  return uses;
}

bool EnclosesOutwards(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses) {
  // Every edge must be used exactly twice, so an odd total already fails.
  if (mesh.triangles.empty() || uses.size() % 2 != 0) return false;
  // Whether the triangle runs along its edge from low to high.
  const auto forwards = [&](const EdgeUse& use) {
    const auto& corners = mesh.triangles[use.triangle];
    for (std::size_t i = 0; i < 3; ++i) {
      if (corners[i] == use.low) return corners[(i + 1) % 3] == use.high;
    }
    return false;
  };
  // Each pair must name one edge, the next use must begin a different edge, and the two triangles
  // must run along it in opposite directions.
  for (std::size_t i = 0; i < uses.size(); i += 2) {
    const EdgeUse& first = uses[i];
    const EdgeUse& second = uses[i + 1];
    const bool alone = i + 2 >= uses.size() || uses[i + 2].low != first.low || uses[i + 2].high != first.high;
    if (second.low != first.low || second.high != first.high || !alone || forwards(first) == forwards(second)) return false;
  }
  // Each term is the triple product of a triangle's corners, and their sum is six times the signed
  // volume. It is positive when the faces wind counter-clockwise seen from outside.
  double volume = 0.0;
  for (const auto& corners : mesh.triangles) {
    volume += Dot(mesh.points[corners[0]], Cross(mesh.points[corners[1]], mesh.points[corners[2]]));
  }
  return volume > 0.0;
}

double CreaseCosine(double creaseAngle) {
  // The lower clamp keeps the cosine just below 1, so an angle of 0 still joins faces that differ
  // only by rounding. For example, the default of 20 degrees gives a cosine of about 0.94.
  if (std::isnan(creaseAngle)) creaseAngle = kDefaultCreaseAngle;
  return std::cos(std::clamp(creaseAngle * kDegree, kCoplanarAngle, 180.0 * kDegree));
}

namespace {

// Coplanar faces on the same side of their edge are a fold, which is drawn.
Join JoinOf(const WeldedMesh& mesh, const EdgeUse& first, const EdgeUse& second, double creaseCosine) {
  const Vec3 n1 = mesh.normals[first.triangle];
  const Vec3 n2 = mesh.normals[second.triangle];
  const double cosine = Dot(n1, n2);
  // The absolute value lets faces with nearly opposite normals join as well; anything further
  // apart than the crease is an Edge.
  if (std::fabs(cosine) < creaseCosine) return Join::Edge;
  const Vec3 a = mesh.points[first.low];
  const Vec3 along = mesh.points[first.high] - a;
  const Vec3 out1 = mesh.points[ThirdCorner(mesh.triangles[first.triangle], first.low, first.high)] - a;
  const Vec3 out2 = mesh.points[ThirdCorner(mesh.triangles[second.triangle], first.low, first.high)] - a;
  // The third corners must lie on opposite sides of the edge, which shows as opposite signs
  // against n1. A zero or NaN product also gives an Edge.
  if (!(Dot(Cross(along, out1), n1) * Dot(Cross(along, out2), n1) < 0.0)) return Join::Edge;
  return cosine > 0.0 ? Join::Smooth : Join::SmoothFlipped;
}

}  // namespace

std::vector<Join> EdgeJoins(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses, double creaseCosine) {
  // Only the first use of an edge with exactly two faces is ever changed.
  std::vector<Join> joins(uses.size(), Join::Edge);
  ForEachEdge(uses, [&](std::size_t first, std::size_t last) {
    if (last - first == 2) joins[first] = JoinOf(mesh, uses[first], uses[first + 1], creaseCosine);
  });
  return joins;
}

WeldedMesh Weld(const SolidMesh& mesh) {
  WeldedMesh welded;
  // Sorting the vertex indices by position puts equal positions next to each other.
  std::vector<std::uint32_t> order;
  // Non-finite vertices never enter `order`, so their pointOf stays kMissing and their triangles
  // are dropped.
  for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
    if (IsFinite(Widen(mesh.vertices[i]))) order.push_back(i);
  }
  const auto position = [&](std::uint32_t i) {
    const host::Point3f& p = mesh.vertices[i];
    return std::array<float, 3>{p.x, p.y, p.z};
  };
  // The float triples are compared exactly and lexicographically; nearby but unequal positions
  // stay separate points.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return position(a) < position(b); });
  constexpr std::uint32_t kMissing = UINT32_MAX;
  std::vector<std::uint32_t> pointOf(mesh.vertices.size(), kMissing);
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || position(order[k]) != position(order[k - 1])) welded.points.push_back(Widen(mesh.vertices[order[k]]));
    pointOf[order[k]] = static_cast<std::uint32_t>(welded.points.size() - 1);
  }
  welded.onPlanes.assign(welded.points.size(), 0);

  for (const auto& triangle : mesh.triangles) {
    std::array<std::uint32_t, 3> corners{};
    bool usable = true;
    for (std::size_t i = 0; i < 3; ++i) {
      // An index past the vertex list counts as missing.
      corners[i] = triangle[i] < pointOf.size() ? pointOf[triangle[i]] : kMissing;
      usable = usable && corners[i] != kMissing;
    }
    if (!usable || corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) continue;
    const Vec3 u = welded.points[corners[1]] - welded.points[corners[0]];
    const Vec3 v = welded.points[corners[2]] - welded.points[corners[0]];
    const Vec3 normal = Cross(u, v);
    const double area = Length(normal);
    // |u×v| = |u||v|sinθ, so this compares the corner's sine with kDegenerateSine; the negated
    // form also rejects NaN.
    if (!(area > kDegenerateSine * Length(u) * Length(v))) continue;
    // Before any cut, each triangle is its own source.
    welded.sources.push_back(static_cast<std::uint32_t>(welded.triangles.size()));
    welded.triangles.push_back(corners);
    welded.normals.push_back(normal * (1.0 / area));
  }
  return welded;
}

bool IsClosed(const WeldedMesh& mesh) {
  // An empty mesh does not count as closed.
  bool closed = !mesh.triangles.empty();
  ForEachEdge(SortedEdgeUses(mesh), [&](std::size_t first, std::size_t last) { closed = closed && (last - first) % 2 == 0; });
  return closed;
}

std::vector<MeshEdge> FeatureEdges(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses,
                                   const std::vector<Join>& joins) {
  std::vector<MeshEdge> edges;
  ForEachEdge(uses, [&](std::size_t first, std::size_t last) {
    const EdgeUse& use = uses[first];
    const std::size_t count = last - first;
    // A boundary edge whose two ends share a clip-plane bit is skipped.
    if (count == 1 && (mesh.onPlanes[use.low] & mesh.onPlanes[use.high]) != 0) return;
    if (joins[first] != Join::Edge) return;
    // firstUse and useCount let callers find the edge's triangles again in `uses`.
    edges.push_back({use.low, use.high, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)});
  });
  return edges;
}

}  // namespace wb::draft

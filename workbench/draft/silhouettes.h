// Outlines of curved bodies: where the smooth surface a tessellated mesh stands for turns from
// facing the eye to facing away. Drawn through the triangles, not along their edges, so a
// finely tessellated sphere shows a round outline rather than the zigzag of its facets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "workbench/draft/half_space.h"
#include "workbench/draft/projection.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

// The surface's normal at each triangle corner: the angle-weighted mean of the face normals
// round the corner's point that join one another smoothly, so a crease keeps a normal on each
// side. It does not depend on the view.
struct SmoothSurface {
  std::vector<Vec3> normals;                          // unit
  std::vector<std::uint32_t> normalPoints;            // the point each normal belongs to
  std::vector<std::array<std::uint32_t, 3>> corners;  // per triangle, its corners' normals
  std::vector<bool> joined;                           // per triangle: it joins a neighbour smoothly
};

// Nothing when no two faces of the mesh join smoothly but flat ones (boxes, walls, anything
// faceted).
// `uses` and `joins` are the mesh's sorted edge uses and how they join (EdgeJoins).
std::optional<SmoothSurface> SmoothSurfaceOf(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses,
                                             const std::vector<Join>& joins);

struct SilhouettePiece {
  Segment3 segment;
  std::uint32_t triangle = 0;  // the triangle it crosses
};

// Where the surface's normal, interpolated over each triangle, is square to the line of sight:
// one straight piece per triangle it crosses. Neighbouring pieces share their end points
// exactly, and the outline ends at creases.
std::vector<SilhouettePiece> Silhouettes(const WeldedMesh& mesh, const SmoothSurface& surface,
                                         const Projection& projection);

// The triangles round a triangle, `rings` steps over shared points, sorted. An outline lies
// where the line of sight grazes the surface, so the facets next to it may cover it by the
// depth of their own tessellation: these triangles never hide the pieces that cross it.
class TriangleNeighbourhood {
 public:
  explicit TriangleNeighbourhood(const WeldedMesh& mesh);
  std::vector<std::uint32_t> Around(std::uint32_t triangle, int rings) const;

 private:
  const WeldedMesh& mesh_;
  std::vector<std::uint32_t> fanStart_;  // per point, its first entry in fans_; one more at the end
  std::vector<std::uint32_t> fans_;      // triangles using each point
};

}  // namespace wb::draft

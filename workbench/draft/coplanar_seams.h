// Coplanar seams: the parts of a solid's edges where the faces on each side go on in one plane,
// so that a drafter draws no line there: between the pieces of a wall at a window or door jamb,
// at the butt joint of two walls, between two slabs laid side by side, or across faces of one
// solid that do not share their corners. The solids of one layer are taken together, as one
// material: a face going on in another solid's face hides the seam, and a face that touches
// another solid's face back to back (a wall piece standing on another) is inside the material
// and draws nothing.
//
// The step runs after the choice of feature edges (which leaves out the edges between coplanar
// triangles that share them) and before hidden-line removal; it only ever removes parts of
// edges, on the 3D geometry of the cut solids.
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/draft/box_grid.h"
#include "workbench/draft/interval.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

class CoplanarSeams {
 public:
  // Adds the mesh of a solid (cut already) on a layer; answers the solid's number, which is the
  // count of solids added before.
  std::uint32_t Add(std::uint8_t layer, WeldedMesh mesh);
  std::uint32_t Count() const { return static_cast<std::uint32_t>(solids_.size()); }

  // Indexes what was added. Points within `tolerance` of a plane lie in it, and faces whose
  // normals differ by less than a ten-thousandth of a radian are parallel.
  void Finish(double tolerance);

  // The parts of the solid's edge from its point a to its point b that are no seam, as
  // parameter ranges from a (0) to b (1) in order.
  std::vector<Interval> DrawnParts(std::uint32_t solid, std::uint32_t a, std::uint32_t b) const;

 private:
  struct Solid {
    std::uint8_t layer;
    WeldedMesh mesh;
    // A closed solid that touches no other of its layer, or none with a face in the plane of one
    // of its faces, can have no seam: its edges are drawn whole without a look at its faces.
    bool alone = false;
    // (lower point, higher point, triangle) of every triangle side, sorted: the faces on an edge.
    std::vector<std::array<std::uint32_t, 3>> sides;
  };
  struct FaceRef {
    std::uint32_t solid;
    std::uint32_t triangle;
    double zLow;
    double zHigh;
  };

  std::vector<std::uint32_t> TrianglesOnEdge(const Solid& solid, std::uint32_t a, std::uint32_t b) const;

  void MarkSolidsAlone();

  std::vector<Solid> solids_;
  std::vector<FaceRef> faces_;  // every triangle, by layer in the grid's order
  BoxGrid grid_;                // over the faces' boxes seen from above
  double tolerance_ = 0.0;
};

}  // namespace wb::draft

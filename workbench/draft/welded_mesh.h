// A solid's triangles over shared points, the form cutting and edge finding work on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "workbench/draft/solid_mesh.h"
#include "workbench/draft/vec3.h"

namespace wb::draft {

struct WeldedMesh {
  std::vector<Vec3> points;
  // Bit k set: the point lies in clip plane k (see half_space.h).
  std::vector<std::uint8_t> onPlanes;
  std::vector<std::array<std::uint32_t, 3>> triangles;
  // Unit normal per triangle. Pieces of a cut triangle keep their parent's, so a thin sliver
  // left by a cut never turns a flat face into a crease.
  std::vector<Vec3> normals;
  // Per triangle, the triangle of the welded mesh it is (a piece of) before any cut.
  std::vector<std::uint32_t> sources;
};

// Vertices at the same position become one point, so neighbouring triangles share edges even
// when the record repeats vertices. Triangles with a non-finite corner, a repeated corner or no
// area are left out.
WeldedMesh Weld(const SolidMesh& mesh);

// Every edge is shared by an even number of triangles: the mesh bounds a volume.
bool IsClosed(const WeldedMesh& mesh);

// One triangle's use of an edge, its points in ascending order.
struct EdgeUse {
  std::uint32_t low;
  std::uint32_t high;
  std::uint32_t triangle;
  bool operator<(const EdgeUse& other) const {
    return low != other.low ? low < other.low : high != other.high ? high < other.high : triangle < other.triangle;
  }
};

// Every edge use of the mesh, sorted: the triangles on one edge are next to each other.
std::vector<EdgeUse> SortedEdgeUses(const WeldedMesh& mesh);

// Every edge joins exactly two faces that run along it in opposite directions, and the faces
// turn outwards (the volume they bound is positive): from outside, a face turned away from the
// eye lies behind one turned to it. `uses` are the mesh's sorted edge uses.
bool EnclosesOutwards(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses);

// Faces meeting at less than this angle (degrees) between their normals belong to one smooth
// surface: their common edge is drawn only where it outlines the surface.
constexpr double kDefaultCreaseAngle = 20.0;

// How the faces on an edge join. Two faces continue one surface when their normals differ by at
// most the crease angle and they lie on opposite sides of the edge; a face turned the other way
// than its neighbour still continues it (no line is drawn) but shares no normal with it.
enum class Join : std::uint8_t { Edge, Smooth, SmoothFlipped };

// The cosine of a crease angle in degrees: faces apart by the rounding of a flat face still
// join, whatever angle is asked for; an angle that is not a number means the default.
double CreaseCosine(double creaseAngle);

// Per edge use, how the faces on that edge join, set on each edge's first use (the others read
// Edge): an edge with one face or more than two is always an Edge.
std::vector<Join> EdgeJoins(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses, double creaseCosine);

struct MeshEdge {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  // The triangles holding the edge are uses[firstUse, firstUse + useCount).triangle.
  std::uint32_t firstUse = 0;
  std::uint32_t useCount = 0;
};

// The edges a drawing shows of the sorted edge uses and their joins: boundary edges, creases
// (faces meeting at more than the crease angle), folds and edges of more than two faces. A
// boundary edge lying in a clip plane is left out: it is where a cut opened the mesh, and the
// cut outline draws it.
std::vector<MeshEdge> FeatureEdges(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses,
                                   const std::vector<Join>& joins);

}  // namespace wb::draft

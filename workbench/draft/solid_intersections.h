// Lines where solids pass through each other: a wall through a slab, a beam through a wall.
// Neither solid has an edge there, yet a drafter draws the line where their surfaces meet.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "workbench/draft/half_space.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

// A solid with its sorted edge uses and how they join (SortedEdgeUses, EdgeJoins).
struct MeetingSolid {
  const WeldedMesh* mesh = nullptr;
  const std::vector<EdgeUse>* uses = nullptr;
  const std::vector<Join>* joins = nullptr;
};

// A piece of such a line: where one triangle of each solid cross, solidA < solidB.
struct IntersectionPiece {
  Segment3 segment;
  std::uint32_t solidA = 0;
  std::uint32_t triangleA = 0;
  std::uint32_t solidB = 0;
  std::uint32_t triangleB = 0;
};

// A straight line made of the pieces [firstPiece, firstPiece + pieceCount) that continue one
// another (where the faces of either solid are split into triangles, the line comes in pieces).
struct IntersectionLine {
  Segment3 segment;
  std::uint32_t firstPiece = 0;
  std::uint32_t pieceCount = 0;
};

struct Intersections {
  std::vector<IntersectionPiece> pieces;
  std::vector<IntersectionLine> lines;
};

// Whether a line on a triangle of a solid may be seen at all; lines on triangles hidden whole
// are not looked for.
using MayShowTriangle = std::function<bool(std::uint32_t solid, std::uint32_t triangle)>;

// The lines between every two of the solids (indexed by their place in `solids`), in order of
// solids, then triangles. Faces that lie in one plane meet in an area, not a line, and give
// none; neither does a line along an edge that a solid draws itself (solids touching there).
// A line along an edge inside a smooth surface (a ball sunk to its equator) comes once, from
// the first triangle on that edge.
Intersections SolidIntersections(const std::vector<MeetingSolid>& solids, const MayShowTriangle& mayShow);

}  // namespace wb::draft

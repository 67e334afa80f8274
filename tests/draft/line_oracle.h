// An independent check of hidden-line drawings by brute-force ray casting: a point of a line is
// visible when no triangle lies between it and the eye.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "workbench/draft/generate_sheet.h"
#include "workbench/draft/solid_mesh.h"
#include "workbench/draft/vec3.h"

namespace draft_test {

using wb::draft::Vec3;

// What the drawing should show: every face that may hide, and every line a drafter would draw
// (edges, intersection lines, outlines of curved surfaces), each as straight pieces, seen or not.
struct OracleScene {
  std::vector<std::array<Vec3, 3>> triangles;
  std::vector<std::array<Vec3, 2>> lines;
  // How far (view units) a stroke may lie from the line it draws: rounding for straight lines,
  // the depth of the tessellation for lines on curved surfaces.
  double match = 1e-6;
  // Sampling step along lines and strokes, and how near (view units) to a change of visibility
  // a sample counts as unsure.
  double step = 0.05;
  double unsure = 0.02;

  void AddSolid(const wb::draft::SolidMesh& mesh);
};

// Lengths in view units.
struct OracleFigures {
  double drawn = 0.0;          // strokes in all
  double hiddenDrawn = 0.0;    // strokes over lines that are hidden there
  double spurious = 0.0;       // strokes over no line at all: facets, seams that are not there
  double visible = 0.0;        // lines in view
  double visibleMissed = 0.0;  // visible lines no stroke draws
  std::string Describe() const;
};

OracleFigures CheckByRayCasting(const OracleScene& scene, const wb::draft::GenerateOptions& options,
                                const std::vector<wb::draft::Stroke>& strokes);

// True lines of scenes made of the test shapes, found without the drawing code: where the faces
// of convex solids (given as their faces' corner loops, counter-clockwise from outside) meet,
// and the outline of a surface p(u, v) with normal n(u, v), traced along u by bisection in v.
using ConvexSolid = std::vector<std::vector<Vec3>>;
ConvexSolid BoxFaces(const wb::draft::SolidMesh& box);
void AddMeetingLines(const std::vector<ConvexSolid>& solids, OracleScene& scene);
struct Surface {
  std::function<Vec3(double, double)> point;
  std::function<Vec3(double, double)> normal;
  double vFrom = 0.0;
  double vTo = 0.0;
};
void AddOutline(const Surface& surface, const wb::draft::GenerateOptions& options, OracleScene& scene);

}  // namespace draft_test

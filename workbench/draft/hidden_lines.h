// Hidden-line removal in screen space: which parts of an edge no face in front of it covers.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "workbench/draft/interval.h"
#include "workbench/draft/sheet.h"
#include "workbench/draft/vec3.h"

namespace wb::draft {

constexpr std::uint32_t kNoFace = UINT32_MAX;

// Screen space is Projection::ToScreen's: x and y in the view plane, z growing with depth.

// A face triangle of a solid. `face` names it for the edges that lie on it (see VisibleParts);
// pieces of one cut face share the name. A triangle that does not `cover` never stands in for
// the faces it covers when the far ones are set aside early (see HiddenLines): the facets next
// to an outline, which the outline's own edges ignore.
struct ScreenTriangle {
  std::array<Vec3, 3> corners;
  std::uint32_t face = kNoFace;
  bool covers = true;
};

// A flat face given by its boundary (even-odd) and its depth z = zx * x + zy * y + z0; the
// section faces of cut solids, which need not be convex or simply connected.
struct ScreenRegion {
  std::vector<std::array<Point2, 2>> boundary;
  double zx = 0.0;
  double zy = 0.0;
  double z0 = 0.0;
};

struct ScreenEdge {
  Vec3 a;
  Vec3 b;
};

// How far apart things must be to count as apart: depths closer than depthAbsolute +
// depthRelative * |face z| are one (perspective z is -distance / depth, so the relative part
// is relative to the distance from the eye); flat tolerances are in view units, and widen
// faces so that a line behind two faces sharing an edge shows no gap there.
struct ScreenTolerance {
  double flat = 0.0;
  double depthAbsolute = 0.0;
  double depthRelative = 0.0;
};

// The faces sit in a grid over the view. Where faces lie many layers deep, each cell remembers
// a depth behind which faces cover all of it, and lists only the faces that reach in front of
// that depth there: a face behind it hides nothing the covering faces do not hide already. So
// an edge meets the faces that may show where it runs, not every layer stacked behind them, and
// an edge behind the cover is found hidden without a face test at all.
class HiddenLines {
 public:
  HiddenLines(std::vector<ScreenTriangle> triangles, std::vector<ScreenRegion> regions, ScreenTolerance tolerance);

  // Per-caller working memory, so that several threads can share one HiddenLines.
  struct Scratch {
    std::vector<std::uint32_t> seen;  // per occluder, the query that last tested it
    std::uint32_t query = 0;
    std::vector<Interval> hidden;
    struct CellRun {
      std::size_t cell;
      bool covered;  // the cell's cover hides all of the edge there
    };
    std::vector<CellRun> cells;
  };
  Scratch MakeScratch() const;

  // The parts of the edge that nothing hides, as parameter ranges from a (0) to b (1), in order.
  // `ignored` lists (sorted) the faces the edge lies on, which never hide it: the faces of a
  // solid's edge, the two faces an intersection line crosses, the facets round an outline.
  // Parts shorter than the flat tolerance are dropped.
  std::vector<Interval> VisibleParts(const ScreenEdge& edge, std::span<const std::uint32_t> ignored,
                                     Scratch& scratch) const;

  // False when all that lies within the box at z nearest or beyond is surely hidden: behind
  // the cover of every cell it touches.
  bool MayShow(const Box2& box, double nearest) const;

 private:
  struct Triangle {
    // Barycentric coordinate i at (x, y) is a[i] * x + b[i] * y + c[i].
    std::array<double, 3> a, b, c;
    std::array<double, 3> slack;  // the flat tolerance in barycentric units
    std::array<double, 3> z;
    std::uint32_t face;
  };
  // Depth over the view plane: z = zx * x + zy * y + z0.
  struct Plane {
    double zx = 0.0;
    double zy = 0.0;
    double z0 = 0.0;
    double At(double x, double y) const { return zx * x + zy * y + z0; }
  };
  struct Grid {
    Box2 bounds{};
    double cellWidth = 1.0;
    double cellHeight = 1.0;
    int columns = 0;
    int rows = 0;
    // Per cell, a depth behind which faces cover all of it (infinite where they do not).
    std::vector<double> coverFar;
    std::vector<std::size_t> start;  // per cell, its first entry; one more at the end
    std::vector<std::uint32_t> entries;
  };

  void AddTriangle(const ScreenTriangle& triangle);
  void AddRegion(ScreenRegion region);
  // Grid construction, in hidden_lines_grid.cpp.
  void BuildGrid(const std::vector<bool>& covers);
  void SetCells(std::size_t cells);
  void RasterCovers(const std::vector<bool>& covers);
  // Lists each occluder in the cells where it may show; false when that would take more than
  // `budget` entries.
  bool ListOccluders(std::uint64_t budget);
  template <typename Visit>
  void ForEachCellAlong(const ScreenEdge& edge, Visit visit) const;
  // The cell row or column of a coordinate; positions off the grid go to its border cells.
  int RowOf(double y) const;
  int ColumnOf(double x) const;

  // The merged hidden ranges of the edge; false when the edge is too short to draw.
  bool HiddenRanges(const ScreenEdge& edge, std::span<const std::uint32_t> ignored, Scratch& scratch) const;
  bool TriangleHides(const Triangle& triangle, const ScreenEdge& edge, Interval& hidden) const;
  void RegionHides(const ScreenRegion& region, const ScreenEdge& edge, std::vector<Interval>& hidden) const;
  // Narrows [from, to] to where the edge lies behind a face whose z runs linearly from zFrom to
  // zTo over it; false when no part does.
  bool Behind(const ScreenEdge& edge, double zFrom, double zTo, Interval& range) const;
  double DepthSlack(double z) const { return tolerance_.depthAbsolute + tolerance_.depthRelative * std::fabs(z); }

  ScreenTolerance tolerance_;
  std::vector<Triangle> triangles_;
  std::vector<ScreenRegion> regions_;
  // Per occluder (triangles, then regions): its box widened by the flat tolerance and its least
  // z, together as a query reads them; its plane, while the grid is built.
  struct Extent {
    Box2 box;
    double nearest;
  };
  std::vector<Extent> extents_;
  std::vector<Plane> planes_;
  double coverArea_ = 0.0;  // of the triangles that may cover, in the view
  Grid grid_;
};

}  // namespace wb::draft

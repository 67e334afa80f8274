// Regions of one plane given by their boundaries, and where a segment runs along the edge of
// what they cover together: the test behind both coplanar seams and the outline of cut faces.
#pragma once

#include <vector>

#include "workbench/draft/interval.h"
#include "workbench/draft/sheet.h"

namespace wb::draft {

struct Segment2 {
  Point2 a;
  Point2 b;
};

// The region inside its boundary segments, by the even-odd rule. A region that removes takes
// its area away from what the others cover, as a face touching another back to back does.
struct PlanarRegion {
  std::vector<Segment2> boundary;
  bool removes = false;
};

// The parts of the segment from a to b, as parameter ranges of [0, 1] in order, along which the
// regions cover exactly one side: covered means inside a region that adds and inside none that
// removes. Points within the tolerance of the segment's line count as on it; parts no longer
// than the tolerance are left out. The answer is exact up to the tolerance: the sides are told
// apart by counting boundary crossings on rays square to the segment, not by sampling beside it.
std::vector<Interval> CoverageBoundary(Point2 a, Point2 b, const std::vector<const PlanarRegion*>& regions,
                                       double tolerance);

}  // namespace wb::draft

// Coverage on each side of a segment, piece by piece between the places where a region's
// boundary meets its line.
#include "workbench/draft/planar_regions.h"

#include <algorithm>
#include <cmath>

namespace wb::draft {

namespace {

// A point in the segment's own frame: u along it from a, v to its left.
struct Local {
  double u;
  double v;
};

class SegmentFrame {
 public:
  SegmentFrame(Point2 a, Point2 b) : a_(a), length_(std::hypot(b.x - a.x, b.y - a.y)) {
    if (length_ > 0.0) direction_ = {(b.x - a.x) / length_, (b.y - a.y) / length_};
  }
  double Length() const { return length_; }
  Local Of(Point2 p) const {
    const double dx = p.x - a_.x;
    const double dy = p.y - a_.y;
    return {dx * direction_.x + dy * direction_.y, direction_.x * dy - direction_.y * dx};
  }

 private:
  Point2 a_;
  double length_;
  Point2 direction_{1.0, 0.0};
};

// Inside the region just beside (u, 0) on the side `side` (+1 left, -1 right): an odd number
// of boundary crossings on the ray from there away from the line. Boundary points within the
// tolerance of the line lie on it and cross nothing.
bool InsideBeside(const std::vector<std::pair<Local, Local>>& boundary, double u, int side, double tolerance) {
  bool inside = false;
  for (const auto& [p, q] : boundary) {
    if ((p.u <= u) == (q.u <= u)) continue;
    const double v = p.v + (u - p.u) * (q.v - p.v) / (q.u - p.u);
    if (side * v > tolerance) inside = !inside;
  }
  return inside;
}

}  // namespace

std::vector<Interval> CoverageBoundary(Point2 a, Point2 b, const std::vector<const PlanarRegion*>& regions,
                                       double tolerance) {
  const SegmentFrame frame(a, b);
  const double length = frame.Length();
  if (!(length > tolerance)) return {};
  std::vector<std::vector<std::pair<Local, Local>>> local(regions.size());
  std::vector<double> splits = {0.0, length};
  for (std::size_t r = 0; r < regions.size(); ++r) {
    for (const Segment2& segment : regions[r]->boundary) {
      const Local p = frame.Of(segment.a);
      const Local q = frame.Of(segment.b);
      local[r].emplace_back(p, q);
      if (std::fabs(p.v) <= tolerance) splits.push_back(p.u);
      if (std::fabs(q.v) <= tolerance) splits.push_back(q.u);
      if ((p.v > tolerance && q.v < -tolerance) || (p.v < -tolerance && q.v > tolerance)) {
        splits.push_back(p.u + (q.u - p.u) * p.v / (p.v - q.v));
      }
    }
  }
  for (double& split : splits) split = std::clamp(split, 0.0, length);
  std::sort(splits.begin(), splits.end());

  const auto covered = [&](double u, int side) {
    bool added = false;
    for (std::size_t r = 0; r < regions.size(); ++r) {
      if (!InsideBeside(local[r], u, side, tolerance)) continue;
      if (regions[r]->removes) return false;
      added = true;
    }
    return added;
  };
  std::vector<Interval> parts;
  for (std::size_t k = 0; k + 1 < splits.size(); ++k) {
    const double from = splits[k];
    const double to = splits[k + 1];
    if (!(to - from > tolerance)) continue;
    const double middle = 0.5 * (from + to);
    if (covered(middle, 1) == covered(middle, -1)) continue;
    if (!parts.empty() && parts.back().to * length >= from - tolerance) {
      parts.back().to = to / length;
    } else {
      parts.push_back({from / length, to / length});
    }
  }
  return parts;
}

}  // namespace wb::draft

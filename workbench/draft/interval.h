// A range of a segment's parameter, 0 at its start and 1 (or its length) at its end.
#pragma once

#include <algorithm>
#include <vector>

namespace wb::draft {

struct Interval {
  double from = 0.0;
  double to = 0.0;
};

// What the ranges (sorted by their start) leave of [0, 1], in order; parts no longer than
// `shortest` are left out. The hidden parts of an edge are the complement of its visible ones.
inline std::vector<Interval> Complement(const std::vector<Interval>& ranges, double shortest) {
  std::vector<Interval> rest;
  double from = 0.0;
  for (const Interval& range : ranges) {
    if (range.from - from > shortest) rest.push_back({from, range.from});
    from = std::max(from, range.to);
  }
  if (1.0 - from > shortest) rest.push_back({from, 1.0});
  return rest;
}

}  // namespace wb::draft

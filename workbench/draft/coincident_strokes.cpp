// Coincident stroke removal: strokes are gathered by the line they lie on, and along each line
// every stroke keeps what no stroke before it in the order covers. Sorting by direction, then by
// offset, finds the strokes of one line without comparing every stroke with every other, so
// thousands of copies of one drawing (a block placed many times) cost n log n, not n squared.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

#include "workbench/draft/interval.h"
#include "workbench/draft/stroke_cleanup.h"
#include "workbench/draft/stroke_lines.h"

namespace wb::draft {

namespace {

// Strokes whose directions differ by more than this (radians) never count as one line, however
// short they are: a milliradian is a centimetre over ten metres.
constexpr double kSameDirection = 1e-3;

// A stroke's direction as an angle in (-pi/2, pi/2], the same for both ways round.
double DirectionAngle(const Stroke& stroke) {
  double dx = stroke.b.x - stroke.a.x;
  double dy = stroke.b.y - stroke.a.y;
  if (dx < 0.0 || (dx == 0.0 && dy < 0.0)) {
    dx = -dx;
    dy = -dy;
  }
  return std::atan2(dy, dx);
}

// The union of the parameter ranges a line's strokes have claimed so far, as disjoint ranges.
class CoveredRanges {
 public:
  // The parts of [from, to] not claimed yet, in order; then claims all of [from, to].
  std::vector<Interval> Claim(double from, double to) {
    std::vector<Interval> free;
    double at = from;
    auto next = ranges_.upper_bound(from);
    if (next != ranges_.begin() && std::prev(next)->second >= from) --next;
    double low = from;
    double high = to;
    while (next != ranges_.end() && next->first <= to) {
      if (next->first > at) free.push_back({at, next->first});
      at = std::max(at, next->second);
      low = std::min(low, next->first);
      high = std::max(high, next->second);
      next = ranges_.erase(next);
    }
    if (at < to) free.push_back({at, to});
    ranges_.emplace(low, high);
    return free;
  }

 private:
  std::map<double, double> ranges_;  // from -> to
};

// One line of a group: the stroke that opened it, and what its strokes have claimed along it.
struct Line {
  StrokeLine line;
  CoveredRanges covered;
};

class CoincidentRemoval {
 public:
  CoincidentRemoval(const std::vector<Stroke>& ordered, double tolerance)
      : ordered_(ordered), tolerance_(tolerance) {}

  std::vector<Stroke> Run() {
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < ordered_.size(); ++i) {
      if (Length(ordered_[i]) > WithRoundingSlack(ordered_[i], tolerance_)) {
        lines.push_back(i);
      } else {
        dots_.push_back(i);
      }
    }
    KeepDistinctDots();
    for (const auto& group : DirectionGroups(lines)) {
      for (const auto& sameLine : OffsetGroups(group)) RemoveAlongLines(sameLine);
    }
    return std::move(kept_);
  }

 private:
  static double Length(const Stroke& stroke) { return std::hypot(stroke.b.x - stroke.a.x, stroke.b.y - stroke.a.y); }

  // A stroke no longer than the tolerance has no direction to speak of: it stays unless the same
  // dot came earlier.
  void KeepDistinctDots() {
    std::sort(dots_.begin(), dots_.end(), [&](std::size_t x, std::size_t y) {
      const Stroke& s = ordered_[x];
      const Stroke& t = ordered_[y];
      return std::tie(s.layer, s.a.x, s.a.y, s.b.x, s.b.y, x) < std::tie(t.layer, t.a.x, t.a.y, t.b.x, t.b.y, y);
    });
    for (std::size_t k = 0; k < dots_.size(); ++k) {
      const Stroke& dot = ordered_[dots_[k]];
      const bool repeated = k > 0 && ordered_[dots_[k - 1]].layer == dot.layer && ordered_[dots_[k - 1]].a == dot.a &&
                            ordered_[dots_[k - 1]].b == dot.b;
      if (!repeated) kept_.push_back(dot);
    }
  }

  // Strokes of one layer whose directions follow each other within kSameDirection, the angles
  // taken round the half circle (a direction just past vertical meets one just before it).
  std::vector<std::vector<std::size_t>> DirectionGroups(const std::vector<std::size_t>& lines) const {
    struct Entry {
      std::uint8_t layer;
      double angle;
      std::size_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(lines.size());
    for (const std::size_t i : lines) entries.push_back({ordered_[i].layer, DirectionAngle(ordered_[i]), i});
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
      return std::tie(x.layer, x.angle, x.index) < std::tie(y.layer, y.angle, y.index);
    });
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t first = 0; first < entries.size();) {
      std::size_t last = first + 1;
      while (last < entries.size() && entries[last].layer == entries[first].layer) ++last;
      // One layer's entries, round the half circle: the first group starts after a gap wider
      // than kSameDirection, so that no group straddles the ends of the angle range.
      const std::size_t count = last - first;
      const auto angleAt = [&](std::size_t k) {
        return entries[first + k % count].angle + (k >= count ? std::numbers::pi : 0.0);
      };
      std::size_t start = 0;
      for (std::size_t k = 0; k < count; ++k) {
        const double before = k == 0 ? angleAt(count - 1) - std::numbers::pi : angleAt(k - 1);
        if (angleAt(k) - before > kSameDirection) {
          start = k;
          break;
        }
      }
      for (std::size_t k = 0; k < count; ++k) {
        if (k == 0 || angleAt(start + k) - angleAt(start + k - 1) > kSameDirection) groups.emplace_back();
        groups.back().push_back(entries[first + (start + k) % count].index);
      }
      first = last;
    }
    return groups;
  }

  // The strokes of a direction group split where their offsets from a common line, measured
  // across the group's first direction, leave a gap wider than the tolerance.
  std::vector<std::vector<std::size_t>> OffsetGroups(const std::vector<std::size_t>& group) const {
    const StrokeLine reference(ordered_[group.front()]);
    std::vector<std::pair<double, std::size_t>> offsets;
    offsets.reserve(group.size());
    for (const std::size_t i : group) {
      const Stroke& stroke = ordered_[i];
      offsets.emplace_back(reference.DistanceOf({(stroke.a.x + stroke.b.x) / 2.0, (stroke.a.y + stroke.b.y) / 2.0}), i);
    }
    std::sort(offsets.begin(), offsets.end());
    std::vector<std::vector<std::size_t>> lines;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
      const double gap = k == 0 ? HUGE_VAL : offsets[k].first - offsets[k - 1].first;
      const double slack = std::max(WithRoundingSlack(ordered_[offsets[k].second], tolerance_),
                                    k == 0 ? 0.0 : WithRoundingSlack(ordered_[offsets[k - 1].second], tolerance_));
      if (gap > slack) lines.emplace_back();
      lines.back().push_back(offsets[k].second);
    }
    return lines;
  }

  // Strokes in the clean-up order: each joins the first line, of those its betters opened, that
  // it lies on within the tolerance (both ends), or opens its own; along that line it keeps what
  // is still free.
  void RemoveAlongLines(std::vector<std::size_t> strokes) {
    std::sort(strokes.begin(), strokes.end());
    std::vector<Line> lines;
    for (const std::size_t i : strokes) {
      const Stroke& stroke = ordered_[i];
      const double slack = WithRoundingSlack(stroke, tolerance_);
      Line* on = nullptr;
      for (Line& line : lines) {
        if (std::fabs(line.line.DistanceOf(stroke.a)) <= slack && std::fabs(line.line.DistanceOf(stroke.b)) <= slack) {
          on = &line;
          break;
        }
      }
      if (on == nullptr) on = &lines.emplace_back(Line{StrokeLine(stroke), {}});
      const double ta = on->line.ParameterOf(stroke.a);
      const double tb = on->line.ParameterOf(stroke.b);
      const std::vector<Interval> free = on->covered.Claim(std::min(ta, tb), std::max(ta, tb));
      if (free.size() == 1 && free.front().from == std::min(ta, tb) && free.front().to == std::max(ta, tb)) {
        kept_.push_back(stroke);
        continue;
      }
      // A kept piece runs along the stroke itself, so it never moves onto the line it shares.
      const auto pointAt = [&](double t) {
        const double s = (t - ta) / (tb - ta);
        return Point2{stroke.a.x + s * (stroke.b.x - stroke.a.x), stroke.a.y + s * (stroke.b.y - stroke.a.y)};
      };
      for (const Interval& piece : free) {
        if (piece.to - piece.from <= slack) continue;
        Stroke part = stroke;
        part.a = pointAt(piece.from);
        part.b = pointAt(piece.to);
        kept_.push_back(part);
      }
    }
  }

  const std::vector<Stroke>& ordered_;
  double tolerance_;
  std::vector<std::size_t> dots_;
  std::vector<Stroke> kept_;
};

}  // namespace

void RemoveCoincidentStrokes(Sheet& sheet, double tolerance) {
  tolerance = CleanTolerance(tolerance);
  CleanupSet set = PrepareCleanup(std::move(sheet.strokes));
  FinishCleanup(sheet, CoincidentRemoval(set.ordered, tolerance).Run(), set.untouched);
}

}  // namespace wb::draft

// Stroke lines, clean-up order and the stroke grid.
#include "workbench/draft/stroke_lines.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace wb::draft {

namespace {

bool Finite(const Stroke& stroke) {
  return std::isfinite(stroke.a.x) && std::isfinite(stroke.a.y) && std::isfinite(stroke.b.x) && std::isfinite(stroke.b.y);
}

double Length(const Stroke& stroke) { return std::hypot(stroke.b.x - stroke.a.x, stroke.b.y - stroke.a.y); }

// Cut strokes before edges, and what is seen before what faces hide: a hidden stroke lying on a
// seen one gives way to it.
int KindRank(StrokeKind kind) {
  if (kind == StrokeKind::Cut) return 0;
  return kind == StrokeKind::Hidden ? 2 : 1;
}

auto Coordinates(const Stroke& stroke) { return std::tie(stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y); }

Stroke LowerEndFirst(Stroke stroke) {
  // Puts the end that is smaller by x, then y, first: a stroke from (3,1) to (2,5) becomes (2,5)
  // to (3,1), so a stroke and its reversal compare equal.
  if (std::tie(stroke.b.x, stroke.b.y) < std::tie(stroke.a.x, stroke.a.y)) std::swap(stroke.a, stroke.b);
  return stroke;
}

}  // namespace

StrokeLine::StrokeLine(const Stroke& stroke) : origin(stroke.a), length(Length(stroke)) {
  // A zero-length stroke gets the direction (1,0), so ParameterOf and DistanceOf still work
  // without dividing by zero.
  direction = length > 0.0 ? Point2{(stroke.b.x - stroke.a.x) / length, (stroke.b.y - stroke.a.y) / length}
                           : Point2{1.0, 0.0};
}

// Signed position of the point's foot along the unit direction: with origin (0,0), direction (1,0)
// and point (3,4), this gives 3.
double StrokeLine::ParameterOf(Point2 point) const {
  return (point.x - origin.x) * direction.x + (point.y - origin.y) * direction.y;
}

// Signed distance from the line, positive to the left of the direction: the same point gives 4,
// and (3,-4) gives -4.
double StrokeLine::DistanceOf(Point2 point) const {
  return direction.x * (point.y - origin.y) - direction.y * (point.x - origin.x);
}

Point2 StrokeLine::At(double t) const { return {origin.x + t * direction.x, origin.y + t * direction.y}; }

// NaN, infinities and negative values all become 0.
double CleanTolerance(double tolerance) { return std::isfinite(tolerance) && tolerance > 0.0 ? tolerance : 0.0; }

double WithRoundingSlack(const Stroke& stroke, double tolerance) {
  constexpr double kRounding = 1e-12;
  // The slack grows with the largest coordinate magnitude, never below 1: a stroke reaching 1e6
  // gets 1e-6 added, covering rounding that scales with coordinate size.
  return tolerance + kRounding * std::max({1.0, std::fabs(stroke.a.x), std::fabs(stroke.a.y), std::fabs(stroke.b.x),
                                           std::fabs(stroke.b.y)});
}

CleanupSet PrepareCleanup(std::vector<Stroke> strokes) {
  CleanupSet set;
  for (const Stroke& stroke : strokes) {
    // Preserved strokes go to `untouched` with their ends reordered but otherwise as given;
    // non-finite strokes go nowhere.
    if (!Finite(stroke)) continue;
    (stroke.kind == StrokeKind::Preserved ? set.untouched : set.ordered).push_back(LowerEndFirst(stroke));
  }
  // This order decides which stroke wins: lower kind rank, then longer, then coordinates, then
  // layer and colour, so ties break alike on every run.
  std::sort(set.ordered.begin(), set.ordered.end(), [](const Stroke& x, const Stroke& y) {
    const double lengthX = Length(x);
    const double lengthY = Length(y);
    if (KindRank(x.kind) != KindRank(y.kind)) return KindRank(x.kind) < KindRank(y.kind);
    if (lengthX != lengthY) return lengthX > lengthY;
    if (Coordinates(x) != Coordinates(y)) return Coordinates(x) < Coordinates(y);
    return std::tie(x.layer, x.color) < std::tie(y.layer, y.color);
  });
  return set;
}

BoxGrid StrokeGrid(const std::vector<Stroke>& strokes, double tolerance) {
  std::vector<Box2> boxes;
  boxes.reserve(strokes.size());
  for (const Stroke& stroke : strokes) {
    // Boxes are widened by the tolerance on each side, so strokes up to twice the tolerance apart
    // get overlapping boxes.
    boxes.push_back({{std::min(stroke.a.x, stroke.b.x) - tolerance, std::min(stroke.a.y, stroke.b.y) - tolerance},
                     {std::max(stroke.a.x, stroke.b.x) + tolerance, std::max(stroke.a.y, stroke.b.y) + tolerance}});
  }
  return BoxGrid(boxes);
}

void FinishCleanup(Sheet& sheet, std::vector<Stroke> cleaned, const std::vector<Stroke>& untouched) {
  cleaned.insert(cleaned.end(), untouched.begin(), untouched.end());
  // Every stroke, untouched ones included, is put lower end first again before the final sort.
  for (Stroke& stroke : cleaned) stroke = LowerEndFirst(stroke);
  // The final order is layer, colour, kind, then coordinates, not the rank-and-length order used
  // while cleaning.
  std::sort(cleaned.begin(), cleaned.end(), [](const Stroke& x, const Stroke& y) {
    return std::tie(x.layer, x.color, x.kind, x.a.x, x.a.y, x.b.x, x.b.y) <
           std::tie(y.layer, y.color, y.kind, y.a.x, y.a.y, y.b.x, y.b.y);
  });
  sheet.strokes = std::move(cleaned);
}

}  // namespace wb::draft

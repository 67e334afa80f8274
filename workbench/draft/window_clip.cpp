// Liang-Barsky clipping of strokes against the window box.
#include "workbench/draft/window_clip.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wb::draft {

namespace {

bool Finite(Point2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

bool Inside(const Box2& box, Point2 point) {
  return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

// Narrows [low, high] by one boundary: the part where p * t <= q.
bool ClipBy(double p, double q, double& low, double& high) {
  if (p == 0.0) return q >= 0.0;
  const double t = q / p;
  if (p < 0.0) {
    low = std::max(low, t);
  } else {
    high = std::min(high, t);
  }
  return low <= high;
}

std::optional<Stroke> Clip(Stroke stroke, const Box2& box) {
  if (!Finite(stroke.a) || !Finite(stroke.b)) return std::nullopt;
  const double dx = stroke.b.x - stroke.a.x;
  const double dy = stroke.b.y - stroke.a.y;
  double low = 0.0;
  double high = 1.0;
  if (!ClipBy(-dx, stroke.a.x - box.min.x, low, high) || !ClipBy(dx, box.max.x - stroke.a.x, low, high) ||
      !ClipBy(-dy, stroke.a.y - box.min.y, low, high) || !ClipBy(dy, box.max.y - stroke.a.y, low, high)) {
    return std::nullopt;
  }
  // A stroke that only touches the window leaves a point, not a stroke.
  if (low == high && (dx != 0.0 || dy != 0.0)) return std::nullopt;
  const Point2 start = stroke.a;
  // Ends that were inside stay exactly as they were.
  if (low > 0.0) stroke.a = {start.x + low * dx, start.y + low * dy};
  if (high < 1.0) stroke.b = {start.x + high * dx, start.y + high * dy};
  return stroke;
}

// Sutherland-Hodgman against one side of the box: keeps where coordinate `axis` of a point is
// on the kept side of `limit`. Cutting each loop alone keeps the even-odd region right, since
// the window is convex.
std::vector<Point2> ClipLoop(const std::vector<Point2>& loop, bool alongX, double limit, bool keepBelow) {
  const auto value = [&](Point2 p) { return alongX ? p.x : p.y; };
  const auto inside = [&](Point2 p) { return keepBelow ? value(p) <= limit : value(p) >= limit; };
  std::vector<Point2> kept;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Point2 from = loop[i];
    const Point2 to = loop[(i + 1) % loop.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) != inside(to)) {
      const double t = (limit - value(from)) / (value(to) - value(from));
      kept.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
    }
  }
  return kept;
}

std::optional<Fill> Clip(Fill fill, const Box2& box) {
  std::vector<std::vector<Point2>> loops;
  for (std::vector<Point2> loop : fill.loops) {
    if (!std::all_of(loop.begin(), loop.end(), Finite)) continue;
    loop = ClipLoop(loop, true, box.min.x, false);
    loop = ClipLoop(loop, true, box.max.x, true);
    loop = ClipLoop(loop, false, box.min.y, false);
    loop = ClipLoop(loop, false, box.max.y, true);
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  if (loops.empty()) return std::nullopt;
  fill.loops = std::move(loops);
  return fill;
}

}  // namespace

void ClipToWindow(Sheet& sheet, const Box2& window) {
  if (!Finite(window.min) || !Finite(window.max)) return;
  const Box2 box{{std::min(window.min.x, window.max.x), std::min(window.min.y, window.max.y)},
                 {std::max(window.min.x, window.max.x), std::max(window.min.y, window.max.y)}};
  std::vector<Stroke> kept;
  for (const Stroke& stroke : sheet.strokes) {
    if (auto clipped = Clip(stroke, box)) kept.push_back(*clipped);
  }
  sheet.strokes = std::move(kept);
  std::vector<Fill> keptFills;
  for (const Fill& fill : sheet.fills) {
    if (auto clipped = Clip(fill, box)) keptFills.push_back(std::move(*clipped));
  }
  sheet.fills = std::move(keptFills);
  std::erase_if(sheet.labels, [&](const Label& label) { return !Finite(label.at) || !Inside(box, label.at); });
}

}  // namespace wb::draft

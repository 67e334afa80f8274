// Ray casting against every triangle, line sampling in the view, and the true lines of convex
// solids and parametric surfaces.
#include "tests/draft/line_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <tuple>

#include "workbench/draft/projection.h"

namespace draft_test {

namespace {

using wb::draft::Point2;
using wb::draft::Projection;

double Distance(Point2 p, Point2 q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Parameter of the point of segment a-b nearest to p, in [0, 1].
double Nearest(Point2 p, Point2 a, Point2 b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  return squared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
}

Point2 At(Point2 a, Point2 b, double u) { return {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)}; }

// Whether p lies within `reach` of the segment a-b; the box test first, as most do not.
bool Near(Point2 p, Point2 a, Point2 b, double reach) {
  if (p.x < std::min(a.x, b.x) - reach || p.x > std::max(a.x, b.x) + reach || p.y < std::min(a.y, b.y) - reach ||
      p.y > std::max(a.y, b.y) + reach) {
    return false;
  }
  return Distance(p, At(a, b, Nearest(p, a, b))) <= reach;
}

// Moller-Trumbore: whether origin + s * direction meets the triangle for s in (low, high).
bool Hits(const std::array<Vec3, 3>& t, Vec3 origin, Vec3 direction, double low, double high) {
  using wb::draft::Cross;
  using wb::draft::Dot;
  const Vec3 e1 = t[1] - t[0];
  const Vec3 e2 = t[2] - t[0];
  const Vec3 p = Cross(direction, e2);
  const double det = Dot(e1, p);
  if (std::fabs(det) < 1e-12) return false;
  const Vec3 s = origin - t[0];
  const Vec3 q = Cross(s, e1);
  const double u = Dot(s, p) / det;
  const double v = Dot(direction, q) / det;
  const double along = Dot(e2, q) / det;
  return u >= 0.0 && v >= 0.0 && u + v <= 1.0 && along > low && along < high;
}

// A line as the view sees it: cut to the part in front of the near plane, and projected.
struct ViewedLine {
  Vec3 a, b;
  Point2 pa, pb;
  double depthA = 1.0, depthB = 1.0;
  double length = 0.0;  // in the view
  // The point of the line that projects a fraction u of the way from pa to pb: in perspective,
  // nearer parts take up more of the view.
  Vec3 At(double u) const {
    const double t = u * depthA / (u * depthA + (1.0 - u) * depthB);
    return wb::draft::Lerp(a, b, t);
  }
};

// Consecutive triangles in a box, so that a ray can pass a whole run at once; the test is
// still against every triangle the ray comes near.
struct Run {
  Vec3 min{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  Vec3 max{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  std::size_t first = 0;
  std::size_t last = 0;
  // Slab test: whether origin + s * direction passes the box for some s in (low, high).
  bool Meets(Vec3 origin, Vec3 direction, double low, double high) const {
    const std::array<double, 3> o{origin.x, origin.y, origin.z};
    const std::array<double, 3> d{direction.x, direction.y, direction.z};
    const std::array<double, 3> lo{min.x, min.y, min.z};
    const std::array<double, 3> hi{max.x, max.y, max.z};
    for (std::size_t i = 0; i < 3; ++i) {
      if (d[i] == 0.0) {
        if (o[i] < lo[i] || o[i] > hi[i]) return false;
        continue;
      }
      double t1 = (lo[i] - o[i]) / d[i];
      double t2 = (hi[i] - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      low = std::max(low, t1);
      high = std::min(high, t2);
    }
    return low <= high;
  }
};
constexpr std::size_t kRunLength = 16;

class Oracle {
 public:
  Oracle(const OracleScene& scene, const wb::draft::GenerateOptions& options)
      : scene_(scene), projection_(options.view) {
    for (const auto& [a, b] : scene.lines) {
      if (auto line = View(a, b)) lines_.push_back(*line);
    }
    for (std::size_t first = 0; first < scene.triangles.size(); first += kRunLength) {
      Run& run = runs_.emplace_back();
      run.first = first;
      run.last = std::min(first + kRunLength, scene.triangles.size());
      for (std::size_t t = run.first; t < run.last; ++t) {
        for (const Vec3& p : scene.triangles[t]) {
          run.min = {std::min(run.min.x, p.x), std::min(run.min.y, p.y), std::min(run.min.z, p.z)};
          run.max = {std::max(run.max.x, p.x), std::max(run.max.y, p.y), std::max(run.max.z, p.z)};
        }
      }
    }
  }

  // +1 visible, -1 hidden, 0 near a change of visibility.
  int Visibility(const ViewedLine& line, double u) const {
    const double spread = scene_.unsure / line.length;
    const bool seen = Visible(line.At(u));
    if (Visible(line.At(std::max(u - spread, 0.0))) != seen || Visible(line.At(std::min(u + spread, 1.0))) != seen) return 0;
    return seen ? 1 : -1;
  }

  OracleFigures Check(const std::vector<wb::draft::Stroke>& strokes) const {
    OracleFigures figures;
    for (const ViewedLine& line : lines_) {
      ForEachSample(line.pa, line.pb, [&](double u, double weight) {
        if (Visibility(line, u) != 1) return;
        figures.visible += weight;
        const Point2 p = At(line.pa, line.pb, u);
        const bool drawn = std::any_of(strokes.begin(), strokes.end(), [&](const wb::draft::Stroke& s) {
          return Near(p, s.a, s.b, scene_.match);
        });
        if (!drawn) figures.visibleMissed += weight;
      });
    }
    for (const wb::draft::Stroke& stroke : strokes) {
      ForEachSample(stroke.a, stroke.b, [&](double u, double weight) {
        figures.drawn += weight;
        const Point2 p = At(stroke.a, stroke.b, u);
        bool matched = false;
        bool unsure = false;
        for (const ViewedLine& line : lines_) {
          if (!Near(p, line.pa, line.pb, scene_.match)) continue;
          const double v = Nearest(p, line.pa, line.pb);
          matched = true;
          const int visibility = Visibility(line, v);
          if (visibility == 1) return;
          unsure = unsure || visibility == 0;
        }
        if (!matched) figures.spurious += weight;
        if (matched && !unsure) figures.hiddenDrawn += weight;
      });
    }
    return figures;
  }

 private:
  std::optional<ViewedLine> View(Vec3 a, Vec3 b) const {
    ViewedLine line;
    line.a = a;
    line.b = b;
    if (projection_.Perspective()) {
      // Only what lies in front of the near plane is drawn.
      const double nearDepth = projection_.NearDepth();
      const double da = projection_.Depth(a) - nearDepth;
      const double db = projection_.Depth(b) - nearDepth;
      if (da <= 0.0 && db <= 0.0) return std::nullopt;
      if (da < 0.0) line.a = wb::draft::Lerp(a, b, da / (da - db));
      if (db < 0.0) line.b = wb::draft::Lerp(a, b, da / (da - db));
      line.depthA = projection_.Depth(line.a);
      line.depthB = projection_.Depth(line.b);
    }
    line.pa = projection_.Project(line.a);
    line.pb = projection_.Project(line.b);
    line.length = Distance(line.pa, line.pb);
    if (!(line.length > 1e-9)) return std::nullopt;
    return line;
  }

  bool Visible(Vec3 point) const {
    const double low = 1e-6 * (1.0 + wb::draft::MaxAbs(point));
    Vec3 direction = projection_.Forward() * -1.0;
    double high = HUGE_VAL;
    if (projection_.Perspective()) {
      direction = projection_.Eye() - point;
      high = wb::draft::Length(direction);
      direction = direction * (1.0 / high);
    }
    for (const Run& run : runs_) {
      if (!run.Meets(point, direction, low, high)) continue;
      for (std::size_t t = run.first; t < run.last; ++t) {
        if (Hits(scene_.triangles[t], point, direction, low, high)) return false;
      }
    }
    return true;
  }

  // Calls visit(u, length) for the middles of pieces of about the scene's step.
  template <typename Visit>
  void ForEachSample(Point2 a, Point2 b, Visit visit) const {
    const double length = Distance(a, b);
    const int count = std::max(1, static_cast<int>(std::ceil(length / scene_.step)));
    for (int k = 0; k < count; ++k) visit((k + 0.5) / count, length / count);
  }

  const OracleScene& scene_;
  Projection projection_;
  std::vector<ViewedLine> lines_;
  std::vector<Run> runs_;
};

Vec3 FaceNormal(const std::vector<Vec3>& face) {
  return wb::draft::Cross(face[1] - face[0], face[2] - face[0]);
}

// Narrows [from, to] to where point + s * direction lies inside the convex face (in its plane).
bool ClipToFace(const std::vector<Vec3>& face, Vec3 point, Vec3 direction, double& from, double& to) {
  using wb::draft::Dot;
  const Vec3 normal = FaceNormal(face);
  for (std::size_t i = 0; i < face.size(); ++i) {
    const Vec3 inward = wb::draft::Cross(normal, face[(i + 1) % face.size()] - face[i]);
    const double value = Dot(inward, point - face[i]);
    const double slope = Dot(inward, direction);
    if (std::fabs(slope) < 1e-12) {
      if (value < -1e-9 * wb::draft::Length(inward)) return false;
    } else if (slope > 0.0) {
      from = std::max(from, -value / slope);
    } else {
      to = std::min(to, -value / slope);
    }
  }
  return from < to;
}

}  // namespace

void OracleScene::AddSolid(const wb::draft::SolidMesh& mesh) {
  for (const auto& t : mesh.triangles) {
    triangles.push_back({wb::draft::Widen(mesh.vertices[t[0]]), wb::draft::Widen(mesh.vertices[t[1]]),
                         wb::draft::Widen(mesh.vertices[t[2]])});
  }
}

std::string OracleFigures::Describe() const {
  char text[200];
  std::snprintf(text, sizeof text, "drawn %.3f, hidden drawn %.4f, spurious %.4f; visible %.3f, visible missed %.4f",
                drawn, hiddenDrawn, spurious, visible, visibleMissed);
  return text;
}

OracleFigures CheckByRayCasting(const OracleScene& scene, const wb::draft::GenerateOptions& options,
                                const std::vector<wb::draft::Stroke>& strokes) {
  return Oracle(scene, options).Check(strokes);
}

ConvexSolid BoxFaces(const wb::draft::SolidMesh& box) {
  // Corner i of a box takes the far side of its first, second and third axis where bit 0, 1 and
  // 2 of i are set (see MakeBox).
  const auto corner = [&](int i) { return wb::draft::Widen(box.vertices[static_cast<std::size_t>(i)]); };
  ConvexSolid faces;
  for (const auto& loop : {std::array{0, 2, 3, 1}, std::array{4, 5, 7, 6}, std::array{0, 1, 5, 4},
                           std::array{2, 6, 7, 3}, std::array{0, 4, 6, 2}, std::array{1, 3, 7, 5}}) {
    faces.push_back({corner(loop[0]), corner(loop[1]), corner(loop[2]), corner(loop[3])});
  }
  return faces;
}

void AddMeetingLines(const std::vector<ConvexSolid>& solids, OracleScene& scene) {
  using wb::draft::Cross;
  using wb::draft::Dot;
  for (std::size_t i = 0; i < solids.size(); ++i) {
    // The solid's own edges, each once.
    for (std::size_t f = 0; f < solids[i].size(); ++f) {
      const auto& face = solids[i][f];
      for (std::size_t k = 0; k < face.size(); ++k) {
        const Vec3 a = face[k];
        const Vec3 b = face[(k + 1) % face.size()];
        if (std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z)) scene.lines.push_back({a, b});
      }
    }
    for (std::size_t j = i + 1; j < solids.size(); ++j) {
      for (const auto& p : solids[i]) {
        for (const auto& q : solids[j]) {
          const Vec3 np = FaceNormal(p);
          const Vec3 nq = FaceNormal(q);
          const Vec3 direction = Cross(np, nq);
          const double squared = Dot(direction, direction);
          if (squared < 1e-12 * Dot(np, np) * Dot(nq, nq)) continue;
          // The point of both planes nearest the origin.
          const Vec3 point = (Cross(nq, direction) * Dot(np, p[0]) + Cross(direction, np) * Dot(nq, q[0])) * (1.0 / squared);
          double from = -HUGE_VAL;
          double to = HUGE_VAL;
          if (ClipToFace(p, point, direction, from, to) && ClipToFace(q, point, direction, from, to)) {
            scene.lines.push_back({point + direction * from, point + direction * to});
          }
        }
      }
    }
  }
}

void AddOutline(const Surface& surface, const wb::draft::GenerateOptions& options, OracleScene& scene) {
  const Projection projection(options.view);
  // Marching squares over a fine grid of (u, v): where the facing changes sign along a grid
  // side, the outline crosses it; the crossings of one cell are joined in pairs.
  constexpr int kAlong = 360;
  constexpr int kAcross = 180;
  const auto u = [](int i) { return 2.0 * std::numbers::pi * i / kAlong; };
  const auto v = [&](int k) { return surface.vFrom + (surface.vTo - surface.vFrom) * k / kAcross; };
  std::vector<double> facing(static_cast<std::size_t>((kAlong + 1) * (kAcross + 1)));
  const auto at = [&](int i, int k) -> double& { return facing[static_cast<std::size_t>(i * (kAcross + 1) + k)]; };
  for (int i = 0; i <= kAlong; ++i) {
    for (int k = 0; k <= kAcross; ++k) {
      const Vec3 sight = projection.Perspective() ? surface.point(u(i), v(k)) - projection.Eye() : projection.Forward();
      at(i, k) = wb::draft::Dot(surface.normal(u(i), v(k)), sight);
    }
  }
  for (int i = 0; i < kAlong; ++i) {
    for (int k = 0; k < kAcross; ++k) {
      const std::array<std::pair<int, int>, 4> corners{{{i, k}, {i + 1, k}, {i + 1, k + 1}, {i, k + 1}}};
      std::vector<Vec3> crossings;
      for (std::size_t c = 0; c < 4; ++c) {
        const auto [i1, k1] = corners[c];
        const auto [i2, k2] = corners[(c + 1) % 4];
        const double f1 = at(i1, k1);
        const double f2 = at(i2, k2);
        if ((f1 < 0.0) == (f2 < 0.0)) continue;
        const double s = f1 / (f1 - f2);
        crossings.push_back(surface.point(u(i1) + s * (u(i2) - u(i1)), v(k1) + s * (v(k2) - v(k1))));
      }
      for (std::size_t c = 0; c + 1 < crossings.size(); c += 2) scene.lines.push_back({crossings[c], crossings[c + 1]});
    }
  }
}

}  // namespace draft_test

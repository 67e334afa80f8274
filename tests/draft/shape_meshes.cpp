// Sphere, torus and turned box meshes, and the scenes made of them.
#include "tests/draft/shape_meshes.h"

#include <cmath>
#include <numbers>
#include <random>

namespace draft_test {

namespace {

using wb::draft::Vec3;

// Mesh vertices are stored in single precision, so every generated point passes through this cast
// and keeps only float precision.
host::Point3f Narrow(Vec3 p) { return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)}; }

// Triangles of the quad a, b, c, d (counter-clockwise seen from outside).
void AddQuad(wb::draft::SolidMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Splitting along the diagonal a–c keeps both triangles in the quad's own winding, so the
  // outward side stays the same.
  mesh.triangles.push_back({a, b, c});
  mesh.triangles.push_back({a, c, d});
}

// Scales v to unit length by multiplying each component by the reciprocal of its length.
Vec3 Normalized(Vec3 v) { return v * (1.0 / wb::draft::Length(v)); }

}  // namespace

// Vertex 0 is the +z pole, then rings - 1 rings of `around` vertices each, then the -z pole. For
// example, around 8 and rings 4 give 1 + 3 * 8 + 1 = 26 vertices, and per segment 1 top triangle,
// 2 quads and 1 bottom triangle, so 48 triangles.
wb::draft::SolidMesh MakeSphere(Vec3 center, double radius, int around, int rings) {
  using std::numbers::pi;
  wb::draft::SolidMesh mesh;
  const auto n = static_cast<std::uint32_t>(around);
  mesh.vertices.push_back(Narrow(center + Vec3{0, 0, radius}));
  for (int ring = 1; ring < rings; ++ring) {
    // The polar angle is measured from +z. Rings 0 and `rings` would be the poles, which are added
    // as single vertices instead.
    const double polar = pi * ring / rings;
    for (int i = 0; i < around; ++i) {
      const double azimuth = 2.0 * pi * i / around;
      mesh.vertices.push_back(Narrow(center + Vec3{std::sin(polar) * std::cos(azimuth),
                                                   std::sin(polar) * std::sin(azimuth), std::cos(polar)} * radius));
    }
  }
  mesh.vertices.push_back(Narrow(center - Vec3{0, 0, radius}));
  const auto bottom = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
  // Maps a 1-based ring and a segment to its vertex index. The `i % n` wraps segment n back to 0,
  // so the last quad of each ring closes the seam.
  const auto at = [&](int ring, std::uint32_t i) { return 1 + static_cast<std::uint32_t>(ring - 1) * n + i % n; };
  for (std::uint32_t i = 0; i < n; ++i) {
    mesh.triangles.push_back({0, at(1, i), at(1, i + 1)});
    for (int ring = 1; ring + 1 < rings; ++ring) AddQuad(mesh, at(ring, i), at(ring + 1, i), at(ring + 1, i + 1), at(ring, i + 1));
    // Seen from below, the azimuth runs clockwise, so the bottom fan lists i + 1 before i to stay
    // counter-clockwise from outside.
    mesh.triangles.push_back({bottom, at(rings - 1, i + 1), at(rings - 1, i)});
  }
  return mesh;
}

// Has no poles and wraps in both directions: around * across vertices and twice as many triangles.
// With across = around / 2, as SphereBeforeTorus uses, that is about around² triangles.
wb::draft::SolidMesh MakeTorus(Vec3 center, double ringRadius, double tubeRadius, int around, int across) {
  using std::numbers::pi;
  wb::draft::SolidMesh mesh;
  for (int i = 0; i < around; ++i) {
    const double u = 2.0 * pi * i / around;
    for (int j = 0; j < across; ++j) {
      const double v = 2.0 * pi * j / across;
      // The distance from the z axis of the tube point at angle v; it lies between ringRadius -
      // tubeRadius and ringRadius + tubeRadius.
      const double reach = ringRadius + tubeRadius * std::cos(v);
      mesh.vertices.push_back(Narrow(center + Vec3{reach * std::cos(u), reach * std::sin(u), tubeRadius * std::sin(v)}));
    }
  }
  const auto at = [&](int i, int j) {
    // Both indices wrap, so quads in the last row and column reuse the first ones and the surface
    // closes.
    return static_cast<std::uint32_t>((i % around) * across + j % across);
  };
  for (int i = 0; i < around; ++i) {
    for (int j = 0; j < across; ++j) AddQuad(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  }
  return mesh;
}

wb::draft::SolidMesh MakeTurnedBox(Vec3 center, Vec3 size, const std::array<Vec3, 3>& axes) {
  wb::draft::SolidMesh mesh = wb::draft::MakeBox({-0.5F, -0.5F, -0.5F}, {1.0F, 1.0F, 1.0F});
  for (host::Point3f& p : mesh.vertices) {
    // Each vertex of the unit box is scaled per axis by `size`, turned into the frame `axes`, and
    // moved to `center`.
    p = Narrow(center + axes[0] * (p.x * size.x) + axes[1] * (p.y * size.y) + axes[2] * (p.z * size.z));
  }
  // A left-handed frame would turn the faces inwards.
  if (wb::draft::Dot(wb::draft::Cross(axes[0], axes[1]), axes[2]) < 0.0) {
    // Swapping two corners reverses each triangle's winding, which restores the outward
    // orientation.
    for (auto& triangle : mesh.triangles) std::swap(triangle[1], triangle[2]);
  }
  return mesh;
}

wb::Entity& AddSolid(wb::Drawing& drawing, const wb::draft::SolidMesh& mesh) {
  wb::Entity& entity = drawing.Add(host::kTypeSolid);
  // Only the colour byte is set here; the rest of the header is left as Drawing::Add made it.
  entity.header.bytes[host::kHeaderColor] = 1;
  wb::draft::WriteSolidMesh(entity, mesh);
  return entity;
}

std::vector<wb::draft::SolidMesh> TurnedBoxMeshes(int count, double extent, std::uint32_t seed) {
  // All values come from this one generator in a fixed order, so the same seed gives the same
  // boxes. Braced initialisers evaluate left to right, which fixes the order of the draws.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> gauss;
  std::vector<wb::draft::SolidMesh> boxes;
  for (int i = 0; i < count; ++i) {
    const Vec3 center{unit(random) * extent, unit(random) * extent, unit(random) * extent};
    // Each side is 4 + 8 * [0, 1), so it lies from 4 up to, but not including, 12.
    const Vec3 size{4.0 + 8.0 * unit(random), 4.0 + 8.0 * unit(random), 4.0 + 8.0 * unit(random)};
    // Two random directions made orthonormal give a uniformly turned frame.
    const Vec3 x = Normalized({gauss(random), gauss(random), gauss(random)});
    const Vec3 w{gauss(random), gauss(random), gauss(random)};
    // Removing w's component along x leaves a unit y perpendicular to x. Cross(x, y) then
    // completes a right-handed frame, so MakeTurnedBox never takes its flipping branch here.
    const Vec3 y = Normalized(w - x * wb::draft::Dot(w, x));
    boxes.push_back(MakeTurnedBox(center, size, {x, y, wb::draft::Cross(x, y)}));
  }
  return boxes;
}

wb::Drawing TurnedBoxes(int count, double extent, std::uint32_t seed) {
  wb::Drawing drawing;
  for (const wb::draft::SolidMesh& box : TurnedBoxMeshes(count, extent, seed)) AddSolid(drawing, box);
  return drawing;
}

wb::Drawing SphereBeforeTorus(int around) {
  wb::Drawing drawing;
  // The torus and the sphere both use around / 2 for their second count, which keeps the total
  // near 2 * around² triangles.
  AddSolid(drawing, MakeTorus({0, 0, 0}, 10.0, 3.0, around, around / 2));
  AddSolid(drawing, MakeSphere({5.0, -20.0, 4.0}, 6.0, around, around / 2));
  return drawing;
}

}  // namespace draft_test

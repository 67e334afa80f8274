// Gathering, cutting, lighting and ordering the faces of the shown solids.
#include "workbench/host_ui/shaded_faces.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "workbench/draft/half_space.h"
#include "workbench/draft/projection.h"
#include "workbench/draft/solid_mesh.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::ui {
namespace {

using draft::Vec3;
using Placement = std::array<double, 16>;  // row vectors, translation in the last row

// Top-level entities are placed as they stand; only a placed block swaps this for its own
// placement.
constexpr Placement kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Add starts at nesting 0 and follows a placed block only while nesting is below this. Solids at
// nesting 8 are still added, but a placed block found at that depth is skipped along with
// everything inside it.
constexpr int kMaxNesting = 8;  // as deep as the 2D drawing follows placed blocks
constexpr std::uint8_t kForeground = 7;

// The host's palette as the previews draw it (1 red ... 7 black, others grey); black faces
// would hide their own edges, so the foreground is painted as a light grey.
Rgb PaletteColor(std::uint8_t index) {
  switch (index) {
    case 1: return {220, 70, 60};
    case 2: return {212, 176, 0};
    case 3: return {40, 160, 60};
    case 4: return {0, 168, 192};
    case 5: return {60, 90, 220};
    case 6: return {192, 0, 192};
    case kForeground: return {200, 200, 200};
    default: return {150, 150, 150};
  }
}

// Moves `from` the given share of the way to `to` and rounds. For example, from 60 to 255 with
// share 0.45 gives 60 + 195 * 0.45 = 147.75, so 148.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double share) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

// Scales each channel by `light`. AddSolid passes 0.45 to 1.0, so channels stay within 0..255.
Rgb Lit(Rgb base, double light) {
  return {static_cast<std::uint8_t>(std::lround(base.r * light)), static_cast<std::uint8_t>(std::lround(base.g * light)),
          static_cast<std::uint8_t>(std::lround(base.b * light))};
}

// Index 0 takes the foreground's grey. The pale tint ignores the colour, and the rendered tint
// mixes it 35% towards a warm white. Colored, the default, mixes 45% towards white: palette 1
// (220, 70, 60) becomes (236, 153, 148).
Rgb BaseColor(std::uint8_t index, FaceTint tint) {
  const Rgb color = PaletteColor(index == 0 ? kForeground : index);
  switch (tint) {
    case FaceTint::kPale: return {215, 215, 215};
    case FaceTint::kRendered: return {Mix(color.r, 235, 0.35), Mix(color.g, 225, 0.35), Mix(color.b, 210, 0.35)};
    case FaceTint::kColored: break;
  }
  return {Mix(color.r, 255, 0.45), Mix(color.g, 255, 0.45), Mix(color.b, 255, 0.45)};
}

// A zero-length vector comes back unchanged rather than dividing by zero.
Vec3 Normalized(Vec3 v) {
  const double length = draft::Length(v);
  return length > 0.0 ? v * (1.0 / length) : v;
}

// The constructor fixes the cut planes and the light from the options. Collect walks the drawing
// once, gathering lit triangles in faces_, and returns them sorted farthest first.
class FaceCollector {
 public:
  FaceCollector(const Drawing& drawing, const draft::GenerateOptions& options, FaceTint tint)
      : drawing_(drawing), projection_(options.view), tint_(tint) {
    // A cut adds a plane only when SectionCutPlane or PlanCutPlane yields one.
    if (options.section) {
      if (auto cut = draft::SectionCutPlane(*options.section)) planes_.push_back(cut->plane);
    }
    if (options.plan) {
      if (auto cut = draft::PlanCutPlane(*options.plan)) planes_.push_back(cut->plane);
    }
    const Vec3 forward = projection_.Forward();
    // A perspective view also gets a plane across the view direction, NearDepth ahead of the eye,
    // tagged kNearBit.
    if (projection_.Perspective()) {
      planes_.push_back({forward, draft::Dot(forward, projection_.Eye()) + projection_.NearDepth(), draft::kNearBit});
    }
    // Light from behind the viewer's left shoulder and above, so that walls facing the viewer,
    // walls to the side and roofs all differ.
    const Vec3 up{0.0, 0.0, 1.0};
    // When looking straight down or up, forward is parallel to `up`, so the cross product is zero
    // and stays zero. The light is then just towards the viewer and upwards.
    const Vec3 left = Normalized(draft::Cross(up, forward));
    light_ = Normalized(forward * -1.0 + up * 0.8 + left * 0.5);
  }

  std::vector<ShadedFace> Collect() {
    // Indexed by entity handle. Block members are skipped at the top level and are reached only
    // through the placed blocks that use them.
    const std::vector<bool> member = drawing_.BlockMembers();
    for (const Entity& entity : drawing_.slots) {
      if (Shown(entity) && !member[static_cast<std::size_t>(entity.handle)]) Add(entity, kIdentity, 0);
    }
    // Painter's order: larger mean depth first. The stable sort keeps faces of equal depth in the
    // order they were gathered.
    std::stable_sort(faces_.begin(), faces_.end(), [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
    std::vector<ShadedFace> faces;
    faces.reserve(faces_.size());
    for (const Pending& pending : faces_) faces.push_back(pending.face);
    return faces;
  }

 private:
  struct Pending {
    ShadedFace face;
    double depth = 0.0;
  };

  // The layer is looked up by the index held in the entity header's layer byte.
  bool Shown(const Entity& entity) const {
    return entity.Alive() && !entity.Hidden() && drawing_.layers[entity.header.bytes[host::kHeaderLayer]].on;
  }

  // Row vector times matrix: rows 0 to 2 weigh x, y and z, and the last row adds the translation.
  static Vec3 Place(const Placement& m, Vec3 p) {
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
  }

  // With row vectors, inner * outer applies the block's own placement first and then the placement
  // it sits in. A nested block's solids therefore pass through every level from the innermost out.
  static Placement Combine(const double (&inner)[16], const Placement& outer) {
    Placement combined{};
    for (std::size_t r = 0; r < 4; ++r) {
      for (std::size_t c = 0; c < 4; ++c) {
        double sum = 0.0;
        for (std::size_t k = 0; k < 4; ++k) sum += inner[4 * r + k] * outer[4 * k + c];
        combined[4 * r + c] = sum;
      }
    }
    return combined;
  }

  // Only solids and placed blocks give faces. A solid's vertices are placed in double precision
  // and stored back as floats before welding.
  void Add(const Entity& entity, const Placement& placement, int nesting) {
    if (entity.Type() == host::kTypeSolid) {
      std::optional<draft::SolidMesh> mesh = draft::ReadSolidMesh(entity);
      if (!mesh) return;
      for (host::Point3f& point : mesh->vertices) {
        const Vec3 placed = Place(placement, draft::Widen(point));
        point = {static_cast<float>(placed.x), static_cast<float>(placed.y), static_cast<float>(placed.z)};
      }
      AddSolid(draft::Weld(*mesh), entity.header.bytes[host::kHeaderColor]);
    } else if (entity.Type() == host::kTypePlacedBlock && nesting < kMaxNesting) {
      const auto placed = ReadRecord<host::PlacedBlockRecord>(entity);
      const Entity* block = drawing_.Find(placed.block);
      // A reference to a missing entity, or to one that is not a block, adds nothing.
      if (block == nullptr || block->Type() != host::kTypeBlock) return;
      const Placement inner = Combine(placed.placement, placement);
      for (const host::EntityHandle handle : block->members) {
        const Entity* part = drawing_.Find(handle);
        // Each member must itself be shown. A member on a layer that is off stays out even if the
        // placed block is on.
        if (part != nullptr && Shown(*part)) Add(*part, inner, nesting + 1);
      }
    }
  }

  void AddSolid(draft::WeldedMesh mesh, std::uint8_t colorIndex) {
    // Each cut plane clips the output of the one before, so the mesh that remains lies inside
    // every plane.
    for (const draft::ClipPlane& plane : planes_) mesh = draft::ClipMesh(mesh, plane);
    const Rgb base = BaseColor(colorIndex, tint_);
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
      Pending pending;
      double depth = 0.0;
      for (std::size_t k = 0; k < 3; ++k) {
        const Vec3 screen = projection_.ToScreen(mesh.points[mesh.triangles[i][k]]);
        pending.face.corners[k] = {screen.x, screen.y};
        depth += screen.z;
      }
      // A NaN or infinite corner depth makes the sum non-finite, and that triangle is dropped
      // instead of being sorted.
      if (!std::isfinite(depth)) continue;
      // The mean of the three corners' screen z is the sort key.
      pending.depth = depth / 3.0;
      // Both sides are lit alike: a cut opens solids, and their inner sides come into view.
      const double facing = std::fabs(draft::Dot(mesh.normals[i], light_));
      // Brightness runs from 0.45 for a face edge-on to the light up to 1.0 for a face square to
      // it. For example, facing 0.5 gives 0.725.
      pending.face.color = Lit(base, 0.45 + 0.55 * facing);
      faces_.push_back(pending);
    }
  }

  const Drawing& drawing_;
  draft::Projection projection_;
  FaceTint tint_;
  std::vector<draft::ClipPlane> planes_;
  Vec3 light_;
  std::vector<Pending> faces_;
};

}  // namespace

// A fresh collector on each call, so no faces carry over between pictures.
std::vector<ShadedFace> ShadedFaces(const Drawing& drawing, const draft::GenerateOptions& options, FaceTint tint) {
  return FaceCollector(drawing, options, tint).Collect();
}

}  // namespace wb::ui

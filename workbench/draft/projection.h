// The host view as a projection from the drawing onto the view plane.
#pragma once

#include <array>
#include <optional>

#include "shell/host/host_types.h"
#include "workbench/draft/sheet.h"
#include "workbench/draft/vec3.h"

namespace wb::draft {

// The host's view: looking from the eye to the target, world z up; the start of the cut line
// when a section cuts the view.
struct ViewSpec {
  host::Point3f eye{};
  host::Point3f target{};
  bool perspective = false;
  std::optional<host::Point3f> sectionStart{};
};

// View coordinates: x to the right, y up (world z projected, or world y when looking straight
// up or down), in drawing units at the target's distance. An eye that coincides with the target
// gives no direction: the view then looks straight down in parallel projection, the plan view a
// CAD user expects from an unset camera. Coordinates that are not finite count as 0, so a
// damaged view still draws something finite.
//
// Sheet coordinates are view coordinates from an origin that makes drawings of one model meet:
// a parallel view straight down draws in model x and y, so plans of every storey and the site
// plan overlay; a parallel view looking level at a section draws from the start of the cut line
// at height 0, so x is the distance along the cut line and y the height; any other parallel
// view draws from the target, and a perspective from the point it looks at.
class Projection {
 public:
  explicit Projection(const ViewSpec& view);

  bool Perspective() const { return perspective_; }
  Vec3 Eye() const { return eye_; }
  Vec3 Forward() const { return forward_; }
  // Perspective only: nearer points are clipped off before projecting. A thousandth of the
  // eye-target distance keeps the scale of anything drawable bounded.
  double NearDepth() const { return nearDepth_; }

  // Distance in front of the eye along the view direction (negative behind it).
  double Depth(Vec3 point) const { return Dot(point - eye_, forward_); }
  // Sheet coordinates. Points nearer than NearDepth are projected as if they were on it: callers
  // clip first, and a stray point is never projected through infinity.
  Point2 Project(Vec3 point) const;
  // Where the sheet's origin lies in view coordinates (centred on the target): a view window
  // given in view coordinates is this much off in sheet coordinates.
  Point2 SheetOffset() const { return sheetOffset_; }
  // Screen space of hidden-line removal: x and y as Project, z growing with depth. Perspective
  // uses -distance / depth, which keeps straight lines and planes straight and flat.
  Vec3 ToScreen(Vec3 point) const;
  // The screen z of the plane Dot(normal, p) = offset as zx * x + zy * y + z0, for points in
  // front of the eye; nothing when the view sees the plane edge-on.
  std::optional<std::array<double, 3>> ScreenPlane(Vec3 normal, double offset) const;

 private:
  double ClampedDepth(Vec3 point) const;

  Vec3 eye_;
  Vec3 target_;
  Vec3 forward_;
  Vec3 right_;
  Vec3 up_;
  double distance_ = 0.0;  // eye to target
  double nearDepth_ = 0.0;
  bool perspective_ = false;
  Point2 sheetOffset_;
};

}  // namespace wb::draft

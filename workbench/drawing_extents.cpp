// Plan extents over the shown lines and points of a drawing.
#include "workbench/drawing_extents.h"

#include <algorithm>

#include "workbench/draft/projection.h"
#include "workbench/draft/sheet_writer.h"
#include "workbench/finite_values.h"

namespace wb {

namespace {

// The least width or height of a plan extent, in drawing units.
constexpr double kLeastExtent = 1.0;

class Bounds {
 public:
  // Points that are not finite are dropped. The first finite point starts a zero-size box at
  // itself, so the box never holds the default zeros.
  void Add(const host::Point3f& point) {
    if (!IsFinite(point)) return;
    if (!any_) {
      box_ = {point.x, point.y, point.x, point.y};
      any_ = true;
      return;
    }
    box_[0] = std::min(box_[0], static_cast<double>(point.x));
    box_[1] = std::min(box_[1], static_cast<double>(point.y));
    box_[2] = std::max(box_[2], static_cast<double>(point.x));
    box_[3] = std::max(box_[3], static_cast<double>(point.y));
  }

  // Box order is x min, y min, x max, y max, so axis and axis + 2 pair up. A single point (3, 5)
  // becomes x 2.5 to 3.5 and y 4.5 to 5.5.
  std::optional<std::array<double, 4>> Result() const {
    if (!any_) return std::nullopt;
    std::array<double, 4> box = box_;
    for (std::size_t axis = 0; axis < 2; ++axis) {
      if (box[axis + 2] - box[axis] < kLeastExtent) {
        const double middle = (box[axis] + box[axis + 2]) / 2.0;
        box[axis] = middle - kLeastExtent / 2.0;
        box[axis + 2] = middle + kLeastExtent / 2.0;
      }
    }
    return box;
  }

 private:
  std::array<double, 4> box_{};
  bool any_ = false;
};

// The layer byte is at most 255, inside the 256-entry layer table. The Alive test drops tombstones
// before anything else is read.
bool Shown(const Drawing& drawing, const Entity& entity) {
  const std::uint8_t layer = entity.header.bytes[host::kHeaderLayer];
  return entity.Alive() && !entity.Hidden() && drawing.layers[layer].on;
}

}  // namespace

// Only lines (both ends) and points add to the bounds. Any other entity type, blocks included, is
// passed over.
std::optional<std::array<double, 4>> PlanExtents(const Drawing& drawing) {
  Bounds bounds;
  for (const Entity& entity : drawing.slots) {
    if (!Shown(drawing, entity)) continue;
    if (entity.Type() == host::kTypeLine) {
      const auto line = ReadRecord<host::LineRecord>(entity);
      bounds.Add(line.start);
      bounds.Add(line.end);
    } else if (entity.Type() == host::kTypePoint) {
      bounds.Add(ReadRecord<host::PointRecord>(entity).position);
    }
  }
  return bounds.Result();
}

std::optional<std::array<double, 4>> ViewExtents(const Drawing& drawing, const draft::GenerateOptions& view) {
  constexpr double kMarginShare = 0.05;
  const std::optional<draft::Box2> box = draft::SheetExtent(draft::GenerateSheet(drawing, view));
  if (!box) return std::nullopt;
  // The margin is a twentieth of the larger side, and never less than a twentieth of one unit. A
  // 200 by 100 box gets a margin of 10. A zero-size box gets 0.05.
  const double margin = std::max({box->max.x - box->min.x, box->max.y - box->min.y, kLeastExtent}) * kMarginShare;
  // The 2D drawing lies in sheet coordinates; the host's window is centred on the target.
  const draft::Point2 offset = draft::Projection(view.view).SheetOffset();
  return std::array<double, 4>{box->min.x - margin + offset.x, box->min.y - margin + offset.y,
                               box->max.x + margin + offset.x, box->max.y + margin + offset.y};
}

}  // namespace wb

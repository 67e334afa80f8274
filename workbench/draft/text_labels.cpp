// Text entities read and projected.
#include "workbench/draft/text_labels.h"

#include <cmath>
#include <numbers>

namespace wb::draft {

namespace {

// Elements of the text block: height (negative when the width factor is set instead), angle in
// degrees, justification (0 left, 1 centre, 2 right).
constexpr std::size_t kBlockHeight = 0;
constexpr std::size_t kBlockAngle = 2;
constexpr std::size_t kBlockJustification = 6;

float BlockValue(const Attribute* block, std::size_t index) {
  if (block == nullptr || block->floats.size() <= index || !std::isfinite(block->floats[index])) return 0.0F;
  return block->floats[index];
}

HorizontalAlign Mirrored(HorizontalAlign align) {
  if (align == HorizontalAlign::Left) return HorizontalAlign::Right;
  if (align == HorizontalAlign::Right) return HorizontalAlign::Left;
  return align;
}

}  // namespace

std::optional<TextEntity> ReadTextEntity(const Entity& entity, double defaultHeight) {
  const Attribute* block = entity.FindAttribute("tb=");
  const Attribute* value = entity.FindAttribute("t=");
  if (entity.Type() != host::kTypeLine || block == nullptr || value == nullptr || value->type != AttributeType::String ||
      value->text.empty()) {
    return std::nullopt;
  }
  const host::LineRecord line = ReadRecord<host::LineRecord>(entity);
  TextEntity text;
  text.at = Widen(line.start);
  if (!IsFinite(text.at)) return std::nullopt;
  const double height = std::fabs(BlockValue(block, kBlockHeight));
  text.height = height > 0.0 ? height : defaultHeight;
  const double angle = BlockValue(block, kBlockAngle) * std::numbers::pi / 180.0;
  text.along = {std::cos(angle), std::sin(angle), 0.0};
  const long justification = std::lround(BlockValue(block, kBlockJustification));
  text.horizontal = justification == 1 ? HorizontalAlign::Center
                                       : (justification == 2 ? HorizontalAlign::Right : HorizontalAlign::Left);
  text.text = value->text;
  return text;
}

std::optional<Label> ProjectedLabel(const TextEntity& text, const Projection& projection, std::uint8_t layer,
                                    std::uint8_t color) {
  if (projection.Perspective() && projection.Depth(text.at) < projection.NearDepth()) return std::nullopt;
  const Point2 at = projection.Project(text.at);
  // The direction measured over a tenth of the text's height keeps a perspective's foreshortening
  // local to the anchor.
  const double step = 0.1 * text.height;
  const Point2 ahead = projection.Project(text.at + text.along * step);
  const double dx = ahead.x - at.x;
  const double dy = ahead.y - at.y;
  if (!(std::hypot(dx, dy) > 1e-3 * step)) return std::nullopt;
  double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  HorizontalAlign horizontal = text.horizontal;
  VerticalAlign vertical = VerticalAlign::Baseline;
  // Turned half a turn about its anchor, the text keeps to the same side of it: the end it ran
  // to and the side it stood on change places.
  if (angle > 90.0 + 1e-9 || angle < -90.0 - 1e-9) {
    angle += angle > 0.0 ? -180.0 : 180.0;
    horizontal = Mirrored(horizontal);
    vertical = VerticalAlign::Top;
  }
  Label label{at, text.height, angle, text.text, layer, color};
  label.horizontal = horizontal;
  label.vertical = vertical;
  return label;
}

}  // namespace wb::draft

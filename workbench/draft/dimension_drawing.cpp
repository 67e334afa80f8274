// Dimension lines, ticks and values, laid out in the plane the dimension lies in.
#include "workbench/draft/dimension_drawing.h"

#include "workbench/draft/text_labels.h"

namespace wb::draft {

namespace {

// Sizes in text heights: half a tick, an extension line beyond the dimension line, the gap
// between the line and its value.
constexpr double kTickHalf = 0.5;
constexpr double kExtensionReach = 0.8;
constexpr double kValueGap = 0.3;

}  // namespace

void DrawDimension(Vec3 from, Vec3 to, const std::string& text, double textHeight, const Projection& projection,
                   std::uint8_t layer, std::uint8_t color, Sheet& sheet) {
  const double length = Length(to - from);
  if (!IsFinite(from) || !IsFinite(to) || !(length > 0.0)) return;
  const Vec3 along = (to - from) * (1.0 / length);
  // The dimension lies level, across it is level too; a plumb dimension takes x as across.
  Vec3 across = Cross(Vec3{0.0, 0.0, 1.0}, along);
  across = Length(across) > 1e-9 ? across * (1.0 / Length(across)) : Vec3{1.0, 0.0, 0.0};
  const auto add = [&](Vec3 a, Vec3 b) {
    if (projection.Perspective() && (projection.Depth(a) < projection.NearDepth() ||
                                     projection.Depth(b) < projection.NearDepth())) {
      return;
    }
    sheet.strokes.push_back({projection.Project(a), projection.Project(b), layer, color, StrokeKind::Preserved});
  };
  add(from, to);
  const Vec3 tick = (along + across) * (kTickHalf * textHeight / std::sqrt(2.0));
  const Vec3 reach = across * (kExtensionReach * textHeight);
  for (const Vec3 end : {from, to}) {
    add(end - tick, end + tick);
    add(end - reach, end + reach);
  }
  if (text.empty()) return;
  TextEntity value;
  value.at = Lerp(from, to, 0.5) + across * (kValueGap * textHeight);
  value.along = along;
  value.height = textHeight;
  value.horizontal = HorizontalAlign::Center;
  value.text = text;
  if (auto label = ProjectedLabel(value, projection, layer, color)) {
    // Upright or turned, the value stands clear of the line on the side the gap put it.
    label->vertical = label->vertical == VerticalAlign::Top ? VerticalAlign::Top : VerticalAlign::Bottom;
    sheet.labels.push_back(*label);
  }
}

}  // namespace wb::draft

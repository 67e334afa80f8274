// Texts of the drawing as labels of a 2D drawing: a text entity is a line record whose start is
// its anchor, with its text under "t=" and its text block under "tb=" (height, angle,
// justification).
#pragma once

#include <optional>
#include <string>

#include "workbench/draft/projection.h"
#include "workbench/draft/sheet.h"
#include "workbench/drawing.h"

namespace wb::draft {

// What a text entity holds, in its own terms: the anchor, the direction the text runs in
// (from its angle, in the plane of the drawing) and how it hangs from its anchor.
struct TextEntity {
  Vec3 at;
  Vec3 along{1.0, 0.0, 0.0};
  double height = 0.0;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  std::string text;
};

// Nothing when the entity is no text (a line without "tb="), its text is empty or its anchor
// is not finite. A height of 0 or not finite in the block counts as `defaultHeight`.
std::optional<TextEntity> ReadTextEntity(const Entity& entity, double defaultHeight);

// The label the view shows of a text (anchor and direction already placed in the drawing): its
// anchor projected, its angle that of its direction as the view shows it, turned half a turn
// (alignment mirrored) where it would read upside down. Nothing when the view sees the
// direction end-on or the anchor lies behind a perspective eye.
std::optional<Label> ProjectedLabel(const TextEntity& text, const Projection& projection, std::uint8_t layer,
                                    std::uint8_t color);

}  // namespace wb::draft

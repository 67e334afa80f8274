// Checks and encodings every 2D file format needs, kept in one place so that the DXF file and
// its SVG preview always agree on what a sheet contains.
#include "workbench/draft/sheet_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace wb::draft {
namespace {

// NaN and infinities fail isfinite. The bound itself, 1e15, is still accepted.
bool IsCarried(double value) { return std::isfinite(value) && std::fabs(value) <= kMaxSheetCoordinate; }
bool IsCarried(const Point2& point) { return IsCarried(point.x) && IsCarried(point.y); }

[[noreturn]] void Refuse(const char* what, std::size_t index, const char* fault) {
  // The index is counted from 1 in the message, so the sheet's first stroke is reported as "stroke
  // 1".
  throw std::invalid_argument(std::string(what) + ' ' + std::to_string(index + 1) + ' ' + fault);
}

// Wide enough for a typical drafting font; the extent only has to keep texts in the picture.
constexpr double kCharacterWidth = 0.6;

void Include(Box2& box, Point2 point) {
  box.min.x = std::min(box.min.x, point.x);
  box.min.y = std::min(box.min.y, point.y);
  box.max.x = std::max(box.max.x, point.x);
  box.max.y = std::max(box.max.y, point.y);
}

// The text box runs from the alignment origin to origin + (width, height) in the label's own
// frame. Its corners are rotated by the angle about the anchor. Example: a centred label 6 wide
// and 2.5 high at (10, 0) with angle 0 spans x 7 to 13 and y 0 to 2.5.
void IncludeLabel(Box2& box, const Label& label) {
  const double width = EstimatedTextWidth(label);
  const Point2 origin = TextOrigin(label, width);
  // acos(-1) is pi, which converts degrees to radians.
  const double radians = label.angle * std::acos(-1.0) / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  for (const Point2 corner : {Point2{0, 0}, Point2{width, 0}, Point2{width, label.height}, Point2{0, label.height}}) {
    const Point2 p{origin.x + corner.x, origin.y + corner.y};
    Include(box, {label.at.x + p.x * c - p.y * s, label.at.y + p.x * s + p.y * c});
  }
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

double EstimatedTextWidth(const Label& label) {
  // The width counts code points, not bytes: "ABC" at height 2.5 is 0.6 × 2.5 × 3 = 4.5, and a
  // two-byte "é" counts once.
  return kCharacterWidth * label.height * static_cast<double>(DecodeUtf8(label.text).size());
}

Point2 TextOrigin(const Label& label, double width) {
  // Left, Baseline and Bottom all leave their offset at 0.
  Point2 origin;
  if (label.horizontal == HorizontalAlign::Center) origin.x = -0.5 * width;
  if (label.horizontal == HorizontalAlign::Right) origin.x = -width;
  if (label.vertical == VerticalAlign::Middle) origin.y = -0.5 * label.height;
  if (label.vertical == VerticalAlign::Top) origin.y = -label.height;
  return origin;
}

// Checks run strokes, then labels, then fills. The first fault found is thrown, so later faults
// stay unreported.
void CheckSheetValues(const Sheet& sheet) {
  for (std::size_t i = 0; i < sheet.strokes.size(); ++i) {
    if (!IsCarried(sheet.strokes[i].a) || !IsCarried(sheet.strokes[i].b)) {
      Refuse("stroke", i, "has a coordinate that is not a finite number within 1e15");
    }
  }
  for (std::size_t i = 0; i < sheet.labels.size(); ++i) {
    const Label& label = sheet.labels[i];
    if (!IsCarried(label.at) || !IsCarried(label.angle)) {
      Refuse("label", i, "has a position or angle that is not a finite number within 1e15");
    }
    // The negated comparison also rejects a NaN height, and the IsCarried check rejects an
    // infinite one.
    if (!IsCarried(label.height) || !(label.height > 0.0)) Refuse("label", i, "has a height that is not positive");
  }
  for (std::size_t i = 0; i < sheet.fills.size(); ++i) {
    if (sheet.fills[i].loops.empty()) Refuse("fill", i, "has no boundary");
    for (const std::vector<Point2>& loop : sheet.fills[i].loops) {
      if (loop.size() < 3) Refuse("fill", i, "has a boundary of fewer than three points");
      for (const Point2& point : loop) {
        if (!IsCarried(point)) Refuse("fill", i, "has a coordinate that is not a finite number within 1e15");
      }
    }
  }
}

std::array<bool, kSheetLayerCount> UsedLayers(const Sheet& sheet) {
  std::array<bool, kSheetLayerCount> used{};
  // A layer is a uint8_t, so every index falls within the 256 slots.
  for (const Stroke& stroke : sheet.strokes) used[stroke.layer] = true;
  for (const Label& label : sheet.labels) used[label.layer] = true;
  for (const Fill& fill : sheet.fills) used[fill.layer] = true;
  return used;
}

std::string DefaultLayerName(int index) { return "Layer " + std::to_string(index + 1); }

std::string EffectiveLayerName(const Sheet& sheet, int index) {
  const std::string& name = sheet.layerNames[static_cast<std::size_t>(index)];
  return name.empty() ? DefaultLayerName(index) : name;
}

std::optional<Box2> SheetExtent(const Sheet& sheet) {
  std::optional<Box2> box;
  // The box is seeded from the first point met, not from the origin, so a sheet that lies wholly
  // at positive coordinates does not stretch to (0, 0). Include always works on a seeded box.
  const auto start = [&box](Point2 point) {
    if (!box) box = Box2{point, point};
  };
  for (const Stroke& stroke : sheet.strokes) {
    start(stroke.a);
    Include(*box, stroke.a);
    Include(*box, stroke.b);
  }
  for (const Label& label : sheet.labels) {
    start(label.at);
    IncludeLabel(*box, label);
  }
  for (const Fill& fill : sheet.fills) {
    for (const std::vector<Point2>& loop : fill.loops) {
      for (const Point2& point : loop) {
        start(point);
        Include(*box, point);
      }
    }
  }
  return box;
}

std::string FormatNumber(double value) {
  // Fixed notation of a double near 1e-300 runs to a few hundred digits.
  char buffer[400];
  // Without a precision, to_chars gives the shortest round-trip form, and it ignores the locale.
  // Adding 0.0 turns -0.0 into +0.0.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed);
  // This can only happen when the buffer is too short.
  if (result.ec != std::errc()) throw std::invalid_argument("a number cannot be written");
  return std::string(buffer, result.ptr);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  // The lead byte fixes the sequence length and its payload bits. `least` is the smallest value
  // that needs that length, which is how overlong forms are caught.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1, point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, point = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, point = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, point = lead & 0x07u, least = 0x10000;
    }
    // A sequence cut short by the end of the text is invalid.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = IsContinuation(byte);
      point = (point << 6) | (byte & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    valid = valid && point >= least && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
    decoded.push_back(valid ? point : U'\uFFFD');
    // A bad sequence yields one U+FFFD and moves on a single byte, so the next byte is decoded as
    // a lead of its own. "\xC3A" gives U+FFFD, then 'A'. The overlong "\xC0\x80" gives two U+FFFD,
    // because 0x80 alone matches no lead pattern.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return decoded;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  // Out-of-range values and surrogates are replaced first, so the output is always valid UTF-8.
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = U'\uFFFD';
  const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    // Each range's upper bound limits the top bits, so the lead byte needs no mask. U+00E9 becomes
    // C3 A9.
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace wb::draft

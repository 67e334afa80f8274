// A 2D drawing as the 2D pipeline produces it and the writers serialize it: straight strokes,
// filled regions and text labels on layers, in drawing units of the view plane.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wb::draft {

struct Point2 {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const Point2&) const = default;
};

struct Box2 {
  Point2 min;
  Point2 max;
  bool operator==(const Box2&) const = default;
};

// What a stroke or fill shows. The writers put cut and hidden strokes on layers of their own
// beside the model layer ("Walls-CUT", "Walls-HIDDEN") and weigh each kind differently.
enum class StrokeKind : std::uint8_t {
  Edge = 0,       // a model edge seen in the view (beyond any cut)
  Cut = 1,        // where a section or plan cut meets the model
  Preserved = 2,  // an entity carried over unchanged from the drawing, or an annotation
  Hidden = 3,     // a model edge behind a face, drawn dashed when the host asks for them
};

struct Stroke {
  Point2 a;
  Point2 b;
  std::uint8_t layer = 0;  // 0-based host layer index
  std::uint8_t color = 7;  // host colour index (1..255), 7 = the drawing's foreground
  StrokeKind kind = StrokeKind::Edge;
  bool operator==(const Stroke&) const = default;
};

// Where a label's anchor lies on its text, along the text and across it.
enum class HorizontalAlign : std::uint8_t { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign : std::uint8_t { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

struct Label {
  Point2 at;
  double height = 2.5;
  double angle = 0.0;  // degrees, counter-clockwise
  std::string text;
  std::uint8_t layer = 0;
  std::uint8_t color = 7;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Baseline;
  bool operator==(const Label&) const = default;
};

// A solid fill: the region its closed loops bound (even-odd), each loop a polygon without its
// closing point repeated. Cut faces are filled (kind Cut) so sections and plans read at a glance.
struct Fill {
  std::vector<std::vector<Point2>> loops;
  std::uint8_t layer = 0;
  std::uint8_t color = 7;
  StrokeKind kind = StrokeKind::Cut;
  bool operator==(const Fill&) const = default;
};

// What one drawing unit is; the writers state it in the files.
enum class DrawingUnits : std::uint8_t { Unitless = 0, Millimetres = 1, Centimetres = 2, Metres = 3 };

constexpr int kSheetLayerCount = 256;

struct Sheet {
  std::vector<Stroke> strokes;
  std::vector<Label> labels;
  std::array<std::string, kSheetLayerCount> layerNames{};  // empty: "Layer n" (n = index + 1)
  std::vector<Fill> fills{};
  DrawingUnits units = DrawingUnits::Unitless;
  bool operator==(const Sheet&) const = default;
  // Nothing to draw: no stroke, fill or label.
  bool Empty() const { return strokes.empty() && fills.empty() && labels.empty(); }
};

}  // namespace wb::draft

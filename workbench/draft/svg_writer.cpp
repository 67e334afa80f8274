// SVG preview: white page around the sheet's extent, one group per layer of the DXF file with
// its line weight and dashes, fills, strokes coloured by host colour, labels as text. Lengths in
// the picture are drawing units; stroke widths and the margin follow the picture's size, so a
// plan of 40 m and a detail of 40 mm look alike.
#include "workbench/draft/svg_writer.h"

#include <algorithm>
#include <cmath>

#include "workbench/draft/dxf_writer.h"
#include "workbench/draft/sheet_layers.h"

namespace wb::draft {
namespace {

constexpr double kMarginShare = 0.05;
constexpr double kPictureSide = 1000.0;  // pixels, the longer side
// The plain weight (0.25 mm) draws a thousandth of the picture's longer side; the others in
// proportion, as a plotter would.
constexpr double kPlainWeight = 25.0;

std::string EscapeXml(std::string_view text) {
  std::string out;
  for (const char32_t c : DecodeUtf8(text)) {
    switch (c) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      case U'\'': out += "&apos;"; break;
      default:
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
          // Not allowed in XML (or not meant to be shown); a label is one line anyway.
          out.push_back(' ');
        } else {
          AppendUtf8(out, c == 0xFFFE || c == 0xFFFF ? U'\uFFFD' : c);
        }
    }
  }
  return out;
}

// Drawing y points up, SVG y points down.
std::string X(const Point2& point) { return FormatNumber(point.x); }
std::string Y(const Point2& point) { return FormatNumber(-point.y); }

std::string_view UnitsName(DrawingUnits units) {
  switch (units) {
    case DrawingUnits::Millimetres: return "millimetres";
    case DrawingUnits::Centimetres: return "centimetres";
    case DrawingUnits::Metres: return "metres";
    default: return "not stated";
  }
}

// Where the baseline of a label lies above its anchor, in the label's own frame; a text's
// descent is taken as a fifth of its height.
double BaselineAbove(const Label& label) {
  switch (label.vertical) {
    case VerticalAlign::Bottom: return 0.2 * label.height;
    case VerticalAlign::Middle: return -0.5 * label.height;
    case VerticalAlign::Top: return -label.height;
    default: return 0.0;
  }
}

std::string_view Anchor(HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Center: return "middle";
    case HorizontalAlign::Right: return "end";
    default: return "start";
  }
}

void WriteFill(std::ostream& out, const Fill& fill) {
  out << "<path d=\"";
  for (const std::vector<Point2>& loop : fill.loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) out << (i == 0 ? "M" : " L") << X(loop[i]) << ' ' << Y(loop[i]);
    out << " Z ";
  }
  out << "\" fill=\"" << SvgColor(fill.color) << "\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
}

void WriteStroke(std::ostream& out, const Stroke& stroke) {
  out << "<line x1=\"" << X(stroke.a) << "\" y1=\"" << Y(stroke.a) << "\" x2=\"" << X(stroke.b) << "\" y2=\""
      << Y(stroke.b) << "\" stroke=\"" << SvgColor(stroke.color) << "\"/>\n";
}

// The text is set in its own frame, turned about the anchor: counter-clockwise in the drawing
// is clockwise once y is flipped.
void WriteLabel(std::ostream& out, const Label& label) {
  out << "<text transform=\"translate(" << X(label.at) << ' ' << Y(label.at) << ")";
  if (label.angle != 0.0) out << " rotate(" << FormatNumber(-label.angle) << ")";
  out << "\" y=\"" << FormatNumber(-BaselineAbove(label)) << "\" font-size=\"" << FormatNumber(label.height)
      << "\" fill=\"" << SvgColor(label.color) << '"';
  if (label.horizontal != HorizontalAlign::Left) out << " text-anchor=\"" << Anchor(label.horizontal) << '"';
  out << '>' << EscapeXml(label.text) << "</text>\n";
}

}  // namespace

std::string_view SvgColor(std::uint8_t hostColor) {
  // Pure yellow and cyan are hard to see on white; these are darkened as far as they stay
  // recognisable. Colour 7 is the foreground, black on a white page.
  switch (hostColor) {
    case 1: return "#ff0000";
    case 2: return "#d4b000";
    case 3: return "#00a000";
    case 4: return "#00a8c0";
    case 5: return "#0000ff";
    case 6: return "#c000c0";
    case 7: return "#000000";
    default: return "#808080";
  }
}

void SvgWriter::Write(const Sheet& sheet, std::ostream& out) const {
  CheckSheetValues(sheet);
  const Box2 extent = SheetExtent(sheet).value_or(Box2{});
  const double longer = std::max(extent.max.x - extent.min.x, extent.max.y - extent.min.y);
  // A sheet that is one point (or empty) still gets a page of one unit around it.
  const double margin = longer > 0.0 ? longer * kMarginShare : 0.5;
  const double viewWidth = extent.max.x - extent.min.x + 2.0 * margin;
  const double viewHeight = extent.max.y - extent.min.y + 2.0 * margin;
  const double unit = std::max(viewWidth, viewHeight) / kPictureSide;
  const std::string left = FormatNumber(extent.min.x - margin);
  const std::string top = FormatNumber(-extent.max.y - margin);
  const std::string width = FormatNumber(viewWidth);
  const std::string height = FormatNumber(viewHeight);

  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
      << FormatNumber(std::ceil(viewWidth / unit)) << "\" height=\"" << FormatNumber(std::ceil(viewHeight / unit))
      << "\" viewBox=\"" << left << ' ' << top << ' ' << width << ' ' << height << "\">\n"
      << "<desc>One unit is one drawing unit; drawing units: " << UnitsName(sheet.units) << ".</desc>\n"
      << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width << "\" height=\"" << height
      << "\" fill=\"#ffffff\"/>\n";
  // One group per layer of the DXF file, in its drawing order, with its weight and line type.
  const std::vector<WrittenLayer> layers = LayersInDrawingOrder(sheet);
  const std::vector<std::string> names = WrittenLayerNames(sheet);
  const DashPattern dashes = HiddenDashes(sheet);
  for (std::size_t written = 0; written < layers.size(); ++written) {
    const WrittenLayer& layer = layers[written];
    out << "<g id=\"layer" << written + 1 << "\" fill=\"none\" stroke-linecap=\"round\" stroke-width=\""
        << FormatNumber(unit * RoleLineWeight(layer.role) / kPlainWeight) << '"';
    if (IsDashed(layer.role)) {
      out << " stroke-dasharray=\"" << FormatNumber(dashes.dash) << ' ' << FormatNumber(dashes.gap) << '"';
    }
    out << ">\n<title>" << EscapeXml(names[written]) << "</title>\n";
    for (const std::size_t i : layer.fills) WriteFill(out, sheet.fills[i]);
    for (const std::size_t i : layer.strokes) WriteStroke(out, sheet.strokes[i]);
    if (!layer.labels.empty()) {
      out << "<g font-family=\"sans-serif\" stroke=\"none\">\n";
      for (const std::size_t i : layer.labels) WriteLabel(out, sheet.labels[i]);
      out << "</g>\n";
    }
    out << "</g>\n";
  }
  out << "</svg>\n";
}

}  // namespace wb::draft

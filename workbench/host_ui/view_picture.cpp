// Drawing a view's window as SVG: faces first (farthest first), then the edges of the view's
// 2D drawing, cut edges heavier and on top, then the marks of a pick.
#include "workbench/host_ui/view_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "workbench/draft/projection.h"
#include "workbench/drawing_extents.h"
#include "workbench/draft/svg_writer.h"
#include "workbench/host_ui/shaded_faces.h"
#include "workbench/view_generate_options.h"
#include "workbench/workbench.h"

namespace wb::ui {
namespace {

constexpr double kPlanHeight = 1000.0;  // how far above the drawing the picking plan looks from
constexpr double kMarkRadius = 5.0;     // pixels

// Six significant digits place a point to a fraction of a pixel on any screen.
std::string Number(double value) {
  // A negative zero is written as 0 rather than "-0".
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value == 0.0 ? 0.0 : value);
  return text;
}

std::string Hex(Rgb color) {
  // Eight bytes hold "#rrggbb" and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r, color.g, color.b);
  return text;
}

// Only the pale and rendered styles change the faces' colouring; every other style uses the
// coloured tint.
FaceTint TintOf(ViewStyle style) {
  if (style == ViewStyle::kPaleShaded) return FaceTint::kPale;
  if (style == ViewStyle::kRendered) return FaceTint::kRendered;
  return FaceTint::kColored;
}

// The edge styles draw no faces at all.
bool Filled(ViewStyle style) {
  return style == ViewStyle::kShaded || style == ViewStyle::kPaleShaded || style == ViewStyle::kRendered;
}

// SVG's y grows downwards; the view's grows upwards.
std::string Point(const draft::Point2& p) { return Number(p.x) + ',' + Number(-p.y); }

// Widths are in view units, `pixel` of them to a pixel: every SVG reader draws them alike.
void WriteStrokes(std::ostream& out, const draft::Sheet& sheet, bool cuts, double pixel) {
  // Cut strokes are 2.2 pixels wide and other strokes 1. For example, with pixel 0.1 a cut is 0.22
  // view units wide.
  out << "<g data-part=\"" << (cuts ? "cuts" : "edges") << "\" fill=\"none\" stroke-linecap=\"round\" stroke-width=\""
      << Number((cuts ? 2.2 : 1.0) * pixel) << "\">\n";
  for (const draft::Stroke& stroke : sheet.strokes) {
    // Each call writes only one kind of stroke, either the cuts or everything else. The caller
    // writes the cuts second so that they lie on top.
    if ((stroke.kind == draft::StrokeKind::Cut) != cuts) continue;
    // A stroke with any non-finite end is left out rather than written as text SVG cannot read.
    if (!std::isfinite(stroke.a.x + stroke.a.y + stroke.b.x + stroke.b.y)) continue;
    out << "<line x1=\"" << Number(stroke.a.x) << "\" y1=\"" << Number(-stroke.a.y) << "\" x2=\"" << Number(stroke.b.x)
        << "\" y2=\"" << Number(-stroke.b.y) << "\" stroke=\"" << draft::SvgColor(stroke.color) << "\"/>\n";
  }
  out << "</g>\n";
}

}  // namespace

ViewStyle StyleOfDisplay(const DisplayState& display) {
  // Rendering wins over any display letter. A display that is not in a solid state draws plain
  // edges.
  if (display.renderOn) return ViewStyle::kRendered;
  if (!display.SolidState()) return ViewStyle::kEdges;
  switch (display.displayLetter) {
    case 'w': return ViewStyle::kEdges;
    case 's':
    case 'S':
    case 'o': return ViewStyle::kShaded;
    case 'M':
    case 'O': return ViewStyle::kPaleShaded;
    // Any other letter of a solid state draws hidden lines.
    default: return ViewStyle::kHiddenLines;
  }
}

const char* StyleName(ViewStyle style) {
  switch (style) {
    case ViewStyle::kEdges: return "edges";
    case ViewStyle::kHiddenLines: return "hidden-lines";
    case ViewStyle::kShaded: return "shaded";
    case ViewStyle::kPaleShaded: return "pale-shaded";
    case ViewStyle::kRendered: return "rendered";
  }
  return "edges";
}

PictureSpec HostPictureSpec() {
  PictureSpec spec;
  spec.style = StyleOfDisplay(Workbench::Get().Display());
  // Tells the generator whether the style is anything other than plain edges.
  spec.generate = GenerateOptionsOfView(spec.style != ViewStyle::kEdges);
  spec.window = Workbench::Get().View().window;
  return spec;
}

PictureSpec PlanPictureSpec(const Drawing& drawing) {
  PictureSpec spec;
  // The eye is kPlanHeight straight above the origin, looking at the origin, so the plane's x and
  // y are the drawing's own.
  spec.generate.view = {{0.0F, 0.0F, static_cast<float>(kPlanHeight)}, {0.0F, 0.0F, 0.0F}, false};
  // An empty drawing still gets a 20 by 20 window around the origin.
  spec.window = ShownExtents(drawing, spec).value_or(ViewWindow{-10.0, -10.0, 10.0, 10.0});
  return spec;
}

// Only one side grows, so the whole window stays visible. For example, 0..10 by 0..10 fitted to
// 200 by 100 pixels has shape 2, so w becomes 20 and the window is -5..15 by 0..10.
ViewWindow FittedWindow(const ViewWindow& window, int width, int height) {
  double w = window[2] - window[0];
  double h = window[3] - window[1];
  // A degenerate window or place is returned as it came.
  if (!(w > 0.0) || !(h > 0.0) || width <= 0 || height <= 0) return window;
  const double shape = static_cast<double>(width) / height;
  if (w / h < shape) {
    w = h * shape;
  } else {
    h = w / shape;
  }
  const double cx = (window[0] + window[2]) / 2.0;
  const double cy = (window[1] + window[3]) / 2.0;
  return {cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0};
}

std::optional<ViewWindow> ShownExtents(const Drawing& drawing, const PictureSpec& spec) {
  return ViewExtents(drawing, spec.generate);
}

bool FitViewWindow(const Drawing& drawing) {
  const std::optional<ViewWindow> extents = ShownExtents(drawing, HostPictureSpec());
  // Only a drawing that shows something moves the host's window.
  if (extents) Workbench::Get().View().window = *extents;
  return extents.has_value();
}

std::string ViewPicture(const Drawing& drawing, const PictureSpec& spec, int width, int height,
                        const std::vector<draft::Point2>& marks) {
  // The window is centred on the target; the view's 2D drawing lies in sheet coordinates.
  const draft::Point2 offset = draft::Projection(spec.generate.view).SheetOffset();
  const ViewWindow fitted = FittedWindow(spec.window, width, height);
  const ViewWindow shown = {fitted[0] - offset.x, fitted[1] - offset.y, fitted[2] - offset.x, fitted[3] - offset.y};
  // View units per pixel. All widths and radii below are multiplied by this, so they keep the same
  // size on screen at any zoom.
  const double pixel = (shown[2] - shown[0]) / std::max(width, 1);
  std::ostringstream out;
  // The viewBox starts at -shown[3] because y is flipped: the window's top edge becomes SVG's
  // smallest y.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\""
      << Number(shown[0]) << ' ' << Number(-shown[3]) << ' ' << Number(shown[2] - shown[0]) << ' '
      << Number(shown[3] - shown[1]) << "\" data-style=\"" << StyleName(spec.style) << "\">\n";
  out << "<rect x=\"" << Number(shown[0]) << "\" y=\"" << Number(-shown[3]) << "\" width=\"" << Number(shown[2] - shown[0])
      << "\" height=\"" << Number(shown[3] - shown[1]) << "\" fill=\""
      << (spec.style == ViewStyle::kRendered ? "#eef2f6" : "#ffffff") << "\"/>\n";
  if (Filled(spec.style)) {
    out << "<g data-part=\"faces\" stroke-width=\"" << Number(0.5 * pixel) << "\" stroke-linejoin=\"round\">\n";
    for (const ShadedFace& face : ShadedFaces(drawing, spec.generate, TintOf(spec.style))) {
      // A thin outline in the face's own colour closes the hairline gaps between neighbours.
      const std::string color = Hex(face.color);
      out << "<polygon points=\"" << Point(face.corners[0]) << ' ' << Point(face.corners[1]) << ' '
          << Point(face.corners[2]) << "\" fill=\"" << color << "\" stroke=\"" << color << "\"/>\n";
    }
    out << "</g>\n";
  }
  // Rendered pictures are faces only. Every other style draws the generated sheet's edges, filled
  // or not.
  if (spec.style != ViewStyle::kRendered) {
    const draft::Sheet sheet = draft::GenerateSheet(drawing, spec.generate);
    WriteStrokes(out, sheet, false, pixel);
    WriteStrokes(out, sheet, true, pixel);
  }
  if (!marks.empty()) {
    out << "<g data-part=\"picked\" fill=\"none\" stroke=\"#d04000\" stroke-width=\"" << Number(2.0 * pixel) << "\">\n";
    for (const draft::Point2& mark : marks) {
      // Marks are in view coordinates, so the same sheet offset and y flip as the window apply to
      // them. The ring radius is kMarkRadius pixels at any zoom.
      out << "<circle cx=\"" << Number(mark.x - offset.x) << "\" cy=\"" << Number(offset.y - mark.y) << "\" r=\"" << Number(kMarkRadius * pixel) << "\"/>\n";
    }
    out << "</g>\n";
  }
  out << "</svg>\n";
  return out.str();
}

}  // namespace wb::ui

// The picture the host's screen shows of a view: the part of the view plane inside the view
// window, drawn in the display's style (edges, hidden lines removed, or filled lit faces under
// the visible edges), with the section and plan cuts applied. The edges are the 2D drawing the
// host's 2D commands make of the same view, so what a person sees is what they get.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "workbench/display_state.h"
#include "workbench/draft/generate_sheet.h"
#include "workbench/drawing.h"

namespace wb::ui {

enum class ViewStyle {
  kEdges,        // plain geometry and the wireframe mode: every edge
  kHiddenLines,  // the solid modes that draw lines: what no face covers
  kShaded,       // filled faces lit from the viewer's upper left, visible edges on them
  kPaleShaded,   // the same in grey (the monochrome modes)
  kRendered,     // filled lit faces without lines
};

// The style the host's present display mode draws in.
ViewStyle StyleOfDisplay(const DisplayState& display);
const char* StyleName(ViewStyle style);

// View window: x min, y min, x max, y max in view coordinates (Projection's: origin at the
// target, drawing units at the target's distance).
using ViewWindow = std::array<double, 4>;

struct PictureSpec {
  draft::GenerateOptions generate;
  ViewWindow window{};
  ViewStyle style = ViewStyle::kEdges;
};

// What the host's view shows now.
PictureSpec HostPictureSpec();
// The plan in which a person picks points: straight down on the whole drawing, uncut, every
// edge, so that view coordinates are the drawing's own x and y.
PictureSpec PlanPictureSpec(const Drawing& drawing);

// The window widened about its middle to the shape of a place of width x height pixels, as
// the screen shows it.
ViewWindow FittedWindow(const ViewWindow& window, int width, int height);
// The window around everything the view shows, with a margin; nothing when it shows nothing.
std::optional<ViewWindow> ShownExtents(const Drawing& drawing, const PictureSpec& spec);

// "Zoom all": the host view's window set around everything the view shows; false (and the window
// unchanged) when it shows nothing.
bool FitViewWindow(const Drawing& drawing);

// An SVG picture of width x height pixels of the fitted window. `marks` are points of the view
// plane to ring (the points a pick took so far).
std::string ViewPicture(const Drawing& drawing, const PictureSpec& spec, int width, int height,
                        const std::vector<draft::Point2>& marks = {});

}  // namespace wb::ui

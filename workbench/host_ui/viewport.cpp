// Drawing the viewport: lines that say how the drawing is looked at, the cut that is active and
// the points picked so far, over the picture of the view (see view_picture.h).
#include "workbench/host_ui/viewport.h"

#include <cstdio>
#include <string>

#include "framework/canvas.h"
#include "framework/text_metrics.h"
#include "framework/window_class.h"
#include "workbench/workbench.h"

namespace wb::ui {
namespace {

constexpr int kMargin = 10;
constexpr int kLineGap = 4;

std::string PointText(const host::Point3f& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return text;
}

std::string ViewText(const ViewState& view, const DisplayState& display) {
  std::string text = view.threeD ? "3D " : "2D ";
  text += view.perspective ? "perspective" : "parallel";
  text += " view from " + PointText(view.eye) + " to " + PointText(view.target);
  return text + ", " + StyleName(StyleOfDisplay(display));
}

}  // namespace

bool Viewport::Create(CWnd* parent, int id) {
  // The class is registered before CreateEx so that the window can be made with it. Each window of
  // the class gets a fresh default behaviour.
  framework::RegisterWindowClass(kClassName, 0, [] { return std::make_unique<framework::WindowBehaviour>(); });
  return CreateEx(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), parent,
                  static_cast<UINT>(id)) != FALSE;
}

void Viewport::BeginPick(std::function<void(const host::Point3f&)> take) {
  Workbench& bench = Workbench::Get();
  const Drawing* drawing = bench.Find(bench.Current());
  // Picking starts even with no current drawing, on an empty spec, so that the pick's lines still
  // show.
  plan_ = drawing != nullptr ? PlanPictureSpec(*drawing) : PictureSpec{};
  take_ = std::move(take);
  Invalidate(FALSE);
}

// All three pieces of pick state are cleared together; Spec then falls back to the host's view.
void Viewport::EndPick() {
  plan_.reset();
  take_ = nullptr;
  picked_.clear();
  Invalidate(FALSE);
}

void Viewport::SetPickedPoints(std::vector<host::Point3f> points) {
  picked_ = std::move(points);
  Invalidate(FALSE);
}

std::vector<std::string> Viewport::Lines() const {
  const Workbench& bench = Workbench::Get();
  const ViewState& view = bench.View();
  if (plan_) {
    // During a pick these lines replace the view's description. Each new point adds a line, which
    // pushes the picture down and shrinks it.
    std::vector<std::string> lines = {"Plan: click the points in the view, or type them below; Escape cancels"};
    for (std::size_t i = 0; i < picked_.size(); ++i) {
      lines.push_back("Point " + std::to_string(i + 1) + ": " + PointText(picked_[i]));
    }
    return lines;
  }
  std::vector<std::string> lines = {ViewText(view, bench.Display())};
  if (view.section.active) lines.push_back("Section cut from " + PointText(view.section.points[0]) + " to " +
                                           PointText(view.section.points[1]));
  if (view.plan.active) lines.push_back("Plan cut at " + PointText(view.plan.base));
  return lines;
}

PictureSpec Viewport::Spec() const {
  return plan_ ? *plan_ : HostPictureSpec();
}

CRect Viewport::ModelPlace() const {
  CRect client;
  GetClientRect(&client);
  // The picture starts below the text lines: kMargin, plus one line height and gap for each line,
  // plus one more gap. Painting and clicking both use this, so the two agree on where the picture
  // is.
  const int top = kMargin + static_cast<int>(Lines().size()) * (framework::kLineHeight + kLineGap) + kLineGap;
  return CRect(client.left + kMargin, client.top + top, client.right - kMargin, client.bottom - kMargin);
}

ViewWindow Viewport::ShownWindow() const {
  const CRect place = ModelPlace();
  return FittedWindow(Spec().window, place.Width(), place.Height());
}

LRESULT Viewport::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    // The framework passes the canvas to paint on in wParam.
    Paint(*reinterpret_cast<Canvas*>(wParam));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// A click in the plan picks the point under the mouse; the plan's view coordinates are the
// drawing's x and y.
void Viewport::OnLButtonDown(UINT flags, CPoint point) {
  const CRect place = ModelPlace();
  // Outside a pick, without a taker, outside the picture or with an empty picture, the click goes
  // to the default handler.
  if (!plan_ || !take_ || !place.PtInRect(point) || place.Width() <= 0 || place.Height() <= 0) {
    CWnd::OnLButtonDown(flags, point);
    return;
  }
  const ViewWindow shown = ShownWindow();
  // The +0.5 takes the pixel's centre, and y runs from the window's top down. For example, a place
  // 200 pixels wide over 0..20 puts a click at its left edge at x 0.05.
  const double x = shown[0] + (point.x - place.left + 0.5) * (shown[2] - shown[0]) / place.Width();
  const double y = shown[3] - (point.y - place.top + 0.5) * (shown[3] - shown[1]) / place.Height();
  // Picked points lie on z 0, the ground of the plan.
  take_({static_cast<float>(x), static_cast<float>(y), 0.0F});
}

void Viewport::Paint(Canvas& canvas) const {
  CRect client;
  GetClientRect(&client);
  canvas.FillRect(client, RGB(255, 255, 255));
  // Text starts two pixels above the margin, and each line is placed at its baseline.
  int top = kMargin - 2;
  for (const std::string& line : Lines()) {
    canvas.Text(kMargin, top + framework::kFontAscent, line, {RGB(60, 60, 60), false, Canvas::Anchor::kStart});
    top += framework::kLineHeight + kLineGap;
  }
  Workbench& bench = Workbench::Get();
  const Drawing* drawing = bench.Find(bench.Current());
  const CRect place = ModelPlace();
  // With no drawing, or no room left below the text, only the lines are drawn.
  if (drawing == nullptr || place.Width() <= 0 || place.Height() <= 0) return;
  std::vector<draft::Point2> marks;
  if (plan_) {
    // Points the host sets outside a pick are kept but not ringed; marks are drawn only in the
    // plan.
    for (const host::Point3f& p : picked_) marks.push_back({p.x, p.y});
  }
  canvas.Picture(place, ViewPicture(*drawing, Spec(), place.Width(), place.Height(), marks), false,
                 {{"data-part", plan_ ? "pick-plan" : "model"}});
}

}  // namespace wb::ui

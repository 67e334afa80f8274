// The main frame's view of the drawing: what the host's view state shows, and, while the host
// asks for the points of a new section or plan, the plan in which a click picks a point.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/cwnd.h"
#include "shell/host/host_types.h"
#include "workbench/host_ui/view_picture.h"

namespace wb::ui {

class Viewport : public CWnd {
 public:
  static constexpr const char* kClassName = "WorkbenchViewport";

  bool Create(CWnd* parent, int id);

  // While a pick is under way the view shows the plan, and a left click there hands the point
  // under the mouse (z 0) to `take`.
  void BeginPick(std::function<void(const host::Point3f&)> take);
  void EndPick();
  bool Picking() const { return plan_.has_value(); }
  // The points of a pick under way, marked in the view.
  void SetPickedPoints(std::vector<host::Point3f> points);

  // Where the model is drawn (client coordinates), and the part of the view plane shown there.
  CRect ModelPlace() const;
  ViewWindow ShownWindow() const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  std::vector<std::string> Lines() const;
  PictureSpec Spec() const;
  void Paint(Canvas& canvas) const;

  std::vector<host::Point3f> picked_;
  std::optional<PictureSpec> plan_;  // while picking
  std::function<void(const host::Point3f&)> take_;
};

}  // namespace wb::ui

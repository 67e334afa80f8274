// Doing what the page asks, on the UI thread: the person's mouse and keys go to the window
// system's input entry points, view changes to the host's view, and the host's own commands
// (display mode, open, save, build 2D) run as the host runs them.
#pragma once

#include <string>

#include "app/serve/page_request.h"
#include "app/serve/serve_session.h"

namespace app::serve {

class PageActions {
 public:
  explicit PageActions(ServeSession& session) : session_(session) {}

  // `modalDepth` is how many modal loops wait around this action: the host's commands are
  // refused while a dialog or a pick waits for the person. Throws std::exception (with a text
  // for the person) when the action cannot be done.
  void Apply(const PageAction& action, int modalDepth);

  // How the last 2D build went, for the page.
  const std::string& LastBuild() const { return lastBuild_; }

 private:
  void Do(const MouseAction& action);
  void Do(const KeyAction& action);
  void Do(const TextAction& action);
  void Do(const OrbitAction& action);
  void Do(const PanAction& action);
  void Do(const ZoomAction& action);
  void Do(const FitAction& action);
  void Do(const DisplayModeAction& action);
  void Do(const SaveAction& action);
  void Do(const OpenAction& action);
  void Do(const Build2DAction& action);
  void ViewChanged();

  ServeSession& session_;
  std::string lastBuild_;
};

}  // namespace app::serve

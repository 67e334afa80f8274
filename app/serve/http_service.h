// The HTTP side of `pandex serve`: the gate in front of every request, the page's files, the
// screen's state, the page's actions, the stream that tells open tabs the screen changed, and
// downloads from the 2D folder. Handlers run on the HTTP library's threads and only queue work
// for the UI thread.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "app/serve/request_gate.h"
#include "app/serve/ui_thread.h"

namespace httplib {
class Server;
}

namespace app::serve {

// What the HTTP side asks of the UI thread's side; each runs on the UI thread.
struct ScreenAccess {
  std::function<std::string()> state;                           // the screen state JSON
  std::function<void(const std::string& body)> act;             // reads and applies an action
  std::function<std::filesystem::path()> outputFolder;          // the 2D folder of the drawing
};

class HttpService {
 public:
  static constexpr int kMaxEventStreams = 8;

  HttpService(RequestGate& gate, UiThread& ui, ScreenAccess access);
  // Registers the gate and the routes.
  void Install(httplib::Server& server);

 private:
  RequestGate& gate_;
  UiThread& ui_;
  ScreenAccess access_;
  std::atomic<int> streams_{0};
};

}  // namespace app::serve

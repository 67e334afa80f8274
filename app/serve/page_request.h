// What the page asks the workbench to do, read from a request's JSON body. Reading checks
// everything a hostile or broken page could send (types, ranges, lengths) before any of it
// reaches the window system or the host.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "framework/input.h"
#include "framework/win_constants.h"
#include "framework/win_types.h"

namespace app::serve {

class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The mouse on a top-level window, in that window's own pixels.
struct MouseAction {
  enum class Event { kMove, kDown, kUp };
  std::uint32_t window = 0;
  Event event = Event::kMove;
  POINT point;
  framework::input::MouseButton button = framework::input::MouseButton::kLeft;
  bool doubleClick = false;
};

// A key pressed and released, with Shift or Control held when asked.
struct KeyAction {
  UINT virtualKey = 0;
  bool shift = false;
  bool control = false;
};

// Typed text, in the window system's 8-bit code page.
struct TextAction {
  std::string text;
};

// The view: turned about its target, its window moved or scaled, or fitted to the drawing.
// Fractions are of the picture the person sees (0..1 across and down).
struct OrbitAction {
  double yawDegrees = 0.0;
  double pitchDegrees = 0.0;
};
struct PanAction {
  double right = 0.0;
  double down = 0.0;
};
struct ZoomAction {
  double factor = 1.0;  // above 1 brings the drawing closer
  double across = 0.5;
  double down = 0.5;
};
struct FitAction {};

// The host's own commands.
struct DisplayModeAction {
  int mode = 0;
};
struct SaveAction {
  std::string file;  // empty: the drawing's own file
};
struct OpenAction {
  std::string file;
};
struct Build2DAction {};

using PageAction = std::variant<MouseAction, KeyAction, TextAction, OrbitAction, PanAction, ZoomAction, FitAction,
                                DisplayModeAction, SaveAction, OpenAction, Build2DAction>;

constexpr std::size_t kMaxTextBytes = 256;
constexpr std::size_t kMaxFileBytes = 4096;

// Throws RequestError saying what is wrong.
PageAction ReadPageAction(std::string_view body);

}  // namespace app::serve

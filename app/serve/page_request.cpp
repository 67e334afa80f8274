// Reading the page's requests: one JSON object whose "do" names the action.
#include "app/serve/page_request.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace app::serve {
namespace {

using nlohmann::json;

// 32768; x and y are accepted from -32768 through 32768.
constexpr int kLargestCoordinate = 1 << 15;  // far beyond any screen, well inside a LONG
constexpr double kLargestTurn = 360.0;
constexpr double kLargestZoom = 100.0;
// A pan moves at most ten times the picture's width or height.
constexpr double kLargestPan = 10.0;  // pictures

const json& Field(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw RequestError(std::string("\"") + name + "\" is missing");
  return *found;
}

// Integers pass too, as doubles; the range is inclusive at both ends.
double Number(const json& object, const char* name, double least, double most) {
  const json& value = Field(object, name);
  if (!value.is_number()) throw RequestError(std::string("\"") + name + "\" is no number");
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < least || number > most) throw RequestError(std::string("\"") + name + "\" is out of range");
  return number;
}

// Read as 64 bits and compared before narrowing, so a value beyond int's range is refused rather
// than wrapped.
int Integer(const json& object, const char* name, int least, int most) {
  const json& value = Field(object, name);
  if (!value.is_number_integer()) throw RequestError(std::string("\"") + name + "\" is no whole number");
  const auto number = value.get<std::int64_t>();
  if (number < least || number > most) throw RequestError(std::string("\"") + name + "\" is out of range");
  return static_cast<int>(number);
}

// A missing flag is false, while a flag that is present but not a boolean is refused.
bool Flag(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) return false;
  if (!found->is_boolean()) throw RequestError(std::string("\"") + name + "\" is not true or false");
  return found->get<bool>();
}

// `optional` only forgives absence; a value that is present must still be a string of at most
// `most` bytes.
std::string Text(const json& object, const char* name, std::size_t most, bool optional = false) {
  const auto found = object.find(name);
  if (found == object.end() && optional) return {};
  if (found == object.end()) throw RequestError(std::string("\"") + name + "\" is missing");
  if (!found->is_string()) throw RequestError(std::string("\"") + name + "\" is no text");
  std::string text = found->get<std::string>();
  if (text.size() > most) throw RequestError(std::string("\"") + name + "\" is too long");
  return text;
}

framework::input::MouseButton Button(const json& object) {
  const std::string name = Text(object, "button", 8, true);
  // A missing or empty button means the left one.
  if (name.empty() || name == "left") return framework::input::MouseButton::kLeft;
  if (name == "right") return framework::input::MouseButton::kRight;
  if (name == "middle") return framework::input::MouseButton::kMiddle;
  throw RequestError("unknown mouse button");
}

MouseAction ReadMouse(const json& request) {
  static const std::map<std::string, MouseAction::Event> kEvents = {
      {"move", MouseAction::Event::kMove}, {"down", MouseAction::Event::kDown}, {"up", MouseAction::Event::kUp}};
  MouseAction mouse;
  const auto event = kEvents.find(Text(request, "event", 8));
  if (event == kEvents.end()) throw RequestError("unknown mouse event");
  mouse.event = event->second;
  const json& window = Field(request, "window");
  // The window must be a non-negative JSON integer from 1 through UINT32_MAX; 0 and negative
  // values are refused.
  if (!window.is_number_unsigned() || window.get<std::uint64_t>() == 0 || window.get<std::uint64_t>() > UINT32_MAX) {
    throw RequestError("\"window\" is no window");
  }
  mouse.window = static_cast<std::uint32_t>(window.get<std::uint64_t>());
  mouse.point = {Integer(request, "x", -kLargestCoordinate, kLargestCoordinate),
                 Integer(request, "y", -kLargestCoordinate, kLargestCoordinate)};
  mouse.button = Button(request);
  mouse.doubleClick = Flag(request, "double");
  // "double" is accepted only on a press; a move or release that carries it is refused.
  if (mouse.doubleClick && mouse.event != MouseAction::Event::kDown) throw RequestError("only a press is double");
  return mouse;
}

// The page's key names (KeyboardEvent.key) of the keys the windows act on.
KeyAction ReadKey(const json& request) {
  static const std::map<std::string, UINT> kKeys = {
      {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},       {"Backspace", VK_BACK},
      {"Delete", VK_DELETE}, {" ", VK_SPACE},      {"ArrowUp", VK_UP},    {"ArrowDown", VK_DOWN},
      {"ArrowLeft", VK_LEFT}, {"ArrowRight", VK_RIGHT}, {"Home", VK_HOME}, {"End", VK_END},
      {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT}, {"F2", VK_F2}};
  const auto key = kKeys.find(Text(request, "key", 16));
  if (key == kKeys.end()) throw RequestError("unknown key");
  // The JSON names are "shift" and "ctrl", in the order of KeyAction's fields.
  return {key->second, Flag(request, "shift"), Flag(request, "ctrl")};
}

// UTF-8 to the 8-bit code page: the first 256 code points are its characters; others, and
// control characters, cannot be typed.
TextAction ReadText(const json& request) {
  const std::string utf8 = Text(request, "text", kMaxTextBytes);
  TextAction typed;
  // Each step takes one byte, or a two-byte sequence whose lead is 0xC0 to 0xDF; a longer
  // sequence, or a two-byte lead at the very end, reaches the throw below.
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t code = lead;
    std::size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0 && i + 1 < utf8.size()) {
      // For "é", bytes C3 A9 give ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xC0 | 0x29 = 0xE9, which
      // is one byte in the result.
      code = ((lead & 0x1FU) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3FU);
      length = 2;
    } else if (lead >= 0x80) {
      throw RequestError("the text holds a character that cannot be typed here");
    }
    // Refused: C0 controls, DEL, the C1 range 0x80 to 0x9F, and two-byte codes above 0xFF, which
    // can reach 0x7FF.
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || code > 0xFF) {
      throw RequestError("the text holds a character that cannot be typed here");
    }
    typed.text += static_cast<char>(code);
    i += length;
  }
  return typed;
}

PageAction ReadView(const json& request) {
  const std::string how = Text(request, "how", 8);
  if (how == "orbit") {
    return OrbitAction{Number(request, "yaw", -kLargestTurn, kLargestTurn), Number(request, "pitch", -kLargestTurn, kLargestTurn)};
  }
  if (how == "pan") return PanAction{Number(request, "right", -kLargestPan, kLargestPan), Number(request, "down", -kLargestPan, kLargestPan)};
  if (how == "zoom") {
    // Factor runs from 0.01 to 100; across and down run from -1 to 2, so the fixed point may lie
    // outside the picture.
    return ZoomAction{Number(request, "factor", 1.0 / kLargestZoom, kLargestZoom), Number(request, "across", -1.0, 2.0),
                      Number(request, "down", -1.0, 2.0)};
  }
  if (how == "fit") return FitAction{};
  throw RequestError("unknown view change");
}

std::string FileName(const json& request, bool optional) {
  const std::string file = Text(request, "file", kMaxFileBytes, optional);
  for (const char c : file) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) throw RequestError("the file name holds a control character");
  }
  // An empty name is only accepted for save, where it means the drawing's own file.
  if (!optional && file.empty()) throw RequestError("no file named");
  return file;
}

}  // namespace

PageAction ReadPageAction(std::string_view body) {
  // No callback and exceptions off: malformed JSON comes back as a discarded value instead of
  // throwing.
  const json request = json::parse(body, nullptr, false);
  if (request.is_discarded() || !request.is_object()) throw RequestError("the request is no JSON object");
  const std::string action = Text(request, "do", 16);
  if (action == "mouse") return ReadMouse(request);
  if (action == "key") return ReadKey(request);
  if (action == "text") return ReadText(request);
  if (action == "view") return ReadView(request);
  // Display modes 0 through 10 are accepted; the number is passed on as it came.
  if (action == "display") return DisplayModeAction{Integer(request, "mode", 0, 10)};
  if (action == "save") return SaveAction{FileName(request, true)};
  if (action == "open") return OpenAction{FileName(request, false)};
  if (action == "build-2d") return Build2DAction{};
  throw RequestError("unknown action");
}

}  // namespace app::serve

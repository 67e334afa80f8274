// What the host asks its user in windows of its own: a colour from the palette, a symbol from
// the library. The host's user-interface side answers them; a host without one (the command
// line, the host's own tests) gets every question cancelled. While the host works through a
// long command it also lets the user's input through, so that a press of Cancel is seen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wb {

struct LibraryChoice {
  std::string folder;  // a folder of the symbol library
  std::string symbol;  // a symbol of that folder
};

struct UserQuestions {
  // The colour index chosen, starting from the current one; nothing when cancelled.
  std::function<std::optional<std::int32_t>(std::int32_t current)> pickColour;
  // A symbol, starting in the folder given; nothing when cancelled.
  std::function<std::optional<LibraryChoice>(const std::string& folder)> pickSymbol;
  // Delivers the input that came while the host was busy.
  std::function<void()> letInputThrough;
};

}  // namespace wb

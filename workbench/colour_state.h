// The host's colours: the palette of the current scheme (colour index -> RGB) and the colours
// the user chose last, which the host's colour library hands out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shell/host/qeldll_dialogs.h"

namespace wb {

constexpr int kPaletteSize = 256;
constexpr std::size_t kMaxRecentColours = 10;

struct ColourState {
  std::array<host::ColorRef, kPaletteSize> palette{};
  std::vector<std::int32_t> recent;  // colour indices, newest first, no repeats
  std::int32_t scheme = 1;

  ColourState();
  // A colour the user chose goes to the front of the recent colours.
  void UseColour(std::int32_t colour);
};

}  // namespace wb

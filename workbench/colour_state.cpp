// The palette of the host's one scheme and the recent colours of a fresh host.
#include "workbench/colour_state.h"

#include <algorithm>

namespace wb {
namespace {

constexpr host::ColorRef Rgb(int r, int g, int b) {
  return static_cast<host::ColorRef>(r) | (static_cast<host::ColorRef>(g) << 8) | (static_cast<host::ColorRef>(b) << 16);
}

// The first colours every drawing program agrees on; the rest of the palette runs through the
// hues in five shades each, then greys.
constexpr host::ColorRef kBasic[] = {Rgb(0, 0, 0),       Rgb(255, 0, 0),     Rgb(255, 255, 0),   Rgb(0, 255, 0),
                                     Rgb(0, 255, 255),   Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(255, 255, 255),
                                     Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(128, 0, 0),     Rgb(128, 128, 0),
                                     Rgb(0, 128, 0),     Rgb(0, 128, 128),   Rgb(0, 0, 128),     Rgb(128, 0, 128)};
constexpr int kHues = 24;
constexpr int kShades = 9;
constexpr std::int32_t kFirstRecent[] = {1, 5, 3, 7, 2};

host::ColorRef HueColour(int hue, int shade) {
  // Six sectors of the colour wheel; shade 0 is the darkest, kShades - 1 the palest.
  const double h = 6.0 * hue / kHues;
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  double rgb[3] = {};
  const double rising = f, falling = 1.0 - f;
  switch (sector % 6) {
    case 0: rgb[0] = 1; rgb[1] = rising; break;
    case 1: rgb[0] = falling; rgb[1] = 1; break;
    case 2: rgb[1] = 1; rgb[2] = rising; break;
    case 3: rgb[1] = falling; rgb[2] = 1; break;
    case 4: rgb[2] = 1; rgb[0] = rising; break;
    default: rgb[0] = 1; rgb[2] = falling; break;
  }
  const double light = (shade + 1.0) / (kShades + 1.0);
  int c[3];
  for (int i = 0; i < 3; ++i) {
    const double v = light < 0.5 ? rgb[i] * 2 * light : rgb[i] + (1 - rgb[i]) * (2 * light - 1);
    c[i] = static_cast<int>(v * 255.0 + 0.5);
  }
  return Rgb(c[0], c[1], c[2]);
}

}  // namespace

ColourState::ColourState() : recent(std::begin(kFirstRecent), std::end(kFirstRecent)) {
  std::size_t index = 0;
  for (const host::ColorRef colour : kBasic) palette[index++] = colour;
  for (int hue = 0; hue < kHues; ++hue) {
    for (int shade = 0; shade < kShades; ++shade) palette[index++] = HueColour(hue, shade);
  }
  for (int grey = 0; index < palette.size(); ++grey) {
    const int level = 255 * grey / static_cast<int>(palette.size() - 1 - kHues * kShades - std::size(kBasic));
    palette[index++] = Rgb(level, level, level);
  }
}

void ColourState::UseColour(std::int32_t colour) {
  std::erase(recent, colour);
  recent.insert(recent.begin(), colour);
  if (recent.size() > kMaxRecentColours) recent.resize(kMaxRecentColours);
}

}  // namespace wb

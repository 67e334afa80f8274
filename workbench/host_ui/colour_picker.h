// The host's colour picker: the palette as a grid of swatches over the colour's number, OK and
// Cancel. A click chooses a swatch, a double click chooses it and closes the picker.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/win_messages.h"

namespace wb::ui {

constexpr const char* kColourPickerCaption = "Color";
constexpr int kPaletteId = 100;
constexpr int kPaletteColumns = 16;
// To the palette: which colour is chosen (answered), choose one (wParam), and where a colour's
// swatch lies in the palette's client area (wParam the colour, lParam a RECT*, answers TRUE).
constexpr UINT kPaletteGetColour = WM_USER + 1;
constexpr UINT kPaletteSetColour = WM_USER + 2;
constexpr UINT kPaletteSwatchRect = WM_USER + 3;

// Shows the picker over the active window; the colour chosen, or nothing when cancelled.
std::optional<std::int32_t> PickColour(std::int32_t current);

}  // namespace wb::ui

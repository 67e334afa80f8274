// A control wrapper over a window the script reads without taking it over.
#pragma once

#include "framework/win_types.h"

namespace app::script {

template <class Control>
struct Viewed : Control {
  explicit Viewed(HWND hwnd) { this->m_hWnd = hwnd; }
};

}  // namespace app::script

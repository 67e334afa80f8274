// What a person reads in the window in front: a menu's items, or a dialog's or message box's
// caption and controls, one a line, for the script's "read".
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "framework/win_types.h"

namespace app::script {

void DescribeMenu(const std::vector<std::string>& items, std::ostream& out);
void DescribeWindow(HWND window, std::ostream& out);

}  // namespace app::script

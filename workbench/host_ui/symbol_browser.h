// The host's library browser: the folders of the symbol library in one list, the symbols of the
// chosen folder in another, OK and Cancel.
#pragma once

#include <optional>
#include <string>

#include "workbench/user_questions.h"

namespace wb::ui {

constexpr const char* kSymbolBrowserCaption = "Symbol Library";
constexpr int kFolderListId = 100;
constexpr int kSymbolListId = 101;

// Shows the browser over the active window, opened on a folder of the library; the symbol
// chosen, or nothing when cancelled.
std::optional<LibraryChoice> PickSymbol(const std::string& folder);

}  // namespace wb::ui

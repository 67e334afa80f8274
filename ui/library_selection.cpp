// The library selection, in the order the host expects its fields and commands: the symbol
// table set up twice for the section symbol folder, the type set once more, the selection
// itself ("nwalls" choosing only), the table reset, and the choice read from two symbols.
#include "ui/library_selection.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "shell/host/argument_blocks.h"
#include "shell/host/qeldll.h"
#include "shell/host/qeldll_dialogs.h"

namespace {

constexpr int kFolderField = 210;
constexpr int kNameField = 339;
constexpr int kValueField = 419;
constexpr std::size_t kFieldWidth = 80;

// A terminated text in an 80-character field of globc; a longer text is cut to fit.
void PutField(int at, std::string_view text) {
  const std::size_t length = std::min(text.size(), kFieldWidth - 1);
  std::memcpy(globc + at, text.data(), length);
  globc[at + static_cast<int>(length)] = '\0';
}

void SetLibraryType() {
  PutField(kNameField, "@LIB_SET@LIB_TYPE");
  PutField(kValueField, "GENERAL");
  execute_internal_command("set_symbol_table");
}

// Empty when the host has no such symbol.
std::string ReadSymbol(const char* name) {
  char* text = nullptr;
  const host::Status found = read_symbol_value(symbol_handle, name, &text);
  std::string value = found == host::kOk && text != nullptr ? text : "";
  if (text != nullptr) log_free(text);
  return value;
}

}  // namespace

int RunLibrarySelection(std::string& folder, std::string& name) {
  globr[9] = 1.0F;
  for (int pass = 0; pass < 2; ++pass) {
    PutField(kFolderField, "...sec_sym\\");
    SetLibraryType();
    execute_quorvel_overlay("libset");
  }
  SetLibraryType();
  globr[0] = 0.0F;
  globr[3] = 0.0F;
  globr[7] = 1.0F;
  execute_internal_command("nwalls");
  if (globr[73] == 0.0F) return kLibraryNothingChosen;
  PutField(kNameField, "@config@LIB@PLACE@GENERAL@LIB_USE ");
  PutField(kFolderField, "c:\\");
  PutField(kValueField, "y ");
  execute_internal_command("set_symbol_table");
  // A choice the host cannot tell in full is no choice: it would make a symbol file of nothing.
  std::string chosenFolder = ReadSymbol("@config@LIB@SELECT@GENERAL@LIB_NAME");
  std::string chosenName = ReadSymbol("@config@LIB@SELECT@GENERAL@OBJ_NAME");
  if (chosenFolder.empty() || chosenName.empty()) return kLibraryNothingChosen;
  folder = std::move(chosenFolder);
  name = std::move(chosenName);
  return kLibraryChosen;
}

std::string SymbolFileOf(std::string folder, const std::string& name) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder + "\\" + name;
}

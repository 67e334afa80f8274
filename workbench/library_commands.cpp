// The library selection: "set_symbol_table" writes a configuration symbol (name in globc field
// 339, value in field 419) and names the library folder in field 210, the overlay "libset" makes
// that folder current, and "nwalls" with globr[7] = 1 lets the user choose a symbol of it
// (globr[73] 1.0 when chosen, its folder and name then in the two LIB@SELECT symbols).
// read_symbol_value reads any configuration symbol back.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "shell/host/argument_blocks.h"
#include "shell/host/qeldll_dialogs.h"
#include "workbench/command_table.h"
#include "workbench/host_call_support.h"

using namespace wb;

host::SymbolTableHandle symbol_handle = 1;

namespace wb {
namespace {

constexpr int kFolderField = 210;
constexpr int kNameField = 339;
constexpr int kValueField = 419;
constexpr int kFieldWidth = 80;
constexpr int kSelectOnly = 7;       // globr[7] 1.0: choose a symbol, place nothing
constexpr int kChosen = 73;          // globr[73] 1.0: a symbol was chosen
constexpr const char* kChosenFolder = "@config@LIB@SELECT@GENERAL@LIB_NAME";
constexpr const char* kChosenSymbol = "@config@LIB@SELECT@GENERAL@OBJ_NAME";

// A field as the plug-in writes it: up to its terminator, never past its width.
std::string Field(int at) {
  const char* begin = globc + at;
  return std::string(begin, std::find(begin, begin + kFieldWidth, '\0'));
}

Workbench::LibrarySelection& Selection() { return Workbench::Get().Library(); }

host::Status SetSymbolTable() {
  Selection().tableFolder = Field(kFolderField);
  const std::string name = Field(kNameField);
  if (name.empty()) return 0;
  Workbench::Get().Output2D().symbols[name] = Field(kValueField);
  return host::kOk;
}

// Only a folder the library holds becomes current.
host::Status UseLibraryFolder() {
  const std::optional<std::string> folder = Selection().library.FolderOf(Selection().tableFolder);
  if (!folder) return 0;
  Selection().currentFolder = *folder;
  return host::kOk;
}

// Walls are never placed here; the command only serves the selection of a library symbol.
host::Status ChooseSymbol() {
  globr[kChosen] = 0.0F;
  if (globr[kSelectOnly] != 1.0F) return 0;
  const UserQuestions& questions = Workbench::Get().Questions();
  if (!questions.pickSymbol) return host::kOk;
  const std::optional<LibraryChoice> choice = questions.pickSymbol(Selection().currentFolder);
  const SymbolLibrary& library = Selection().library;
  if (!choice || !library.FolderOf(SymbolLibrary::HostPath(choice->folder))) return host::kOk;
  const std::vector<std::string> symbols = library.Symbols(choice->folder);
  if (std::ranges::find(symbols, choice->symbol) == symbols.end()) return host::kOk;
  std::map<std::string, std::string>& symbolTable = Workbench::Get().Output2D().symbols;
  symbolTable[kChosenFolder] = SymbolLibrary::HostPath(choice->folder);
  symbolTable[kChosenSymbol] = choice->symbol;
  globr[kChosen] = 1.0F;
  return host::kOk;
}

constexpr NamedCommand kLibraryCommands[] = {{"set_symbol_table", &SetSymbolTable}, {"nwalls", &ChooseSymbol}};
constexpr NamedCommand kLibraryOverlays[] = {{"libset", &UseLibraryFolder}};

}  // namespace

std::span<const NamedCommand> LibraryCommands() { return kLibraryCommands; }
std::span<const NamedCommand> LibraryOverlays() { return kLibraryOverlays; }

}  // namespace wb

host::Status read_symbol_value(host::SymbolTableHandle table, const char* name, char** text) {
  if (text != nullptr) *text = nullptr;
  if (auto fault = call::Fault(__func__, call::kNoEntity, name)) return call::AsStatus(*fault);
  if (table != symbol_handle || name == nullptr || text == nullptr) return 0;
  const std::map<std::string, std::string>& symbols = Workbench::Get().Output2D().symbols;
  const auto found = symbols.find(name);
  if (found == symbols.end()) return 0;
  *text = Workbench::Get().Memory().DuplicateText(found->second);
  return host::kOk;
}

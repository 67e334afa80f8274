// The module table over the platform's loader: one handle a loaded library, counted loads.
#include "framework/dynamic_library.h"

#include <map>
#include <vector>

#include "framework/platform/native.h"

namespace {

// The platform's handle of one library and the number of loads not yet freed.
struct Loaded {
  void* native = nullptr;
  int loads = 0;
};

struct ModuleTable {
  std::map<std::uint32_t, Loaded> modules;
  std::vector<std::string> folders;
  // Handle numbers start at 1 and only grow, so a freed number is never handed out again.
  std::uint32_t next = 1;
};

ModuleTable& Table() {
  static ModuleTable table;
  return table;
}

// Each folder in the order it was added is tried with each candidate file name; after those, the
// bare names go to the platform loader's own search. The first library that opens wins.
void* OpenByName(std::string_view name) {
  const std::vector<std::string> files = framework::platform::LibraryFileNames(name);
  for (const std::string& folder : Table().folders) {
    for (const std::string& file : files) {
      if (void* native = framework::platform::OpenLibrary(folder + framework::platform::PathSeparator() + file)) {
        return native;
      }
    }
  }
  for (const std::string& file : files) {
    if (void* native = framework::platform::OpenLibrary(file)) return native;
  }
  return nullptr;
}

}  // namespace

HMODULE LoadLibrary(std::string_view name) {
  if (name.empty()) return HMODULE();
  void* native = OpenByName(name);
  if (native == nullptr) return HMODULE();
  ModuleTable& t = Table();
  // The loader hands out the same library again for a second load; so does this table.
  for (auto& [handle, loaded] : t.modules) {
    if (loaded.native == native) {
      ++loaded.loads;
      return HMODULE(handle);
    }
  }
  t.modules.emplace(t.next, Loaded{native, 1});
  return HMODULE(t.next++);
}

FARPROC GetProcAddress(HMODULE module, std::string_view name) {
  const auto it = Table().modules.find(module.Value());
  // An unknown handle or an empty name gives null without asking the platform.
  if (it == Table().modules.end() || name.empty()) return nullptr;
  return framework::platform::FindSymbol(it->second.native, std::string(name));
}

BOOL FreeLibrary(HMODULE module) {
  auto& modules = Table().modules;
  const auto it = modules.find(module.Value());
  if (it == modules.end()) return FALSE;
  // Each load opened the library once, so each free closes it once; the entry goes only when its
  // count reaches 0.
  framework::platform::CloseLibrary(it->second.native);
  if (--it->second.loads == 0) modules.erase(it);
  return TRUE;
}

namespace framework {

void AddLibraryFolder(std::string folder) { Table().folders.push_back(std::move(folder)); }
// Removes every copy of the folder, not just the first.
void RemoveLibraryFolder(const std::string& folder) { std::erase(Table().folders, folder); }
void ClearLibraryFolders() { Table().folders.clear(); }
// Counts distinct libraries, not loads.
std::size_t LoadedLibraryCount() { return Table().modules.size(); }

}  // namespace framework

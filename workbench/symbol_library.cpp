// Listing the symbol library and reading the host's names of its folders.
#include "workbench/symbol_library.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace wb {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::ranges::sort(names);
  return names;
}

}  // namespace

std::vector<std::string> SymbolLibrary::Folders() const {
  std::vector<std::string> folders;
  std::error_code error;
  // A root that is missing or unreadable leaves the error set and the loop never runs, so the list
  // comes back empty; an error later stops listing and keeps what was gathered.
  for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) folders.push_back(it->path().filename().string());
  }
  return Sorted(std::move(folders));
}

std::vector<std::string> SymbolLibrary::Symbols(const std::string& folder) const {
  std::vector<std::string> symbols;
  const std::vector<std::string> folders = Folders();
  // Only a name that Folders lists is opened under root_, so a name such as ".." or one holding
  // separators gets no symbols.
  if (std::ranges::find(folders, folder) == folders.end()) return symbols;
  std::error_code error;
  for (std::filesystem::directory_iterator it(root_ / folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& file = it->path();
    // Only regular files whose extension is exactly ".sym" count, and the stem drops it:
    // "mark.sym" lists as "mark".
    if (it->is_regular_file(error) && file.extension() == kSymbolExtension) symbols.push_back(file.stem().string());
  }
  return Sorted(std::move(symbols));
}

// Only the names the library lists are answered, so no host path reaches outside it.
std::optional<std::string> SymbolLibrary::FolderOf(std::string_view hostPath) const {
  // Worked case: "...\sec_sym\" loses "...", then its leading and trailing slashes, leaving
  // "sec_sym" to look up.
  if (!hostPath.starts_with("...")) return std::nullopt;
  hostPath.remove_prefix(3);
  while (!hostPath.empty() && (hostPath.front() == '\\' || hostPath.front() == '/')) hostPath.remove_prefix(1);
  while (!hostPath.empty() && (hostPath.back() == '\\' || hostPath.back() == '/')) hostPath.remove_suffix(1);
  const std::vector<std::string> folders = Folders();
  const auto found = std::ranges::find(folders, hostPath);
  if (found == folders.end()) return std::nullopt;
  return *found;
}

std::filesystem::path DefaultSymbolLibraryRoot() {
  // An empty variable counts as unset and falls back to the build-time directory.
  if (const char* chosen = std::getenv("PANDEX_SYMBOL_LIBRARY"); chosen != nullptr && *chosen != '\0') return chosen;
  return PANDEX_SYMBOL_LIBRARY_DIR;
}

}  // namespace wb

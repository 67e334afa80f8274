// The host's symbol library: a folder of symbol folders (sec_sym holds the marks placed at the
// ends of a section), each symbol a file. The host names a library folder "...sec_sym\": the
// leading "..." stands for the library's own folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

class SymbolLibrary {
 public:
  static constexpr std::string_view kSymbolExtension = ".sym";

  explicit SymbolLibrary(std::filesystem::path root = {}) : root_(std::move(root)) {}
  const std::filesystem::path& Root() const { return root_; }

  // The library's folders and a folder's symbols (file names without the extension), in name
  // order; nothing for a folder the library does not hold.
  std::vector<std::string> Folders() const;
  std::vector<std::string> Symbols(const std::string& folder) const;
  // The folder a host path names ("...sec_sym\", "...sec_sym", "...\sec_sym\"), when the library
  // holds it; a path that climbs out of the library or names no folder of it names nothing.
  std::optional<std::string> FolderOf(std::string_view hostPath) const;
  // The host's name of a folder.
  static std::string HostPath(const std::string& folder) { return "..." + folder + "\\"; }

 private:
  std::filesystem::path root_;
};

// The library a fresh host uses: the one beside the workbench's sources, unless the
// PANDEX_SYMBOL_LIBRARY environment variable names another folder.
std::filesystem::path DefaultSymbolLibraryRoot();

}  // namespace wb

// Listing the 2D folder and resolving the names the page asks for.
#include "app/serve/output_files.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace app::serve {
namespace {

namespace fs = std::filesystem;

// Refuses empty names, names over 255 bytes, names starting with a dot (so also "." and ".."), and
// any name with a path separator, a control character or DEL.
bool PlainName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.size() > 255) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

// Converts the file clock to the system clock, then counts whole seconds since the epoch.
std::int64_t Seconds(fs::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

}  // namespace

// Made absolute first, so a bare "house.dwg" gets the current directory as its parent instead of
// an empty path.
fs::path OutputFolder(const fs::path& drawingFile) { return fs::absolute(drawingFile).parent_path() / "2D_"; }

std::vector<OutputSheet> ListOutputs(const fs::path& folder, std::size_t most) {
  // Keyed by stem, so NAME.dxf and NAME.svg fill in one sheet.
  std::map<std::string, OutputSheet> sheets;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return {};
  for (const fs::directory_entry& entry : entries) {
    const std::string file = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (!PlainName(file) || (extension != ".dxf" && extension != ".svg")) continue;
    // directory_entry::is_regular_file follows links, so links are refused by a separate check.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    OutputSheet& sheet = sheets[entry.path().stem().string()];
    sheet.name = entry.path().stem().string();
    (extension == ".dxf" ? sheet.dxf : sheet.svg) = true;
    const fs::file_time_type time = entry.last_write_time(error);
    // A sheet's time is the newer of its two files; a time that cannot be read leaves the value as
    // it was.
    if (!error) sheet.modified = std::max(sheet.modified, Seconds(time));
  }
  std::vector<OutputSheet> listed;
  for (auto& [name, sheet] : sheets) listed.push_back(std::move(sheet));
  std::stable_sort(listed.begin(), listed.end(), [](const OutputSheet& a, const OutputSheet& b) {
    return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
  });
  // Cut only after sorting, so the newest sheets are the ones kept.
  if (listed.size() > most) listed.resize(most);
  return listed;
}

std::optional<fs::path> ResolveOutputFile(const fs::path& folder, std::string_view name) {
  if (!PlainName(name) || name == "..") return std::nullopt;
  const fs::path file = folder / fs::path(std::string(name));
  if (file.extension() != ".dxf" && file.extension() != ".svg") return std::nullopt;
  std::error_code error;
  // symlink_status does not follow a link, so a link never counts as a regular file here.
  const fs::file_status status = fs::symlink_status(file, error);
  if (error || !fs::is_regular_file(status)) return std::nullopt;
  // The folder itself may be reached through links; the file must lie directly in it.
  const fs::path realFolder = fs::canonical(folder, error);
  if (error) return std::nullopt;
  const fs::path realFile = fs::canonical(file, error);
  // Both paths are resolved, so a folder reached through links still matches its own files.
  if (error || realFile.parent_path() != realFolder) return std::nullopt;
  return realFile;
}

}  // namespace app::serve

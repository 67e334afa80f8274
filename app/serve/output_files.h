// The 2D drawings a build wrote, as the page lists, previews and downloads them: only plain
// files of the drawing's "2D_" folder, named as the build names them, are ever handed out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::serve {

// One view's output: NAME.dxf with its NAME.svg preview.
struct OutputSheet {
  std::string name;  // without extension
  bool dxf = false;
  bool svg = false;
  std::int64_t modified = 0;  // newest of the two, seconds since the epoch
};

// The "2D_" folder beside the drawing file.
std::filesystem::path OutputFolder(const std::filesystem::path& drawingFile);

// The sheets in the folder, newest first, at most `most` of them; none when there is no
// folder. Temporaries (names starting with a dot), links and other files are left out.
std::vector<OutputSheet> ListOutputs(const std::filesystem::path& folder, std::size_t most = 500);

// A file of the folder by its plain name ("house_A_Default.svg"): a regular file, not a link,
// ending in .dxf or .svg, lying in the folder itself. Nothing for anything else.
std::optional<std::filesystem::path> ResolveOutputFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace app::serve

// The 2D build through the pane's "Build 2D" menu and the progress dialog on Windows: the files
// the host's 2D commands write, and a target another program holds open skipped as in use.
#include "tests/windows/pane_build_2d.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/windows/journey_checks.h"

namespace journey {
namespace {

// Drives the pane's 2D build through a given ScriptRun and checks what the script printed and the
// files left in folder/2D_. BuildFromThePane runs kBuildAll once, checks the progress dialog's
// final text and buttons, and inspects every DXF and SVG. It then hands the first DXF to
// LockedTargetRun, which holds that file open without sharing and runs the same script again. The
// ticked count ties the expected status line, the file counts and the bar line together.
constexpr const char* kBuildAll = "click build-2d\nmenu \"Generate all 2D\"\nclick Start\nread\nclick Done\n";

// A missing or unreadable file reads as an empty string, which then fails the content checks.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, const std::string& extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error_code overload, a missing folder gives an empty list instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}

bool Shows(const std::string& read, const std::string& line) { return read.find(line) != std::string::npos; }

// A target another program holds open without sharing, as an editor does, is in use: the run
// skips it and leaves it as it was, makes the others, and its bar stops short by one.
void LockedTargetRun(const ScriptRun& run, const std::filesystem::path& dxf, int ticked) {
  const std::string before = ReadFile(dxf);
  // The write time is kept as well as the content, so a rewrite with the same bytes is still
  // caught.
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(dxf);
  // Share mode 0 makes other opens of the file fail while the handle is held; the run happens
  // between this call and CloseHandle.
  HANDLE held = CreateFileW(dxf.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  const std::string read = run(kBuildAll);
  CloseHandle(held);
  // With 2 ticked views this is "bar 5068 1 of 2", one file short.
  const std::string bar = "bar 5068 " + std::to_string(ticked - 1) + " of " + std::to_string(ticked);
  Check(held != INVALID_HANDLE_VALUE && Shows(read, bar) && Shows(read, "button 5070 \"Done\"") &&
            ReadFile(dxf) == before && std::filesystem::last_write_time(dxf) == written,
        "a target held open by another program is skipped as in use and kept, the others are made (" + bar + ")");
}

}  // namespace

std::filesystem::path ScratchFolder(const std::string& stem) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(GetCurrentProcessId()));
  // Clearing the folder first keeps files from an earlier run with the same process id out of the
  // counts.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void BuildFromThePane(const ScriptRun& run, const std::filesystem::path& folder, int ticked) {
  const std::string read = run(kBuildAll);
  const std::string status = "File " + std::to_string(ticked) + " of " + std::to_string(ticked);
  Check(Shows(read, "text \"" + status + "\"") && Shows(read, "button 5070 \"Done\"") &&
            Shows(read, "button 2 \"Cancel\" (disabled)"),
        "\"Start\" in the progress dialog ran to \"" + status + "\" and \"Done\":\n" + read);

  const std::filesystem::path output = folder / "2D_";
  const std::vector<std::filesystem::path> drawings = FilesOf(output, ".dxf");
  const std::vector<std::filesystem::path> previews = FilesOf(output, ".svg");
  Check(static_cast<int>(drawings.size()) == ticked && static_cast<int>(previews.size()) == ticked,
        "the 2D_ folder beside the drawing holds a DXF and an SVG for each of the " + std::to_string(ticked) +
            " ticked views (" + std::to_string(drawings.size()) + " and " + std::to_string(previews.size()) + ")");
  // Starting false makes an empty folder fail instead of passing with nothing checked.
  bool whole = !drawings.empty();
  for (const std::filesystem::path& dxf : drawings) {
    const std::string text = ReadFile(dxf);
    std::filesystem::path svg = dxf;
    svg.replace_extension(".svg");
    // LINE is searched with CRLF on both sides, so it matches a whole line and not part of a
    // longer word.
    const bool made = text.find("ENTITIES") != std::string::npos && text.find("\r\nLINE\r\n") != std::string::npos &&
                      text.ends_with("0\r\nEOF\r\n") && ReadFile(svg).find("<svg") != std::string::npos;
    if (!made) std::printf("       %s is not a whole drawing with its preview\n", dxf.string().c_str());
    whole = whole && made;
  }
  Check(whole, "every DXF has its lines and ends whole, every SVG preview is a picture");
  if (!drawings.empty()) LockedTargetRun(run, drawings.front(), ticked);
}

}  // namespace journey

// Drawing files on a host built without SQLite (the 32-bit Windows build): every open and save
// is refused with the reason, so a caller reports it as it reports any other refused file.
#include "workbench/drawing_file.h"

namespace wb {
namespace {

std::string NoDrawingFiles(const std::filesystem::path& path) {
  return path.string() + ": this build of the workbench has no drawing files (it is built without SQLite)";
}

}  // namespace

void SaveDrawingFile(const Drawing&, const std::filesystem::path& path) {
  throw DrawingFileError(DrawingFileError::Reason::CannotWrite, "cannot save " + NoDrawingFiles(path));
}

Drawing OpenDrawingFile(const std::filesystem::path& path) {
  throw DrawingFileError(DrawingFileError::Reason::CannotRead, "cannot open " + NoDrawingFiles(path));
}

}  // namespace wb

// Both files are serialized in memory and written to synced temporaries before either name is
// touched, so every failure that can be foreseen happens while the old files are still whole.
#include "workbench/draft/sheet_files.h"

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "workbench/draft/dxf_reader.h"
#include "workbench/draft/dxf_writer.h"
#include "workbench/draft/file_lock.h"
#include "workbench/draft/svg_writer.h"
#include "workbench/file_replacement.h"

namespace wb::draft {
namespace {

// Every failure that names a path ends up here: the errno-style code is turned into text through
// the generic category, so a code from the standard library and a constant such as EISDIR read
// alike, and the message takes the form "cannot <doing> <path>: <reason>".
[[noreturn]] void Fail(const std::filesystem::path& path, const char* doing, int error) {
  throw SheetFileError("cannot " + std::string(doing) + ' ' + path.string() + ": " +
                       std::generic_category().message(error));
}

// Renaming a file over a folder fails; found before the first rename, it leaves both old files.
void RefuseFolderAt(const std::filesystem::path& path) {
  // symlink_status looks at the link itself, so a symlink that points at a folder is not refused
  // here. A path that cannot be examined is not refused either; the later steps report their own
  // failure for it.
  std::error_code ignored;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored))) Fail(path, "replace", EISDIR);
}

// The suffix is shared with RemoveStaleSheetTemporaries, so the cleanup finds the temporaries
// these writes leave.
constexpr ReplacementStyle kSheetReplacement{".tmp", false};

// The new version of one file, complete and synced under its temporary name.
std::unique_ptr<FileReplacement> Prepared(const std::filesystem::path& path, std::string_view content) {
  // Both creating the temporary and writing it can throw std::system_error. Each becomes a
  // SheetFileError naming the target path, not the temporary's name.
  try {
    auto file = std::make_unique<FileReplacement>(path, kSheetReplacement);
    file->Write(content);
    return file;
  } catch (const std::system_error& error) {
    // Fail never returns, so the function needs no return after the catch.
    Fail(path, "write", error.code().value());
  }
}

void Commit(FileReplacement& file, const std::filesystem::path& path) {
  try {
    file.Commit();
  } catch (const std::system_error& error) {
    Fail(path, "replace", error.code().value());
  }
}

// The writer validates before it emits anything. Its std::invalid_argument is reworded to name the
// file, and a serialization error surfaces before any file on disk is touched.
std::string Serialize(const SheetWriter& writer, const Sheet& sheet, const std::filesystem::path& path) {
  std::ostringstream out;
  try {
    writer.Write(sheet, out);
  } catch (const std::invalid_argument& error) {
    throw SheetFileError("cannot write " + path.string() + ": " + error.what());
  }
  // The rvalue str() moves the buffer out, so a large drawing is not copied once more.
  return std::move(out).str();
}

// With overwrite, or with nothing at the DXF path, the new sheet is written as it is. An error
// from symlink_status counts as "nothing there". `before` is only filled once the merge has
// succeeded, so a failed read or merge leaves it empty.
Sheet SheetToWrite(const Sheet& sheet, const std::filesystem::path& dxfPath, bool overwrite,
                   std::optional<Sheet>* before) {
  std::error_code error;
  if (overwrite || !std::filesystem::exists(std::filesystem::symlink_status(dxfPath, error))) return sheet;
  try {
    Sheet existing = ReadDxfSheet(dxfPath);
    Sheet merged = MergeSheets(existing, sheet);
    if (before != nullptr) *before = std::move(existing);
    return merged;
  } catch (const DxfReadError& problem) {
    throw SheetFileError(std::string("cannot merge into ") + problem.what());
  }
}

}  // namespace

void RemoveStaleSheetTemporaries(const std::filesystem::path& folder) {
  RemoveStaleTemporaries(folder, kSheetReplacement.suffix);
}

// The suffix is appended, not swapped in: a target "plan.v2" gives "plan.v2.dxf", not "plan.dxf".
std::filesystem::path DxfPathOf(const std::filesystem::path& target) {
  std::filesystem::path path = target;
  return path += ".dxf";
}

std::filesystem::path SvgPathOf(const std::filesystem::path& target) {
  std::filesystem::path path = target;
  return path += ".svg";
}

Sheet MergeSheets(const Sheet& existing, const Sheet& added) {
  // Unitless on either side matches anything. Only two stated units that differ conflict.
  if (existing.units != DrawingUnits::Unitless && added.units != DrawingUnits::Unitless &&
      existing.units != added.units) {
    throw SheetFileError("cannot merge: the drawing and the new view are in different units");
  }
  const std::array<bool, kSheetLayerCount> usedBefore = UsedLayers(existing);
  const std::array<bool, kSheetLayerCount> usedAdded = UsedLayers(added);
  std::map<std::string, int> existingByName;
  for (int i = 0; i < kSheetLayerCount; ++i) {
    // try_emplace keeps the first, lowest index when two existing layers show the same name key.
    if (usedBefore[static_cast<std::size_t>(i)]) existingByName.try_emplace(DxfNameKey(BaseDxfLayerName(existing, i)), i);
  }

  std::array<int, kSheetLayerCount> moved{};
  moved.fill(-1);
  // Pass one settles every added layer that can reuse a name or keep its own index before any
  // layer is sent to a free slot. That way a low layer looking for room cannot take an index a
  // higher one could have kept. Example: existing uses 0; added uses 0 (a new name) and 1. Pass
  // one keeps 1 at 1. Pass two sends 0 to the first free slot, 2.
  std::array<bool, kSheetLayerCount> taken = usedBefore;
  for (int i = 0; i < kSheetLayerCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    if (!usedAdded[slot]) continue;
    const auto same = existingByName.find(DxfNameKey(BaseDxfLayerName(added, i)));
    if (same != existingByName.end()) {
      moved[slot] = same->second;
    } else if (!taken[slot]) {
      moved[slot] = i;
      taken[slot] = true;
    }
  }
  Sheet merged = existing;
  for (int i = 0; i < kSheetLayerCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    if (!usedAdded[slot]) continue;
    // The loop stops as soon as a slot is found, and it skips layers pass one already placed.
    for (int free = 0; moved[slot] < 0 && free < kSheetLayerCount; ++free) {
      if (!taken[static_cast<std::size_t>(free)]) {
        moved[slot] = free;
        taken[static_cast<std::size_t>(free)] = true;
      }
    }
    if (moved[slot] < 0) throw SheetFileError("cannot merge: the drawings use more than 256 layers together");
    // Names are only set on slots the existing sheet did not use, so its own names stay. A name
    // equal to the slot's default is stored empty. Added layer 4, unnamed ("Layer 5"), moved to
    // slot 2 stores "Layer 5" explicitly, because slot 2's default is "Layer 3".
    if (!usedBefore[static_cast<std::size_t>(moved[slot])]) {
      const std::string name = EffectiveLayerName(added, i);
      merged.layerNames[static_cast<std::size_t>(moved[slot])] = name == DefaultLayerName(moved[slot]) ? "" : name;
    }
  }

  // Copies are taken so the layer can be rewritten. Every used added layer has a slot by now, and
  // the added entries land after the existing ones.
  for (Stroke stroke : added.strokes) {
    stroke.layer = static_cast<std::uint8_t>(moved[stroke.layer]);
    merged.strokes.push_back(stroke);
  }
  for (Label label : added.labels) {
    label.layer = static_cast<std::uint8_t>(moved[label.layer]);
    merged.labels.push_back(std::move(label));
  }
  for (Fill fill : added.fills) {
    fill.layer = static_cast<std::uint8_t>(moved[fill.layer]);
    merged.fills.push_back(std::move(fill));
  }
  if (merged.units == DrawingUnits::Unitless) merged.units = added.units;
  return merged;
}

void WriteSheetFiles(const Sheet& sheet, const std::filesystem::path& target, bool overwrite,
                     std::optional<Sheet>* before) {
  // The reset comes first, so after any throw `before` is empty and never holds a stale drawing.
  if (before != nullptr) before->reset();
  const std::filesystem::path dxfPath = DxfPathOf(target);
  const std::filesystem::path svgPath = SvgPathOf(target);
  // Checking the lock can itself fail with a system_error. It is reported as a SheetFileError like
  // every other failure.
  try {
    if (IsLockedByAnotherProcess(dxfPath)) throw SheetFileError(dxfPath.string() + " is in use by another user");
  } catch (const std::system_error& error) {
    throw SheetFileError(error.what());
  }
  const Sheet content = SheetToWrite(sheet, dxfPath, overwrite, before);
  const std::string dxf = Serialize(DxfWriter(), content, dxfPath);
  const std::string svg = Serialize(SvgWriter(), content, svgPath);
  // The order is: lock check, merge, both serializations, folder checks, both temporaries, then
  // the renames. Anything that throws before the first Commit leaves both old files as they were.
  RefuseFolderAt(dxfPath);
  RefuseFolderAt(svgPath);
  const std::unique_ptr<FileReplacement> newDxf = Prepared(dxfPath, dxf);
  const std::unique_ptr<FileReplacement> newSvg = Prepared(svgPath, svg);
  // The drawing first: should the preview's rename fail, the drawing is still the newest.
  Commit(*newDxf, dxfPath);
  Commit(*newSvg, svgPath);
}

}  // namespace wb::draft

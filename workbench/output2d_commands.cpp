// The host's 2D commands and overlays: build the 2D model of the view (all edges, or hidden
// lines removed), set entities aside and carry them over, clean lines up, and merge the result
// into the target's DXF and SVG files.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "shell/host/argument_blocks.h"
#include "workbench/command_table.h"
#include "workbench/draft/dxf_reader.h"
#include "workbench/draft/generate_sheet.h"
#include "workbench/draft/preserved_entities.h"
#include "workbench/draft/sheet_files.h"
#include "workbench/draft/stroke_cleanup.h"
#include "workbench/draft/window_clip.h"
#include "workbench/view_generate_options.h"
#include "workbench/workbench.h"

namespace wb {
namespace {

constexpr std::int32_t kTargetKind = 10;
constexpr std::int32_t kSourceKind = 211;
constexpr const char* kRewriteSymbol = "@config@save2drewrite";
constexpr int kCleanupSlot = 41;
constexpr int kToleranceSlot = 31;

Output2DState& State() { return Workbench::Get().Output2D(); }

// Records why a step failed; the first reason is the one that explains the view.
host::Status Fail(const std::string& why) {
  if (State().failure.empty()) State().failure = why;
  return 0;
}

std::string SkippedWarning(std::vector<host::EntityHandle> skipped) {
  std::ranges::sort(skipped);
  skipped.erase(std::unique(skipped.begin(), skipped.end()), skipped.end());
  constexpr std::size_t kNamed = 5;
  std::string handles;
  for (std::size_t i = 0; i < std::min(skipped.size(), kNamed); ++i) {
    handles += (i == 0 ? "" : ", ") + std::to_string(skipped[i]);
  }
  if (skipped.size() > kNamed) handles += ", ...";
  return std::to_string(skipped.size()) + (skipped.size() == 1 ? " entity" : " entities") +
         " not drawn, in whole or in part: coordinates that are not numbers or lie beyond 1e12 (entity " + handles +
         ")";
}

// The 2D model of the view on screen, or nothing when it cannot be made (the failure says why).
// Each view's save begins with its model, so the notes of the view before are cleared here.
std::optional<draft::Sheet> ModelOfView(bool hideHiddenLines) {
  State().failure.clear();
  State().warnings.clear();
  const Drawing& drawing = Workbench::Get().CurrentDrawing();
  draft::GenerationNotes notes;
  try {
    draft::Sheet sheet = draft::GenerateSheet(drawing, GenerateOptionsOfView(hideHiddenLines), &notes);
    sheet.units = DrawingUnitsOfHost();
    for (int i = 0; i < kLayerCount; ++i) sheet.layerNames[static_cast<std::size_t>(i)] = drawing.layers[static_cast<std::size_t>(i)].name;
    if (!notes.skipped.empty()) State().warnings.push_back(SkippedWarning(std::move(notes.skipped)));
    return sheet;
  } catch (const draft::GenerationLimitError& error) {
    Fail(error.what());
  } catch (const std::bad_alloc&) {
    Fail("the 2D drawing of the view does not fit in memory");
  }
  return std::nullopt;
}

// The entity flags are the host's hidden bit; blanking for the generation uses it and
// remembers which entities it changed, so that only those are shown again.
void SetHidden(host::EntityHandle handle, bool hidden) {
  Entity* entity = Workbench::Get().CurrentDrawing().Find(handle);
  if (entity == nullptr) return;
  std::uint8_t& flags = entity->header.bytes[host::kHeaderFlags];
  flags = static_cast<std::uint8_t>(hidden ? (flags | host::kFlagHidden) : (flags & ~host::kFlagHidden));
}

std::string LongName(std::int32_t kind) {
  const auto found = State().longNames.find(kind);
  return found != State().longNames.end() ? found->second : std::string();
}

// The rewrite switch: 1 (also when the symbol is missing) replaces the target.
bool OverwriteTarget() {
  const auto found = State().symbols.find(kRewriteSymbol);
  if (found == State().symbols.end()) return true;
  return std::lround(std::strtod(found->second.c_str(), nullptr)) == 1;
}

host::Status Create2DModel() {
  State().model = ModelOfView(false);
  return State().model ? host::kOk : 0;
}

host::Status HiddenLines() {
  State().hiddenLineModel = ModelOfView(true);
  return State().hiddenLineModel ? host::kOk : 0;
}

host::Status CopyHiddenLineModel() {
  if (!State().hiddenLineModel) return 0;
  State().model = std::move(*State().hiddenLineModel);
  State().hiddenLineModel.reset();
  return host::kOk;
}

host::Status SelectionExists() {
  globr[0] = State().selection.empty() ? 0.0F : 1.0F;
  return host::kOk;
}

host::Status AddSource() {
  Output2DState& state = State();
  if (!state.model) return Fail("no 2D model of the view was made");
  state.sources.push_back(std::move(*state.model));
  state.model.reset();
  state.sourceTarget = LongName(kSourceKind);
  return host::kOk;
}

// The sources are taken whether or not they can be written: left behind, they would end up in
// the next view's file.
host::Status WriteMergedSources() {
  Output2DState& state = State();
  std::vector<draft::Sheet> sources = std::move(state.sources);
  state.sources.clear();
  if (sources.empty()) return Fail("no 2D model of the view was made");
  if (state.sourceTarget.empty()) return Fail("no file was named for the 2D drawing");
  const bool replace = OverwriteTarget();
  state.lastMergeReplaced = replace;
  state.lastMerge.reset();
  try {
    Output2DState::Merge merge{state.sourceTarget, std::move(sources.front()), std::nullopt};
    for (std::size_t i = 1; i < sources.size(); ++i) merge.added = draft::MergeSheets(merge.added, sources[i]);
    // An empty drawing is what a view that failed to come out looks like; it is never saved.
    if (merge.added.Empty()) return Fail("nothing of the drawing is in the view");
    draft::WriteSheetFiles(merge.added, merge.target, replace, &merge.before);
    state.lastMerge = std::move(merge);
  } catch (const std::exception& error) {
    return Fail(error.what());  // the old files stay as they were
  }
  ++state.mergesWritten;
  return host::kOk;
}

// Writing a 2D file is the host's long pause: the user's input is let through after it.
host::Status MergeSources() {
  const host::Status written = WriteMergedSources();
  Workbench::Get().LetInputThrough();
  return written;
}

// Clips the target to the view's window. After a merge into it, only what the merge added is
// clipped: what the file held before belongs to other views and their windows.
host::Status AutoClip() {
  const std::string target = LongName(kTargetKind);
  std::optional<Output2DState::Merge> merge = std::move(State().lastMerge);
  State().lastMerge.reset();
  const std::filesystem::path dxf = target + ".dxf";
  std::error_code error;
  if (target.empty() || !std::filesystem::exists(dxf, error)) return 0;
  try {
    // The window is in view coordinates, centred on the target; the drawing is in the sheet's.
    const std::array<double, 4>& window = Workbench::Get().View().window;
    const draft::Point2 offset = draft::Projection(GenerateOptionsOfView(false).view).SheetOffset();
    const draft::Box2 box{{window[0] - offset.x, window[1] - offset.y}, {window[2] - offset.x, window[3] - offset.y}};
    draft::Sheet sheet;
    if (merge && merge->target == target) {
      sheet = std::move(merge->added);
      draft::ClipToWindow(sheet, box);
      if (merge->before) sheet = draft::MergeSheets(*merge->before, sheet);
    } else {
      sheet = draft::ReadDxfSheet(dxf);
      draft::ClipToWindow(sheet, box);
    }
    // A window beside the drawing would leave an empty file; the drawing stays unclipped.
    if (sheet.Empty()) {
      State().warnings.emplace_back("nothing lies inside the view's window; the drawing is not clipped");
      return 0;
    }
    draft::WriteSheetFiles(sheet, target, true);
  } catch (const std::exception& problem) {
    State().warnings.push_back(std::string("the drawing could not be clipped: ") + problem.what());
    return 0;
  }
  return host::kOk;
}

// Overlays ----------------------------------------------------------------------------------

host::Status ClearOrKeepSelection() {
  if (globc[0] == '0') State().selection.clear();
  return host::kOk;
}

// "extract" with globr[9] = 1 sets aside what the selection shows on screen (an entity hidden
// or on a layer switched off is no part of the view); with 0 it carries that into the 2D model
// of the view, once: a later view that set nothing aside (its selection was empty) must not
// receive this one's entities.
host::Status Extract() {
  Output2DState& state = State();
  if (globr[9] == 1.0F) {
    const Drawing& drawing = Workbench::Get().CurrentDrawing();
    state.preserved.clear();
    for (const host::EntityHandle handle : state.selection) {
      const Entity* entity = drawing.Find(handle);
      if (entity != nullptr && !entity->Hidden() && drawing.layers[entity->header.bytes[host::kHeaderLayer]].on) {
        state.preserved.push_back(handle);
      }
    }
    return host::kOk;
  }
  const std::vector<host::EntityHandle> preserved = std::move(state.preserved);
  state.preserved.clear();
  if (!state.model) state.model = draft::Sheet{};
  draft::GenerationNotes notes;
  draft::AddPreservedEntities(Workbench::Get().CurrentDrawing(), preserved, GenerateOptionsOfView(false), *state.model, &notes);
  if (!notes.skipped.empty()) state.warnings.push_back(SkippedWarning(std::move(notes.skipped)));
  return host::kOk;
}

host::Status Blank() {
  Output2DState& state = State();
  switch (globc[0]) {
    case '1':  // hide the selected entities for the generation
      for (const host::EntityHandle handle : state.selection) {
        const Entity* entity = Workbench::Get().CurrentDrawing().Find(handle);
        if (entity == nullptr || entity->Hidden()) continue;
        SetHidden(handle, true);
        state.blanked.push_back(handle);
      }
      break;
    case '0':  // show them again; globr[0] = 1 tells the caller all are back
      for (const host::EntityHandle handle : state.blanked) SetHidden(handle, false);
      state.blanked.clear();
      globr[0] = 1.0F;
      break;
    case '6':
      globr[114] = 1.0F;
      break;
    default:  // '2', '3', '4': the host's other blanking passes have nothing to do here
      break;
  }
  return host::kOk;
}

host::Status CleanLines() {
  Output2DState& state = State();
  if (!state.model) return 0;
  const auto code = static_cast<int>(std::lround(globr[kCleanupSlot]));
  const double tolerance = globr[kToleranceSlot] > 0.0F ? globr[kToleranceSlot] : 0.01;
  state.lastCleanupCode = code;
  state.lastCleanupTolerance = tolerance;
  try {
    if ((code & 1) != 0) draft::RemoveCoincidentStrokes(*state.model, tolerance);
    if ((code & 2) != 0) draft::MergeCollinearStrokes(*state.model, tolerance);
  } catch (const std::bad_alloc&) {
    state.model.reset();  // half cleaned up is no drawing to save
    return Fail("cleaning up the lines of the view does not fit in memory");
  }
  return host::kOk;
}

host::Status ConvertHiddenLines() { return State().hiddenLineModel ? host::kOk : 0; }

constexpr NamedCommand kOutput2DCommands[] = {
    {"create_2d_model", &Create2DModel},   {"hiden1", &HiddenLines},
    {"qel_copy_file", &CopyHiddenLineModel}, {"selection_exist", &SelectionExists},
    {"save2d_add_source", &AddSource},     {"merge_save2d_files", &MergeSources},
    {"AutoClip", &AutoClip},
};

constexpr NamedCommand kOutput2DOverlays[] = {
    {"qel_sel", &ClearOrKeepSelection}, {"extract", &Extract},   {"blank", &Blank},
    {"shadows", &CleanLines},           {"hconv", &ConvertHiddenLines},
};

}  // namespace

std::span<const NamedCommand> Output2DCommands() { return kOutput2DCommands; }
std::span<const NamedCommand> Output2DOverlays() { return kOutput2DOverlays; }

}  // namespace wb

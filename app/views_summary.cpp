// Listing cameras, sections, plans and selection sets through the plug-in's own view classes.
#include "app/views_summary.h"

#include <charconv>

#include "app/counted.h"
#include "model/current_database.h"
#include "resources/string_table.h"
#include "shell/host/argument_blocks.h"
#include "views/camera_settings.h"
#include "views/hr_camera_mgr.h"
#include "views/hr_plane.h"
#include "views/hr_section.h"
#include "views/hr_selection.h"
#include "views/view_collection.h"

namespace app {
namespace {

// Flattens one camera into a line. The name, 2D tick, modes and handle come from the camera; the
// eye and target come from its settings.
CameraLine Describe(const HRCamera& camera) {
  CameraSettings settings;
  camera.GetSettings(settings);
  return {camera.GetHandle(),
          camera.GetName(),
          camera.IsFor2D() == 1,
          camera.GetDisplayMode(),
          camera.GetViewMode(),
          {settings.eye[0], settings.eye[1], settings.eye[2]},
          {settings.target[0], settings.target[1], settings.target[2]}};
}

// The host's drawing unit, by the letter it keeps in the argument block.
std::string UnitSymbol(char letter) {
  // Any letter not listed falls back to the words "drawing units".
  switch (letter) {
    case 'c': return "cm";
    case 'l': return "mm";
    case 'm': return "m";
    default: return "drawing units";
  }
}

// Writes each coordinate with std::to_chars in its shortest round-trip form, so {1, 2.5, 0} in "m"
// gives "(1, 2.5, 0) m". 32 characters hold any float written this way.
std::string Point(const std::array<float, 3>& point, const std::string& unit) {
  std::string text;
  for (const float value : point) {
    char number[32];
    const auto end = std::to_chars(number, number + sizeof number, value).ptr;
    text += (text.empty() ? "" : ", ") + std::string(number, end);
  }
  return "(" + text + ") " + unit;
}

// Works for both sections and plans. A camera that fails to load is left out, so the list can be
// shorter than GetCameraCount.
template <typename Owner>
OwnerLine DescribeOwner(Owner& owner, host::EntityHandle handle) {
  OwnerLine line{handle, owner.GetName(), owner.IsFor2D() == 1, {}};
  for (std::int32_t i = 0; i < owner.GetCameraCount(); ++i) {
    HRCamera camera;
    if (owner.LoadCamera(i, camera) == 0) line.cameras.push_back(Describe(camera));
  }
  return line;
}

// Any mode outside the four camera constants prints as "unknown view".
const char* ViewModeName(std::int16_t mode) {
  switch (mode) {
    case HRCamera::k2DParallel: return "2D parallel";
    case HRCamera::k2DPerspective: return "2D perspective";
    case HRCamera::k3DParallel: return "3D parallel";
    case HRCamera::k3DPerspective: return "3D perspective";
    default: return "unknown view";
  }
}

std::string DisplayModeName(std::int16_t mode) {
  // Display mode names come from consecutive string-table entries starting at
  // kIdsFirstDisplayMode, indexed by the mode.
  const std::string_view name = resources::LoadString(resources::kIdsFirstDisplayMode + mode);
  // A negative mode, or an entry with no text, gives "mode N", for example "mode -1".
  return mode >= 0 && !name.empty() ? std::string(name) : "mode " + std::to_string(mode);
}

// Writes two lines per camera under the given indent. The first holds the tick box, name, modes
// and entity; the second holds the eye and target in the drawing unit.
void PrintCamera(const CameraLine& camera, const std::string& unit, const char* indent, std::ostream& out) {
  out << indent << (camera.for2D ? "[x] " : "[ ] ") << camera.name << " (" << ViewModeName(camera.viewMode) << ", "
      << DisplayModeName(camera.displayMode) << ", entity " << camera.handle << ")\n";
  out << indent << "    eye " << Point(camera.eye, unit) << ", target " << Point(camera.target, unit) << '\n';
}

void PrintOwners(const char* title, const std::vector<OwnerLine>& owners, const std::string& unit,
                 std::ostream& out) {
  // Writes a heading with the count, then each owner with its tick box and camera count, with its
  // cameras indented four spaces beneath it.
  out << title << ": " << owners.size() << '\n';
  for (const OwnerLine& owner : owners) {
    out << "  " << (owner.for2D ? "[x] " : "[ ] ") << owner.name << " (entity " << owner.handle << "), "
        << Counted(static_cast<long long>(owner.cameras.size()), "camera", "cameras") << '\n';
    for (const CameraLine& camera : owner.cameras) PrintCamera(camera, unit, "    ", out);
  }
}

}  // namespace

ViewsSummary CollectViews() {
  ViewsSummary views;
  // The unit letter is taken from the host's argument block before anything else is read.
  views.unit = UnitSymbol(globc[94]);
  // SetDatabase comes before the general camera loop, which reads from the database made current
  // here.
  SetDatabase(db.handle);
  // In every list below, anything that fails to load is skipped without notice, so the counts show
  // only what loaded.
  for (std::int32_t i = 0; i < GetGeneralCameraCount(); ++i) {
    HRCamera camera;
    if (LoadGeneralCamera(camera, i) == 0) views.cameras.push_back(Describe(camera));
  }
  const host::DatabaseHandle database = GetCurrentDatabase();
  for (const host::EntityHandle handle : CollectSectionHandles(database)) {
    HRSection section;
    if (section.Load(handle) == 0) views.sections.push_back(DescribeOwner(section, handle));
  }
  for (const host::EntityHandle handle : CollectPlanHandles(database)) {
    HRPlane plan;
    if (plan.Load(handle) == 0) views.plans.push_back(DescribeOwner(plan, handle));
  }
  for (const host::EntityHandle handle : CollectSelectionHandles()) {
    HRSelection selection;
    if (selection.Load(handle) == 0) {
      views.selections.push_back({handle, selection.GetName(), selection.GetCameraCount(),
                                  selection.GetSectionCount(), selection.GetPlanCount()});
    }
  }
  return views;
}

// Prints units, general cameras, sections, plans and selection sets, in that order. Counted picks
// the singular or plural noun.
void PrintViews(const ViewsSummary& views, std::ostream& out) {
  out << "Units: " << views.unit << '\n';
  out << "Cameras: " << views.cameras.size() << '\n';
  for (const CameraLine& camera : views.cameras) PrintCamera(camera, views.unit, "  ", out);
  PrintOwners("Sections", views.sections, views.unit, out);
  PrintOwners("Plans", views.plans, views.unit, out);
  out << "Selection sets: " << views.selections.size() << '\n';
  for (const SelectionLine& selection : views.selections) {
    out << "  " << selection.name << " (entity " << selection.handle << "): "
        << Counted(selection.cameras, "camera", "cameras") << ", " << Counted(selection.sections, "section", "sections")
        << ", " << Counted(selection.plans, "plan", "plans") << '\n';
  }
}

}  // namespace app

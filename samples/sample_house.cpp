// The sample house's views: cameras, sections and a plan with a camera each, and a selection set.
#include "samples/sample_house.h"

#include <array>
#include <string>

#include "shell/host/argument_blocks.h"
#include "views/hr_camera_mgr.h"
#include "views/hr_plane.h"
#include "views/hr_section.h"
#include "views/hr_selection.h"
#include "workbench/workbench.h"

namespace samples {
namespace {

constexpr float kLabelHeight = 0.5F;  // the sections' labels
constexpr int kTextHeightSetting = 22;  // globr: the host's current text height

wb::Drawing& Current() { return wb::Workbench::Get().CurrentDrawing(); }

CameraSettings View(host::Point3f eye, host::Point3f target, std::int16_t viewMode, std::int16_t displayMode,
                    std::array<double, 4> window, std::uint8_t showSections = 1) {
  CameraSettings settings;
  settings.eye[0] = eye.x;
  settings.eye[1] = eye.y;
  settings.eye[2] = eye.z;
  settings.target[0] = target.x;
  settings.target[1] = target.y;
  settings.target[2] = target.z;
  settings.cone = 45.0F;
  for (std::size_t i = 0; i < 4; ++i) settings.viewWindow[i] = window[i];
  settings.displayMode = displayMode;
  settings.viewMode = viewMode;
  settings.layers.fill(1);
  settings.showSections = showSections;
  settings.autoClip = 1;
  settings.overwrite2D = 1;
  settings.removeCoincident = 1;
  settings.lineMerge = 1;
  settings.scaleMode = 'a';
  return settings;
}

void AddGeneralCamera(const std::string& name, const CameraSettings& settings) {
  HRCamera camera;
  camera.SetSettings(settings);
  camera.SetName(name);
  camera.SetFor2D(1);
  AddGeneralCamera(camera);
}

// Gives an owner's first camera a view and ticks it for 2D.
template <typename Owner>
void SetFirstCamera(Owner& owner, const CameraSettings& settings) {
  HRCamera camera;
  if (owner.LoadCamera(0, camera) != 0) return;
  const std::string name = camera.GetName();
  camera.SetSettings(settings);
  camera.SetName(name);
  camera.SetFor2D(1);
  owner.SaveCamera(0, camera);
}

// The symbol's entities (its instance and the block's members) on the sections' layer, as a
// user keeps them.
void PutOnSectionLayer(host::EntityHandle instance) {
  wb::Drawing& drawing = Current();
  wb::Entity* placed = drawing.Find(instance);
  if (placed == nullptr) return;
  placed->header.bytes[host::kHeaderLayer] = kSections;
  const wb::Entity* block = drawing.Find(wb::ReadRecord<host::PlacedBlockRecord>(*placed).block);
  if (block == nullptr) return;
  for (const host::EntityHandle member : block->members) {
    if (wb::Entity* entity = drawing.Find(member)) entity->header.bytes[host::kHeaderLayer] = kSections;
  }
}

host::EntityHandle AddSection(const std::string& name, host::Point3f start, host::Point3f end,
                              const CameraSettings& view) {
  HRSection section;
  section.SetName(name);
  SectionSettings settings;
  settings.start[0] = start.x;
  settings.start[1] = start.y;
  settings.start[2] = start.z;
  settings.end[0] = end.x;
  settings.end[1] = end.y;
  settings.end[2] = end.z;
  settings.symbolFile = "...sec_sym\\sec01";
  section.SetSettings(settings);
  section.Create();
  PutOnSectionLayer(section.GetHandle());
  section.ShowView(-1);
  section.AddCamera("Default");
  SetFirstCamera(section, view);
  return section.GetHandle();
}

host::EntityHandle AddPlan(const std::string& name, host::Point3f base, host::Point3f dir, const CameraSettings& view) {
  HRPlane plan;
  const float basePoint[3] = {base.x, base.y, base.z};
  const float dirPoint[3] = {dir.x, dir.y, dir.z};
  plan.DefineFromPoints(name, basePoint, dirPoint);
  plan.Create();
  plan.ShowView(-1);
  plan.AddCamera("Default");
  SetFirstCamera(plan, view);
  return plan.GetHandle();
}

}  // namespace

void BuildSampleHouse() {
  AddSampleHouseModel();

  const host::Point3f middle{kLength / 2.0F, kDepth / 2.0F, kStorey};
  const host::Point3f above{kLength / 2.0F, kDepth / 2.0F, 50.0F};
  const host::Point3f below{kLength / 2.0F, kDepth / 2.0F, 0.0F};
  AddGeneralCamera("Street perspective",
                   View({-8.0F, -18.0F, 7.0F}, middle, HRCamera::k3DPerspective, 2, {-12.0, -9.0, 12.0, 9.0}, 0));
  AddGeneralCamera("Axonometric",
                   View({25.0F, -21.0F, 23.0F}, middle, HRCamera::k3DParallel, 4, {-12.0, -9.0, 12.0, 9.0}, 0));
  // Plans take in the section marks beyond the ends of the cut lines.
  const std::array<double, 4> planWindow{-10.0, -8.0, 10.0, 8.0};
  AddGeneralCamera("Site plan", View(above, below, HRCamera::k2DParallel, 2, planWindow));
  // The plan a newcomer sees annotated: the model's edges without the roof, the ground floor's
  // texts and the dimensions carried over.
  CameraSettings annotated = View(above, below, HRCamera::k2DParallel, 0, planWindow);
  annotated.layers[kRoof] = 0;
  annotated.layers[kUpperTexts] = 0;
  annotated.preserveDimensions = 1;
  annotated.preserveText = 1;
  AddGeneralCamera("Annotated plan", annotated);

  // The sections' labels take the text height of the host's text settings.
  globr[kTextHeightSetting] = kLabelHeight;
  const host::Point3f acrossMiddle{kLength / 2.0F, kDepth / 2.0F, 4.0F};
  // Section A runs along the house just before the ridge, through the left window and the
  // passage in the inner wall.
  const float sectionY = 3.75F;
  const host::EntityHandle sectionA =
      AddSection("A", {-3.0F, sectionY, 0.0F}, {kLength + 3.0F, sectionY, 0.0F},
                 View({kLength / 2.0F, -30.0F, 4.0F}, acrossMiddle, HRCamera::k3DParallel, 2, {-8.0, -6.0, 8.0, 6.0}));
  const host::EntityHandle sectionB =
      AddSection("B", {5.0F, kDepth + 3.0F, 0.0F}, {5.0F, -3.0F, 0.0F},
                 View({-30.0F, kDepth / 2.0F, 4.0F}, acrossMiddle, HRCamera::k3DParallel, 2, {-8.0, -6.0, 8.0, 6.0}));
  const host::EntityHandle plan =
      AddPlan("Ground floor", {kLength / 2.0F, kDepth / 2.0F, 1.2F}, {kLength / 2.0F, kDepth / 2.0F, 10.0F},
              View({kLength / 2.0F, kDepth / 2.0F, 40.0F}, {kLength / 2.0F, kDepth / 2.0F, 0.0F},
                   HRCamera::k3DParallel, 2, {-8.0, -6.0, 8.0, 6.0}));

  HRSelection selection;
  selection.SetName("All views");
  for (std::int32_t i = 0; i < 4; ++i) selection.AddCamera(i);
  selection.AddSection(sectionA, {0});
  selection.AddSection(sectionB, {0});
  selection.AddPlan(plan, {0});
  selection.Create();
}

}  // namespace samples

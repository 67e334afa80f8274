// Writing the selection report: the three headings, each followed by the objects of the
// selection that still load.
#include "ui/selection_report.h"

#include <vector>

#include "framework/resource_module.h"
#include "views/hr_camera.h"
#include "views/hr_camera_mgr.h"
#include "views/hr_plane.h"
#include "views/hr_section.h"
#include "views/hr_selection.h"

namespace {

// Line ends are written explicitly because the report file is opened in binary mode.
constexpr const char* kLineEnd = "\r\n";
// Both rules are 49 characters long: stars under the title, dashes around each block.
const std::string kStarRule(49, '*');
const std::string kDashRule(49, '-');

// String-table ids for each entry's type word and for the three block headings.
enum Word : UINT { kSectionWord = 58, kCameraWord = 59, kPlaneWord = 60 };
enum Heading : UINT { kCamerasHeading = 61, kSectionsHeading = 62, kPlansHeading = 63 };

// Accumulates the report line by line; Take moves the text out, so it is called once, at the end.
class Report {
 public:
  void Line(const std::string& text = {}) { text_ += text + kLineEnd; }
  // Produces prefix, type word, " : " and name, for example the indent, "* ", the section word,
  // then the section's name.
  void Item(const std::string& prefix, UINT word, const std::string& name) {
    Line(prefix + AfxLoadString(word) + " : " + name);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The entries of sections or plans: each owner that loads, with those of its cameras that do.
template <class Owner>
void OwnerEntries(Report& report, const HRSelection& selection, bool plans, const std::string& indent) {
  // The same loop serves both lists: the plans flag chooses which counts, handles and camera lists
  // are read.
  const std::int32_t count = plans ? selection.GetPlanCount() : selection.GetSectionCount();
  for (std::int32_t i = 0; i < count; ++i) {
    Owner owner;
    // An owner that fails to load is skipped together with all of its cameras.
    if (owner.Load(plans ? selection.GetPlanHandle(i) : selection.GetSectionHandle(i)) != 0) continue;
    report.Item(indent + "* ", plans ? kPlaneWord : kSectionWord, owner.GetName());
    std::vector<std::int32_t> cameras;
    if (plans) {
      selection.GetPlanCameras(i, cameras);
    } else {
      selection.GetSectionCameras(i, cameras);
    }
    for (const std::int32_t k : cameras) {
      HRCamera camera;
      // Camera indices refer to the owner's own cameras; those that fail to load are skipped, and
      // the rest sit one indent deeper than their owner.
      if (owner.LoadCamera(k, camera) == 0) report.Item(indent + indent + "- ", kCameraWord, camera.GetName());
    }
  }
}

}  // namespace

// The report is a title line, a star rule and a blank line, then three blocks (cameras, sections,
// plans), each made of a heading, a dash rule, its entries, another dash rule and a blank line.
std::string SelectionReportText(const HRSelection& selection, const std::string& indent) {
  Report report;
  report.Line("Report for selection : " + selection.GetName());
  report.Line(kStarRule);
  report.Line();
  report.Line(AfxLoadString(kCamerasHeading));
  report.Line(kDashRule);
  for (std::int32_t i = 0; i < selection.GetCameraCount(); ++i) {
    HRCamera camera;
    // General cameras are stored as indices into the general camera list, and one that fails to
    // load is left out.
    if (LoadGeneralCamera(camera, selection.GetCamera(i)) == 0) report.Item(indent + "* ", kCameraWord, camera.GetName());
  }
  report.Line(kDashRule);
  report.Line();
  report.Line(AfxLoadString(kSectionsHeading));
  report.Line(kDashRule);
  OwnerEntries<HRSection>(report, selection, false, indent);
  report.Line(kDashRule);
  report.Line();
  report.Line(AfxLoadString(kPlansHeading));
  report.Line(kDashRule);
  OwnerEntries<HRPlane>(report, selection, true, indent);
  report.Line(kDashRule);
  report.Line();
  return report.Take();
}

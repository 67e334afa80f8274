// The pane's "Build 2D" menu: ticking or unticking everything, storing the ticks as a named
// selection, the Selections dialog, and the 2D drawings of the ticked views.
#include <iterator>
#include <string>
#include <vector>

#include "framework/menu.h"
#include "framework/resource_module.h"
#include "resources/string_table.h"
#include "ui/name_dlg.h"
#include "ui/pandex_dlg.h"
#include "ui/pane_objects.h"
#include "ui/progress_dlg.h"
#include "ui/selection_dlg.h"
#include "views/hr_camera.h"
#include "views/hr_camera_mgr.h"
#include "views/hr_selection.h"
#include "views/view_collection.h"

namespace {

// Command ids that TrackPopupMenu returns with TPM_RETURNCMD; they start at 1 because a dismissed
// menu returns 0, which the switch's default case ignores.
enum Command : UINT {
  kSelectAll = 1,
  kDeselectAll = 2,
  kSaveSelection = 3,
  kSelectionsDialog = 4,
  kGenerateAll = 5,
  kGenerateTab = 6,
};

struct MenuItem {
  Command command;
  UINT text;    // string id
  UINT bitmap;  // 0: none
};
// The array order is the menu order: each item's index doubles as its menu position when its
// bitmap is attached by position.
constexpr MenuItem kItems[] = {{kSelectAll, 13, 5057},        {kDeselectAll, 14, 5058}, {kSaveSelection, 30, 5059},
                               {kSelectionsDialog, 46, 5060}, {kGenerateAll, 9, 5061}};
// The last item generates the drawings of the selected tab's objects.
constexpr UINT kGenerateTabText[] = {10, 12, 11};

constexpr UINT kNameTaken = 85;
constexpr UINT kSelectionNotStored = 54;

// The indices of an owner's cameras ticked for 2D, in order.
template <class Owner>
std::vector<std::int32_t> TickedCameras(Owner& owner, host::EntityHandle handle) {
  std::vector<std::int32_t> ticked;
  // A failed load gives an empty list, so SaveSelection still adds that section or plan, just with
  // no cameras.
  if (owner.Load(handle) != 0) return ticked;
  for (std::int32_t k = 0; k < owner.GetCameraCount(); ++k) {
    // Only an exact 1 counts as ticked; for example, with four cameras where 0 and 2 report 1, the
    // result is {0, 2}.
    if (owner.IsCameraFor2D(k) == 1) ticked.push_back(k);
  }
  return ticked;
}

// The comparison is an exact string match, and selections that fail to load are skipped, so a name
// held only by an unloadable selection does not count as taken.
bool SelectionNameTaken(const std::string& name) {
  for (const host::EntityHandle handle : CollectSelectionHandles()) {
    HRSelection selection;
    if (selection.Load(handle) == 0 && selection.GetName() == name) return true;
  }
  return false;
}

}  // namespace

void CPandexDlg::OnBuild2D() {
  // The cursor position of the current message is read before the menu's own loop runs, so the
  // menu opens where the click happened.
  const DWORD position = ::GetMessagePos();
  CMenu menu;
  menu.CreatePopupMenu();
  // The bitmaps must outlive TrackPopupMenu because the menu draws from them; they are destroyed
  // when this function returns, after DestroyMenu.
  CBitmap bitmaps[std::size(kItems)];
  for (std::size_t i = 0; i < std::size(kItems); ++i) {
    menu.AppendMenu(MF_STRING, kItems[i].command, AfxLoadString(kItems[i].text));
    bitmaps[i].LoadBitmap(kItems[i].bitmap);
    // Position i is right only because nothing precedes these items and each pass appends exactly
    // one; the same bitmap serves the checked and unchecked states.
    menu.SetMenuItemBitmaps(static_cast<UINT>(i), MF_BYPOSITION, &bitmaps[i], &bitmaps[i]);
  }
  const int tab = SelectedTab();
  // Other tabs get only the five fixed items, so kGenerateTab cannot be chosen there; within
  // range, the tab number indexes kGenerateTabText directly.
  if (tab >= kCamerasTab && tab <= kPlansTab) {
    menu.AppendMenu(MF_STRING, kGenerateTab, AfxLoadString(kGenerateTabText[tab]));
  }
  const int chosen = menu.TrackPopupMenu(TPM_CENTERALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD, GET_X_LPARAM(position),
                                         GET_Y_LPARAM(position), this);
  // The menu is gone before any dialog below opens.
  menu.DestroyMenu();
  switch (chosen) {
    case kSelectAll:
      SelectAllFor2D(true);
      break;
    case kDeselectAll:
      SelectAllFor2D(false);
      break;
    case kSaveSelection:
      AskAndSaveSelection();
      break;
    case kSelectionsDialog: {
      CSelectionDlg selections(this);
      selections.DoModal();
      break;
    }
    case kGenerateAll:
      GenerateDrawings(CProgressDlg::kAll);
      break;
    case kGenerateTab:
      // The tab picks the mode, and the cameras tab falls through to kCameras.
      GenerateDrawings(tab == kSectionsTab ? CProgressDlg::kSections
                       : tab == kPlansTab  ? CProgressDlg::kPlans
                                           : CProgressDlg::kCameras);
      break;
    default:
      break;
  }
}

void CPandexDlg::SelectAllFor2D(bool state) {
  // Only two levels are walked: each root and its direct children, with a root's state applied
  // before its children's.
  for (HTREEITEM root = tree_.GetRootItem(); root; root = tree_.GetNextSiblingItem(root)) {
    tree_.SetCheck(root, state ? TRUE : FALSE);
    ApplyCheckState(root);
    for (HTREEITEM child = tree_.GetChildItem(root); child; child = tree_.GetNextSiblingItem(child)) {
      tree_.SetCheck(child, state ? TRUE : FALSE);
      ApplyCheckState(child);
    }
  }
}

void CPandexDlg::AskAndSaveSelection() {
  CNameDlg nameDialog(nullptr);
  // Cancelling the name dialog stores nothing.
  if (nameDialog.DoModal() != IDOK) return;
  // A taken name only shows the error; nothing is stored and the user must start over from the
  // menu.
  if (SelectionNameTaken(nameDialog.Name())) {
    MessageBox(AfxLoadString(kNameTaken), AfxLoadString(resources::kIdsError), MB_OK);
    return;
  }
  SaveSelection(nameDialog.Name());
}

// Sections and plans that do not load still get an entry: the selection lists them all.
void CPandexDlg::SaveSelection(const std::string& name) {
  HRSelection selection;
  selection.SetName(name);
  for (std::int32_t i = 0; i < GetGeneralCameraCount(); ++i) {
    HRCamera camera;
    // General cameras are stored by index, and one that fails to load is left out.
    if (LoadGeneralCamera(camera, i) == 0 && camera.IsFor2D() == 1) selection.AddCamera(i);
  }
  for (const host::EntityHandle handle : sectionHandles_) {
    HRSection section;
    selection.AddSection(handle, TickedCameras(section, handle));
  }
  for (const host::EntityHandle handle : planHandles_) {
    HRPlane plan;
    selection.AddPlan(handle, TickedCameras(plan, handle));
  }
  // A Create failure only shows the error; the ticks are not changed either way.
  if (selection.Create() != 0) {
    MessageBox(AfxLoadString(kSelectionNotStored), AfxLoadString(resources::kIdsError), MB_OK | MB_ICONHAND);
  }
}

void CPandexDlg::GenerateDrawings(int mode) {
  CProgressDlg progress;
  progress.SetMode(mode);
  // Handles are passed only for the modes that draw them: kAll gets both lists, kCameras neither.
  if (mode == CProgressDlg::kSections || mode == CProgressDlg::kAll) progress.SetSectionHandles(sectionHandles_);
  if (mode == CProgressDlg::kPlans || mode == CProgressDlg::kAll) progress.SetPlanHandles(planHandles_);
  progress.DoModal();
}

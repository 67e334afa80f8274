// A double-click on a tree item: the settings dialog of the camera or section it stands for,
// whose record is stored back after OK.
#include "framework/cwinapp.h"
#include "shell/host/qeldll.h"
#include "ui/camera_setting.h"
#include "ui/pandex_dlg.h"
#include "ui/pane_objects.h"
#include "ui/section_settings_dlg.h"
#include "views/hr_camera.h"
#include "views/hr_camera_mgr.h"

// The selected item counts, not the point clicked. An object that no longer loads gets no
// dialog (its settings would be a fresh object's, stored over it): the pane reloads instead.
void CPandexDlg::OnItemDoubleClick(NMHDR*, LRESULT* result) {
  *result = 0;
  const HTREEITEM item = tree_.GetSelectedItem();
  if (!item || !ShowsSelectedTab(item)) return;
  const int tab = SelectedTab();
  const bool child = static_cast<bool>(tree_.GetParentItem(item));
  if (tab == kCamerasTab) {
    EditGeneralCamera(item);
  } else if (tab == kSectionsTab && !child) {
    EditSection(item);
  } else if (child) {
    EditOwnedCamera(item, tab);
  }
}

void CPandexDlg::EditGeneralCamera(HTREEITEM item) {
  const std::int32_t index = pane::IndexOf(tree_.GetItemData(item));
  HRCamera camera;
  if (LoadGeneralCamera(camera, index) != 0) {
    Refresh();
    return;
  }
  CameraSettings settings;
  camera.GetSettings(settings);
  CCameraSetting dialog(AfxGetMainWnd());
  dialog.SetRecord(settings);
  if (dialog.DoModal() != IDOK) return;
  dialog.GetRecord(settings);
  camera.SetSettings(settings);
  UpdateGeneralCamera(camera, index);
}

// A plain line (type 0) has no width and no colour of its own.
void CPandexDlg::EditSection(HTREEITEM item) {
  HRSection section;
  if (section.Load(pane::HandleOf(tree_.GetItemData(item))) != 0) {
    Refresh();
    return;
  }
  SectionSettings settings;
  section.GetSettings(settings);
  CSectionSettings dialog(nullptr);
  dialog.LoadSettings(settings);
  if (dialog.DoModal() != IDOK) return;
  dialog.StoreSettings(settings);
  if (settings.lineType == 0) {
    settings.lineWidth = 0;
    settings.lineColor = 0;
  }
  section.SetSettings(settings);
  section.Save();
  execute_internal_command("redraw_all");
}

void CPandexDlg::EditOwnedCamera(HTREEITEM item, int kind) {
  const HTREEITEM parent = tree_.GetParentItem(item);
  const std::int32_t k = pane::IndexOf(tree_.GetItemData(item));
  pane::WithOwner(kind, [&](auto& owner) {
    HRCamera camera;
    if (owner.Load(pane::HandleOf(tree_.GetItemData(parent))) != 0 || owner.LoadCamera(k, camera) != 0) {
      Refresh();
      return 0;
    }
    CameraSettings settings;
    camera.GetSettings(settings);
    CCameraSetting dialog(AfxGetMainWnd());
    dialog.SetRecord(settings);
    if (kind == kSectionsTab) {
      dialog.SetSectionCamera(1);
    } else {
      dialog.SetPlanCamera(1);
    }
    if (dialog.DoModal() != IDOK) return 0;
    dialog.GetRecord(settings);
    camera.SetSettings(settings);
    owner.SaveCamera(k, camera);
    return 0;
  });
}

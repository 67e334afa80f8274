// The selections dialog: listing the stored selections, removing, loading and reporting one.
#include "ui/selection_dlg.h"

#include <fstream>
#include <string>

#include "framework/data_exchange.h"
#include "framework/resource_module.h"
#include "framework/shell_execute.h"
#include "resources/string_table.h"
#include "shell/host/qeldll.h"
#include "shell/host/qeldll_dialogs.h"
#include "ui/pandex_dlg.h"
#include "ui/pane_objects.h"
#include "ui/selection_report.h"
#include "views/hr_camera_mgr.h"
#include "views/hr_selection.h"
#include "views/view_collection.h"

namespace {

// String-table ids for this dialog's messages, column title and button tips.
enum Text : UINT {
  kDeleteFailed = 48,
  kDeleted = 50,
  kReadFailed = 51,
  kNameColumn = 40,
  kRemoveTip = 81,
  kLoadTip = 82,
  kReportTip = 83,
};
// The report goes to this fixed name in the temporary folder and is truncated each time, so each
// report replaces the previous one.
constexpr const char* kReportFile = "selreport.txt";
constexpr const char* kIndent = "    ";
constexpr int kIndentLine = 166;  // where the host is told the indent's copy was made

}  // namespace

BEGIN_MESSAGE_MAP(CSelectionDlg, CDialog)
ON_BN_CLICKED(5074, OnRemoveSelection)
ON_BN_CLICKED(5073, OnLoadSelection)
ON_BN_CLICKED(5075, OnSelectionReport)
END_MESSAGE_MAP()

CSelectionDlg::CSelectionDlg(CWnd* parent) : CDialog(IDD, parent), pane_(dynamic_cast<CPandexDlg*>(parent)) {}

void CSelectionDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, 5075, reportButton_);
  DDX_Control(dx, 5072, list_);
  DDX_Control(dx, 5073, loadButton_);
  DDX_Control(dx, 5074, removeButton_);
}

BOOL CSelectionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  tips_.Create(this);
  tips_.AddTool(&reportButton_, kReportTip);
  tips_.AddTool(&removeButton_, kRemoveTip);
  tips_.AddTool(&loadButton_, kLoadTip);
  removeButton_.SetIcon(5003U);
  loadButton_.SetIcon(5056U);
  reportButton_.SetIcon(5066U);
  listImages_.Create(5062U, 13, 1, RGB(255, 0, 255));
  list_.SetImageList(&listImages_, LVSIL_SMALL);
  list_.InsertColumn(0, AfxLoadString(kNameColumn), LVCFMT_LEFT, 190);
  // Rows follow the order CollectSelectionHandles returns, and a selection that fails to load gets
  // no row; each row's item data carries its handle, read back through pane::HandleOf.
  for (const host::EntityHandle handle : CollectSelectionHandles()) {
    HRSelection selection;
    if (selection.Load(handle) != 0) continue;
    const int row = list_.InsertItem(list_.GetItemCount(), selection.GetName(), 0);
    list_.SetItemData(row, pane::ItemData(handle));
  }
  return TRUE;
}

// Searching from -1 starts at the first row and returns the first selected one.
int CSelectionDlg::SelectedRow() const { return list_.GetNextItem(-1, LVNI_SELECTED); }

void CSelectionDlg::OnRemoveSelection() {
  const int row = SelectedRow();
  if (row < 0) return;
  // The row is removed only after the delete succeeds, so the list keeps matching the drawing on
  // failure.
  if (DeleteSelection(pane::HandleOf(list_.GetItemData(row))) != 0) {
    MessageBox(AfxLoadString(kDeleteFailed), AfxLoadString(resources::kIdsError), MB_OK | MB_ICONHAND);
    return;
  }
  list_.DeleteItem(row);
  MessageBox(AfxLoadString(kDeleted), AfxLoadString(resources::kIdsInfo), MB_OK | MB_ICONASTERISK);
}

// Every tick goes first, whether or not a selection is then loaded; the pane shows the ticks
// the drawing holds afterwards in either case.
void CSelectionDlg::OnLoadSelection() {
  // Without the manager pane as parent, the dynamic_cast in the constructor left this null and
  // loading does nothing, not even clearing ticks.
  if (pane_ == nullptr) return;
  // Ticks are cleared before the row is checked: with no row selected this clears everything and
  // keeps the dialog open.
  ClearAllTicks();
  const int row = SelectedRow();
  HRSelection selection;
  if (row >= 0 && selection.Load(pane::HandleOf(list_.GetItemData(row))) != 0) {
    // The ticks are already cleared at this point, so the pane is refreshed to show that state
    // before the error.
    pane_->Refresh();
    MessageBox(AfxLoadString(kReadFailed), AfxLoadString(resources::kIdsError), MB_OK | MB_ICONHAND);
    return;
  }
  if (row >= 0) selection.Apply();
  pane_->Refresh();
  // The dialog closes only when a selection was actually applied.
  if (row >= 0) EndDialog(IDOK);
}

// Cameras that do not load are left as they are rather than written over with a camera's
// defaults.
void CSelectionDlg::ClearAllTicks() {
  for (std::int32_t i = 0; i < GetGeneralCameraCount(); ++i) {
    HRCamera camera;
    if (LoadGeneralCamera(camera, i) != 0) continue;
    camera.SetFor2D(0);
    UpdateGeneralCamera(camera, i);
  }
  // One lambda serves both sections and plans: it clears the owner's own tick and every camera's
  // tick, then saves once; an owner that fails to load is untouched.
  const auto clear = [](auto& owner, host::EntityHandle handle) {
    if (owner.Load(handle) != 0) return;
    owner.SetFor2D(0);
    for (std::int32_t k = 0; k < owner.GetCameraCount(); ++k) owner.SetCameraFor2D(k, 0);
    owner.Save();
  };
  for (const host::EntityHandle handle : pane_->SectionHandles()) {
    HRSection section;
    clear(section, handle);
  }
  for (const host::EntityHandle handle : pane_->PlanHandles()) {
    HRPlane plan;
    clear(plan, handle);
  }
}

// A report that cannot be written is not reported: the viewer shows what it finds.
void CSelectionDlg::OnSelectionReport() {
  const int row = SelectedRow();
  if (row < 0) return;
  HRSelection selection;
  if (selection.Load(pane::HandleOf(list_.GetItemData(row))) != 0) {
    MessageBox(AfxLoadString(kReadFailed), AfxLoadString(resources::kIdsError), MB_OK | MB_ICONHAND);
    return;
  }
  // If the copy fails, the literal indent is used instead.
  char* indent = log_str_dup_new(kIndent, "SelectionDlg", kIndentLine);
  char* path = get_temp_path(kReportFile);
  if (path != nullptr) {
    {
      // Binary mode writes the report's explicit CRLF line ends unchanged.
      std::ofstream report(path, std::ios::binary | std::ios::trunc);
      report << SelectionReportText(selection, indent != nullptr ? indent : kIndent);
    }
    // The result of ShellExecute is not checked, so a viewer that fails to open goes unreported.
    ShellExecute(m_hWnd, "open", path, "", "", SW_SHOWNORMAL);
  }
  log_free(indent);
  log_free(path);
}

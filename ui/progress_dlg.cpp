// The progress dialog over the 2D batch: the batch walks, names, skips and saves; the dialog
// shows its progress and its end.
#include "ui/progress_dlg.h"

#include "display/build_batch.h"
#include "framework/data_exchange.h"
#include "framework/message_box.h"
#include "framework/resource_module.h"
#include "resources/string_table.h"

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
ON_BN_CLICKED(5070, OnStart)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg() : CDialog(IDD, nullptr) {}

void CProgressDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, 5070, startButton_);
  DDX_Control(dx, 5068, progress_);
  DDX_Control(dx, 5069, status_);
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  progress_.SetStep(1);
  startButton_.SetWindowText(AfxLoadString(resources::kIdsStart));
  return TRUE;
}

// The run happens inside this handler; Cancel is heard only where the host lets input through.
void CProgressDlg::OnStart() {
  if (finished_ == 1) {
    EndDialog(IDOK);
    return;
  }
  HRUtility::Build2DBatch batch(static_cast<HRUtility::BuildMode>(mode_), sections_, plans_);
  batch.OnRunStart([this](std::int32_t upper) {
    startButton_.EnableWindow(FALSE);
    progress_.SetRange(0, static_cast<short>(upper));
    progress_.SetPos(0);
  });
  batch.OnProgress([this](const HRUtility::BuildProgress& progress) {
    if (progress.step->outcome == HRUtility::BuildStep::Outcome::Saved) progress_.StepIt();
    status_.SetWindowText(progress.status);
  });
  if (batch.Run().folderRefused) {
    AfxMessageBox(resources::kIdsCannotCreate2DFolder, MB_OK);
    return;
  }
  finished_ = 1;
  startButton_.SetWindowText(AfxLoadString(resources::kIdsDone));
  startButton_.EnableWindow(TRUE);
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
}

void CProgressDlg::OnCancel() {
  if (startButton_.IsWindowEnabled()) {
    EndDialog(IDCANCEL);
    return;
  }
  finished_ = 1;
}

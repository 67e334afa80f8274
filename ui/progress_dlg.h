// The progress dialog of a 2D run: "Start" makes the 2D drawings of the views ticked for 2D
// (cameras, sections, plans or all of them) with a bar and a "File n of m" line, then reads
// "Done" and closes the dialog. Cancel before the run closes it; during the run it only marks
// the run finished.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/cdialog.h"
#include "framework/controls/button.h"
#include "framework/controls/progress_ctrl.h"
#include "framework/controls/static_control.h"
#include "shell/host/host_types.h"

class CProgressDlg : public CDialog {
 public:
  static constexpr int IDD = 5054;
  enum Mode : std::int32_t { kCameras = 0, kSections = 1, kPlans = 2, kAll = 3 };

  CProgressDlg();

  void SetMode(std::int32_t mode) { mode_ = mode; }
  void SetSectionHandles(const std::vector<host::EntityHandle>& handles) { sections_ = handles; }
  void SetPlanHandles(const std::vector<host::EntityHandle>& handles) { plans_ = handles; }
  bool Finished() const { return finished_ == 1; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnStart();
  void OnCancel() override;

  DECLARE_MESSAGE_MAP()

 private:
  std::int32_t finished_ = 0;
  CButton startButton_;      // 5070
  CProgressCtrl progress_;   // 5068
  CStatic status_;           // 5069
  std::int32_t mode_ = kAll;
  std::vector<host::EntityHandle> sections_;
  std::vector<host::EntityHandle> plans_;
};

// The "Layers" dialog: a camera's 256-layer table as a list of the drawing's layers (all of them
// or only those in use), each with its on/off state, switched by a click on the state. Every
// click changes the table at once, so the caller takes the table back however the dialog closed.
#pragma once

#include "framework/cdialog.h"
#include "framework/image_list.h"
#include "framework/toolkit/button_st.h"
#include "ui/controls/report_ctrl.h"
#include "ui/controls/tool_tip_ctrl_ex.h"
#include "views/hr_camera.h"

class LayerSettings : public CDialog {
 public:
  static constexpr int IDD = 5046;

  explicit LayerSettings(CWnd* parent = nullptr);

  void SetLayers(const HRCamera::LayerTable& layers) { table_ = layers; }
  void GetLayers(HRCamera::LayerTable& layers) const { layers = table_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnShowWindow(BOOL show, UINT status) override;
  void OnListClick(NMHDR* header, LRESULT* result);
  void OnForceAllOn();
  void OnToggleUsedOnly();

  DECLARE_MESSAGE_MAP()

 private:
  void FillList();

  HRCamera::LayerTable table_{};
  int usedOnly_ = 1;
  CReportCtrl list_;           // 5064
  CButtonST forceOnButton_;    // 5065
  CButtonST usedOnlyButton_;   // 5066
  CImageList stateImages_;
  CToolTipCtrlEx tips_;
};

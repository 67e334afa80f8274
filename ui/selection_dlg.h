// The "Selections" dialog: the selections stored in the drawing, with buttons that remove one,
// load one into the manager pane (its ticks replace the current ones) and open a text report
// of one in the system's viewer.
#pragma once

#include "framework/cdialog.h"
#include "framework/controls/list_ctrl.h"
#include "framework/image_list.h"
#include "framework/toolkit/button_st.h"
#include "ui/controls/tool_tip_ctrl_ex.h"

class CPandexDlg;

class CSelectionDlg : public CDialog {
 public:
  static constexpr int IDD = 5055;

  // Loading needs the manager pane as the parent; any other parent lists, removes and reports.
  explicit CSelectionDlg(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnRemoveSelection();
  void OnLoadSelection();
  void OnSelectionReport();

  DECLARE_MESSAGE_MAP()

 private:
  // The row selected in the list, or -1.
  int SelectedRow() const;
  // Clears the 2D tick of every camera, section and plan the pane knows.
  void ClearAllTicks();

  CButtonST reportButton_;  // 5075
  CListCtrl list_;          // 5072
  CButtonST loadButton_;    // 5073
  CButtonST removeButton_;  // 5074
  CImageList listImages_;
  CToolTipCtrlEx tips_;
  CPandexDlg* pane_ = nullptr;
};

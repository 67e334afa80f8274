// The "Camera Settings" dialog: edits one camera's record (2D or 3D, projection, display mode,
// patterns, layers, scale mode, comment and the options of its 2D drawings). Eye, target and
// cone are shown, not edited. The caller fills the record before the run and takes it back
// after OK; cameras of sections and plans are marked, which narrows what they may choose.
#pragma once

#include "framework/cdialog.h"
#include "framework/controls/combo_box.h"
#include "framework/image_list.h"
#include "framework/toolkit/button_st.h"
#include "ui/controls/tool_tip_ctrl_ex.h"
#include "views/camera_settings.h"

class CCameraSetting : public CDialog {
 public:
  static constexpr int IDD = 5012;

  explicit CCameraSetting(CWnd* parent = nullptr);

  void SetRecord(const CameraSettings& record) { record_ = record; }
  void GetRecord(CameraSettings& record) const { record = record_; }
  void SetSectionCamera(int mark) { sectionCamera_ = mark; }
  void SetPlanCamera(int mark) { planCamera_ = mark; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnShowWindow(BOOL show, UINT status) override;
  void OnOK() override;

  void OnToggle2D();
  void OnToggleProjection();
  void OnTogglePatterns();
  void OnDisplayModeMenu();
  void OnLayers();
  void OnDetailMenu();
  void OnPreserveClicked();

  DECLARE_MESSAGE_MAP()

 private:
  void ShowDisplayMode();
  void ShowViewMode();
  void ShowCoordinates();
  void ShowPatterns();
  void ShowDetailLevel();
  // The four Preserve boxes can be used only for a Geometric camera looking straight down.
  void ApplyPreserveAvailability();
  // Preserving dimensions, texts or walls needs a scale that follows the drawing: a fixed scale
  // becomes the automatic one.
  void ApplyScaleRule();
  void ValuesToControls();
  bool ControlsToValues();

  CameraSettings record_;
  int is2D_ = 1;
  int isParallel_ = 1;
  int sectionCamera_ = 0;
  int planCamera_ = 0;
  char scaleChar_ = 'a';
  int scaleIndex_ = 0;
  int preserveWalls_ = 0;
  int preserveDimensions_ = 0;
  int preserveText_ = 0;
  int preserveLayer_ = 0;
  int layerIndex_ = 0;
  CImageList images_;  // display-mode images 0 to 10, the layers image 11
  CToolTipCtrlEx tips_;

  CButtonST twoDButton_;         // 5030
  CButtonST projectionButton_;   // 5031
  CButtonST patternsButton_;     // 5061
  CButtonST displayModeButton_;  // 5032
  CButtonST layersButton_;       // 5033
  CButton detailButton_;         // 5062
  CComboBox scaleList_;          // 5079
  CComboBox layerList_;          // 5086
};

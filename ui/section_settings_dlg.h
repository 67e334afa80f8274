// The "Section Settings" dialog: a section's symbol file (chosen from the host's library), the
// cut line's type, width and colour, its start and end points in the units the user sees, a
// comment and the cut type. OK takes the values, and they become the defaults for new sections.
#pragma once

#include <string>

#include "framework/cdialog.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/combo_box_ex.h"
#include "framework/image_list.h"
#include "ui/controls/combo_line_color.h"
#include "ui/controls/tool_tip_ctrl_ex.h"
#include "views/section_settings.h"

class CSectionSettings : public CDialog {
 public:
  static constexpr int IDD = 5038;

  explicit CSectionSettings(CWnd* parent = nullptr);

  void LoadSettings(SectionSettings record);
  // The values as OK took them; they also become the application's defaults for new sections.
  void StoreSettings(SectionSettings& record) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnShowWindow(BOOL show, UINT status) override;
  void OnOK() override;
  void OnLineTypeChange();
  void OnBrowse();

  DECLARE_MESSAGE_MAP()

 private:
  // Reads the six coordinate fields; false (and the user is told which field) when one holds
  // no number.
  bool TakePoints();

  CComboBox cutTypeList_;       // 5056
  CComboLineColor colorList_;   // 5054
  CComboBoxEx widthList_;       // 5053
  CComboBoxEx lineTypeList_;    // 5052
  CImageList widthImages_;
  CImageList lineTypeImages_;
  CToolTipCtrlEx tips_;

  float start_[3] = {0.0F, 0.0F, 0.0F};
  float end_[3] = {0.0F, 0.0F, 0.0F};
  std::string symbolFile_;
  std::string comment_;
  std::uint16_t lineType_ = 1;
  int widthIndex_ = 0;          // while shown: the width list's index
  std::uint16_t lineWidth_ = 1; // after OK: the width counted from 1
  std::uint16_t lineColor_ = 1;
  char cutType_ = 'b';
};

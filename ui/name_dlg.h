// The "Selection Name" dialog: the name of a selection about to be stored. OK needs a name.
#pragma once

#include <string>

#include "framework/cdialog.h"

class CNameDlg : public CDialog {
 public:
  static constexpr int IDD = 5062;

  explicit CNameDlg(CWnd* parent = nullptr);

  // The name typed, as typed (blanks are a name too).
  const std::string& Name() const { return name_; }

 protected:
  void OnOK() override;

  DECLARE_MESSAGE_MAP()

 private:
  std::string name_;
};

// The selection name dialog.
#include "ui/name_dlg.h"

#include "framework/resource_module.h"
#include "resources/string_table.h"

namespace {

constexpr int kNameEdit = 5074;
constexpr UINT kNoNameTyped = 52;

}  // namespace

BEGIN_MESSAGE_MAP(CNameDlg, CDialog)
END_MESSAGE_MAP()

CNameDlg::CNameDlg(CWnd* parent) : CDialog(IDD, parent) {}

// An empty edit field shows an error and leaves the dialog open for another try, so IDOK always
// comes with a name.
void CNameDlg::OnOK() {
  name_ = GetDlgItemText(kNameEdit);
  if (!name_.empty()) {
    EndDialog(IDOK);
    return;
  }
  MessageBox(AfxLoadString(kNoNameTyped), AfxLoadString(resources::kIdsError), MB_OK | MB_ICONEXCLAMATION);
}

// The library browser dialog over the workbench's symbol library.
#include "workbench/host_ui/symbol_browser.h"

#include <algorithm>

#include "framework/cdialog.h"
#include "framework/controls/combo_box.h"
#include "framework/data_exchange.h"
#include "framework/window_classes.h"
#include "workbench/workbench.h"

namespace wb::ui {
namespace {

// Built once, on the first call, and kept for the program's life. Positions and sizes are in
// dialog units.
const DialogTemplate& BrowserTemplate() {
  using namespace framework;
  constexpr DWORD kDropList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  static const DialogTemplate browser{
      0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0, 0, 180, 66,
      kSymbolBrowserCaption, "MS Shell Dlg", 8, false,
      {
          {IDC_STATIC, kStaticClass, "Folder", WS_VISIBLE | SS_LEFT, 0, 7, 9, 36, 8},
          {kFolderListId, kComboBoxClass, "", kDropList, 0, 46, 7, 127, 90},
          {IDC_STATIC, kStaticClass, "Symbol", WS_VISIBLE | SS_LEFT, 0, 7, 27, 36, 8},
          {kSymbolListId, kComboBoxClass, "", kDropList, 0, 46, 25, 127, 90},
          {IDOK, kButtonClass, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 69, 45, 50, 14},
          {IDCANCEL, kButtonClass, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 123, 45, 50, 14},
      }};
  return browser;
}

class BrowserDialog final : public CDialog {
 public:
  // `folder` is only the folder to open on; it is looked up among the library's folders when the
  // dialog starts.
  BrowserDialog(std::string folder, CWnd* parent) : CDialog(BrowserTemplate(), parent), folder_(std::move(folder)) {}
  const LibraryChoice& Choice() const { return choice_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kFolderListId, folders_);
    DDX_Control(dx, kSymbolListId, symbols_);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const std::string& folder : Library().Folders()) folders_.AddString(folder);
    // FindStringExact gives a negative result when the folder is not listed, and max turns that
    // into the first folder. With no folders at all nothing gets selected, and FillSymbols leaves
    // the symbol list empty.
    folders_.SetCurSel(std::max(0, folders_.FindStringExact(-1, folder_)));
    FillSymbols();
    return TRUE;
  }
  // Nothing is chosen until a symbol is: OK without one stays open.
  void OnOK() override {
    // Without a selection in both lists the dialog stays open and choice_ keeps its earlier value.
    if (folders_.GetCurSel() < 0 || symbols_.GetCurSel() < 0) return;
    choice_ = {folders_.GetLBText(folders_.GetCurSel()), symbols_.GetLBText(symbols_.GetCurSel())};
    EndDialog(IDOK);
  }
  void FillSymbols() {
    // Emptied first, so switching folders never leaves the previous folder's symbols behind.
    symbols_.ResetContent();
    if (folders_.GetCurSel() < 0) return;
    for (const std::string& symbol : Library().Symbols(folders_.GetLBText(folders_.GetCurSel()))) {
      symbols_.AddString(symbol);
    }
    // The first symbol is preselected so that OK works at once; an empty folder leaves no
    // selection.
    symbols_.SetCurSel(symbols_.GetCount() > 0 ? 0 : -1);
  }

  DECLARE_MESSAGE_MAP()

 private:
  // Read from the workbench each time, not copied into the dialog.
  static const SymbolLibrary& Library() { return Workbench::Get().Library().library; }

  CComboBox folders_;
  CComboBox symbols_;
  std::string folder_;
  LibraryChoice choice_;
};

// Choosing another folder refills the symbol list.
BEGIN_MESSAGE_MAP(BrowserDialog, CDialog)
ON_CBN_SELCHANGE(kFolderListId, FillSymbols)
END_MESSAGE_MAP()

}  // namespace

std::optional<LibraryChoice> PickSymbol(const std::string& folder) {
  // Owned by whatever window is active, so the modal dialog blocks that window.
  BrowserDialog browser(folder, CWnd::FromHandle(::GetActiveWindow()));
  // Cancel, or closing the dialog, gives nothing; only OK with a symbol reaches Choice.
  if (browser.DoModal() != IDOK) return std::nullopt;
  return browser.Choice();
}

}  // namespace wb::ui

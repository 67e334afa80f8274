// The runner's actions in the dialogs: double-clicks, check boxes, lists, fields, menus, the
// host's colour picker and library browser, what happens while the program is busy, and
// reading the window in front.
#include <string>

#include "app/pane_script/pane_script_runner.h"
#include "app/pane_script/viewed.h"
#include "app/pane_script/window_reading.h"
#include "framework/controls/list_ctrl.h"
#include "workbench/host_ui/colour_picker.h"
#include "workbench/host_ui/symbol_browser.h"

namespace app::script {

void Runner::Do(const DoubleClickItem& action) { user_.DoubleClickItem(Tree(), action.path); }

// A click toggles the box, so it is clicked only when its state differs from the wanted one.
// "check" on a box already checked does nothing.
void Runner::Do(const SetCheckBox& action) {
  const HWND box = UsableControl(action.control);
  if ((::SendMessage(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != action.checked) user_.Click(box);
}

void Runner::Do(const ChooseItem& action) { user_.ChooseComboItem(UsableControl(action.control), action.item); }

void Runner::Do(const TypeText& action) { user_.TypeOver(UsableControl(action.control), action.text); }

void Runner::Do(const ChooseMenuItem& action) {
  if (action.item.empty()) {
    user_.DismissMenu();
  } else {
    user_.ChooseMenuItem(action.item);
  }
}

// Rows are matched by the text of their first column. The first match is clicked at the given
// column, and no match throws.
void Runner::Do(const ClickCell& action) {
  const HWND list = UsableControl(action.control);
  const Viewed<CListCtrl> rows(list);
  for (int row = 0; row < rows.GetItemCount(); ++row) {
    if (rows.GetItemText(row, 0) == action.row) {
      user_.ClickListCell(list, row, action.column);
      return;
    }
  }
  throw std::runtime_error("the list has no row \"" + action.row + "\"");
}

// The window in front must carry the colour picker's caption. Cancel clicks IDCANCEL. Otherwise
// the palette is asked for swatch N's rectangle, its centre is clicked, then OK.
void Runner::Do(const PickColour& action) {
  const HWND picker = OpenWindow("colour picker");
  if (::GetWindowText(picker) != wb::ui::kColourPickerCaption) throw std::runtime_error("no colour picker is open");
  if (!action.colour) {
    user_.Click(user_.Find(IDCANCEL, picker));
    return;
  }
  const HWND palette = user_.Find(wb::ui::kPaletteId, picker);
  RECT swatch;
  ::SendMessage(palette, wb::ui::kPaletteSwatchRect, static_cast<WPARAM>(*action.colour), reinterpret_cast<LPARAM>(&swatch));
  user_.Click(palette, CRect(swatch).CenterPoint());
  user_.Click(user_.Find(IDOK, picker));
}

// An empty symbol means cancel, and the folder is then ignored. Otherwise the folder list is set
// before the symbol list, and OK is clicked.
void Runner::Do(const PickSymbol& action) {
  const HWND browser = OpenWindow("library browser");
  if (::GetWindowText(browser) != wb::ui::kSymbolBrowserCaption) throw std::runtime_error("no library browser is open");
  if (action.symbol.empty()) {
    user_.Click(user_.Find(IDCANCEL, browser));
    return;
  }
  user_.ChooseComboItem(user_.Find(wb::ui::kFolderListId, browser), action.folder);
  user_.ChooseComboItem(user_.Find(wb::ui::kSymbolListId, browser), action.symbol);
  user_.Click(user_.Find(IDOK, browser));
}

// Nothing runs now: the inner action is queued in meanwhile_ for a later pause.
void Runner::Do(const Meanwhile& action) { meanwhile_.push_back(action.action); }

// A menu shows in front of the window that opened it.
void Runner::Do(const Read&) {
  // A menu is tried first. When the framework reports there is none, the window in front is
  // described instead.
  try {
    user_.OpenMenu();
  } catch (const framework::ScriptError&) {
    DescribeWindow(OpenWindow("window"), out_);
    return;
  }
  DescribeMenu(user_.MenuItemTexts(), out_);
}

}  // namespace app::script

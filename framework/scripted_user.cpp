// The scripted user: locating what is on screen and acting on it through the input entry points.
#include "framework/scripted_user.h"

#include <vector>

#include "framework/controls/combo_box.h"
#include "framework/controls/list_ctrl.h"
#include "framework/controls/tab_control.h"
#include "framework/controls/tree_control.h"
#include "framework/geometry.h"
#include "framework/input.h"
#include "framework/menu.h"
#include "framework/text_metrics.h"
#include "framework/window_classes.h"
#include "framework/window_system.h"

namespace framework {
namespace {

constexpr DWORD kLabelEditWait = 600;  // longer than the tree waits before it opens its editor

// Depth first: each child is tested before its own children, and `within` itself is never tested.
// Answers a null handle when nothing matches.
HWND Search(HWND within, const std::function<bool(HWND)>& match) {
  for (HWND child : GetChildren(within)) {
    if (match(child)) return child;
    if (const HWND deeper = Search(child, match)) return deeper;
  }
  return HWND();
}

// A point of a window's client area in its top-level window's own pixels.
POINT InTopLevel(HWND window, POINT clientPoint, HWND& topLevel) {
  // The input entry points take points in the top-level window's pixels, counted from its outer
  // corner, so the client point goes to the screen and is then made relative to the window
  // rectangle.
  topLevel = GetTopLevelWindow(window);
  POINT screen = clientPoint;
  ::ClientToScreen(window, &screen);
  RECT outer;
  ::GetWindowRect(topLevel, &outer);
  return {screen.x - outer.left, screen.y - outer.top};
}

POINT Centre(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  return CRect(client).CenterPoint();
}

// "a/b" gives {"a", "b"}. A trailing slash adds an empty last part, and an empty path gives one
// empty part, which then matches only an item with no text.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    parts.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

HTREEITEM NextItem(HWND tree, HTREEITEM item, UINT code) {
  return HTREEITEM::FromParam(::SendMessage(tree, TVM_GETNEXTITEM, code, item.ToLParam()));
}

// The buffer starts empty so that an item whose text the tree does not fill reads as "". Texts are
// cut at 1024 characters, terminator included.
std::string ItemText(HWND tree, HTREEITEM item) {
  char buffer[1024];
  TVITEM t;
  t.mask = TVIF_TEXT | TVIF_HANDLE;
  t.hItem = item;
  t.pszText = buffer;
  t.cchTextMax = sizeof buffer;
  buffer[0] = '\0';
  ::SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&t));
  return buffer;
}

// Only direct, visible children count; the first in GetChildren order wins.
HWND ChildOfClass(HWND parent, std::string_view className) {
  for (HWND child : GetChildren(parent)) {
    if (::GetClassName(child) == className && ::IsWindowVisible(child)) return child;
  }
  return HWND();
}

CRect ClientOf(HWND window) {
  RECT r;
  ::GetClientRect(window, &r);
  return r;
}

HMENU MenuOf(HWND menuWindow) { return HMENU::FromParam(::SendMessage(menuWindow, MN_GETHMENU, 0, 0)); }

}  // namespace

// Becomes the input source for as long as it lives and puts back the one it replaced, so users
// nested in scope restore each other in turn.
ScriptedUser::ScriptedUser() : previous_(GetInputSource()) { SetInputSource(this); }

ScriptedUser::~ScriptedUser() { SetInputSource(previous_); }

void ScriptedUser::AnswerNext(Answer answer) { answers_.push_back(std::move(answer)); }

void ScriptedUser::AnswerNextWithButton(int buttonId) {
  // The button is looked up in the modal window when the answer runs, not when it is queued.
  AnswerNext([buttonId](ScriptedUser& user, HWND modal) { user.Click(user.Find(buttonId, modal)); });
}

// The window passed in is not used; answers act on ActiveWindow. Running out of answers is counted
// in `unanswered_` and answers false, which ends RunModalLoop with false.
bool ScriptedUser::AwaitInput(HWND) {
  if (answers_.empty()) {
    ++unanswered_;
    return false;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  answer(*this, ActiveWindow());
  return true;
}

void ScriptedUser::ActWhileBusy(Answer action) { busyActions_.push_back(std::move(action)); }

// Runs one queued action per pause of the busy program; further actions wait for later pauses.
void ScriptedUser::InputWhileBusy() {
  if (busyActions_.empty()) return;
  Answer action = std::move(busyActions_.front());
  busyActions_.pop_front();
  action(*this, ActiveWindow());
}

// When the active window is hidden, falls back to the last visible top-level window in
// TopLevelWindows order that is not a tool window.
HWND ScriptedUser::ActiveWindow() const {
  const HWND active = ::GetActiveWindow();
  if (::IsWindowVisible(active)) return active;
  const std::vector<HWND> windows = TopLevelWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (::IsWindowVisible(*it) && (::GetWindowExStyle(*it) & WS_EX_TOOLWINDOW) == 0) return *it;
  }
  return HWND();
}

// A null `within` searches the active window. Throws rather than answering null, so a script stops
// at the first missing control.
HWND ScriptedUser::Find(int id, HWND within) const {
  const HWND root = within ? within : ActiveWindow();
  const HWND found = Search(root, [id](HWND h) { return ::GetDlgCtrlID(h) == id; });
  if (!found) throw ScriptError("no control with id " + std::to_string(id) + " in the window");
  return found;
}

// Both the window text and the wanted text go through WithoutMnemonics before they are compared,
// and hidden windows never match.
HWND ScriptedUser::FindByText(std::string_view text, HWND within) const {
  const HWND root = within ? within : ActiveWindow();
  const HWND found = Search(root, [text](HWND h) {
    return ::IsWindowVisible(h) && WithoutMnemonics(::GetWindowText(h)) == WithoutMnemonics(text);
  });
  if (!found) throw ScriptError("no control showing \"" + std::string(text) + "\" in the window");
  return found;
}

void ScriptedUser::MoveTo(HWND window, POINT clientPoint) {
  HWND top;
  const POINT p = InTopLevel(window, clientPoint, top);
  input::MouseMove(top, p);
}

void ScriptedUser::Click(HWND window) { Click(window, Centre(window)); }

// The move comes first so the window sees the pointer arrive before the press.
void ScriptedUser::Click(HWND window, POINT clientPoint) {
  HWND top;
  const POINT p = InTopLevel(window, clientPoint, top);
  input::MouseMove(top, p);
  input::MouseDown(top, p);
  input::MouseUp(top, p);
}

void ScriptedUser::Click(int id) { Click(Find(id)); }
void ScriptedUser::Click(std::string_view text) { Click(FindByText(text)); }

// The second press carries the double-click flag, which makes it a double click rather than two
// single clicks.
void ScriptedUser::DoubleClick(HWND window, POINT clientPoint) {
  HWND top;
  const POINT p = InTopLevel(window, clientPoint, top);
  input::MouseMove(top, p);
  input::MouseDown(top, p);
  input::MouseUp(top, p);
  input::MouseDown(top, p, input::MouseButton::kLeft, true);
  input::MouseUp(top, p);
}

void ScriptedUser::RightClick(HWND window, POINT clientPoint) {
  HWND top;
  const POINT p = InTopLevel(window, clientPoint, top);
  input::MouseMove(top, p);
  input::MouseDown(top, p, input::MouseButton::kRight);
  input::MouseUp(top, p, input::MouseButton::kRight);
}

void ScriptedUser::Press(UINT virtualKey) {
  input::KeyDown(virtualKey);
  input::KeyUp(virtualKey);
}

// The modifier is held across both the key's press and its release.
void ScriptedUser::PressWith(UINT modifier, UINT virtualKey) {
  input::KeyDown(modifier);
  Press(virtualKey);
  input::KeyUp(modifier);
}

// Characters go in as character messages only, with no key presses, so key handlers do not see
// them.
void ScriptedUser::Type(std::string_view text) {
  for (char c : text) input::Character(c);
}

// The click gives the field the focus, Home then Shift+End select its text, and typing replaces
// the selection. Empty text deletes the selection instead.
void ScriptedUser::TypeOver(HWND field, std::string_view text) {
  Click(field);
  Press(VK_HOME);
  PressWith(VK_SHIFT, VK_END);
  if (text.empty()) {
    Press(VK_DELETE);
  } else {
    Type(text);
  }
}

void ScriptedUser::Wait(DWORD milliseconds) { input::Wait(milliseconds); }

// Each part is matched exactly against the children of the item found for the part before,
// starting at the root, and the first sibling with that text wins. The error names the whole path.
HTREEITEM ScriptedUser::FindItem(HWND tree, std::string_view path) const {
  HTREEITEM parent = TVI_ROOT;
  HTREEITEM found;
  for (const std::string& part : SplitPath(path)) {
    found = HTREEITEM();
    for (HTREEITEM item = NextItem(tree, parent, TVGN_CHILD); item; item = NextItem(tree, item, TVGN_NEXT)) {
      if (ItemText(tree, item) == part) {
        found = item;
        break;
      }
    }
    if (!found) throw ScriptError("no tree item \"" + std::string(path) + "\"");
    parent = found;
  }
  return found;
}

// Ancestors are gathered from the item upwards and expanded from the outermost down, so each
// expand button is already in view when it is clicked. Ancestors already expanded are left alone.
void ScriptedUser::ShowItem(HWND tree, HTREEITEM item) {
  std::vector<HTREEITEM> ancestors;
  for (HTREEITEM up = NextItem(tree, item, TVGN_PARENT); up; up = NextItem(tree, up, TVGN_PARENT)) ancestors.push_back(up);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
    if ((::SendMessage(tree, TVM_GETITEMSTATE, it->ToWParam(), TVIS_EXPANDED) & TVIS_EXPANDED) == 0) {
      Click(tree, ItemPart(tree, *it, TVHT_ONITEMBUTTON));
    }
  }
}

// Where on screen a part of an item lies, found as a person finds it: by looking along the
// item's row (hit tests) from its label leftwards.
POINT ScriptedUser::ItemPart(HWND tree, HTREEITEM item, UINT part) {
  // TVM_GETITEMRECT takes the item handle in the rectangle's first field and, with TRUE, answers
  // the label's rectangle.
  RECT label;
  label.left = static_cast<LONG>(item.Value());
  if (!::SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label))) {
    throw ScriptError("tree item \"" + ItemText(tree, item) + "\" is not in view");
  }
  const int y = (label.top + label.bottom) / 2;
  if (part == TVHT_ONITEMLABEL) return {(label.left + label.right) / 2, y};
  int first = -1;
  int last = -1;
  // Scans leftwards from just left of the label for the run of pixels where the hit test reports
  // this item and this part, and stops at the first pixel past that run. Example: a button hit
  // from x 20 to 28 gives first 20, last 28 and the point (24, y).
  for (int x = label.left - 1; x >= 0; --x) {
    TVHITTESTINFO info;
    info.pt = {x, y};
    ::SendMessage(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    if (info.hItem == item && (info.flags & part) != 0) {
      if (last < 0) last = x;
      first = x;
    } else if (last >= 0) {
      break;
    }
  }
  if (last < 0) throw ScriptError("tree item \"" + ItemText(tree, item) + "\" shows no such part");
  return {(first + last) / 2, y};
}

void ScriptedUser::SelectItem(HWND tree, std::string_view path) {
  const HTREEITEM item = FindItem(tree, path);
  ShowItem(tree, item);
  // RenameItem opens the editor by clicking the label of the item already selected, so selecting
  // does not click an item that is already the caret.
  if (HTREEITEM::FromParam(::SendMessage(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)) == item) return;
  Click(tree, ItemPart(tree, item, TVHT_ONITEMLABEL));
}

void ScriptedUser::ToggleCheck(HWND tree, std::string_view path) {
  const HTREEITEM item = FindItem(tree, path);
  ShowItem(tree, item);
  Click(tree, ItemPart(tree, item, TVHT_ONITEMSTATEICON));
}

void ScriptedUser::DoubleClickItem(HWND tree, std::string_view path) {
  const HTREEITEM item = FindItem(tree, path);
  ShowItem(tree, item);
  DoubleClick(tree, ItemPart(tree, item, TVHT_ONITEMLABEL));
}

void ScriptedUser::ToggleExpand(HWND tree, std::string_view path) {
  const HTREEITEM item = FindItem(tree, path);
  ShowItem(tree, item);
  Click(tree, ItemPart(tree, item, TVHT_ONITEMBUTTON));
}

// The click on the selected label, followed by the wait, is what opens the tree's label editor; if
// no editor is there after the wait, the script fails.
void ScriptedUser::RenameItem(HWND tree, std::string_view path, std::string_view text, bool confirm) {
  SelectItem(tree, path);
  const HTREEITEM item = FindItem(tree, path);
  Click(tree, ItemPart(tree, item, TVHT_ONITEMLABEL));
  Wait(kLabelEditWait);
  if (!::SendMessage(tree, TVM_GETEDITCONTROL, 0, 0)) throw ScriptError("the tree opened no editor for \"" + std::string(path) + "\"");
  Type(text);
  Press(confirm ? VK_RETURN : VK_ESCAPE);
}

// TCM_GETITEMRECT fails for a tab that does not exist, which becomes the error.
void ScriptedUser::SelectTab(HWND tabs, int index) {
  RECT r;
  if (!::SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))) {
    throw ScriptError("no tab " + std::to_string(index));
  }
  Click(tabs, CRect(r).CenterPoint());
}

// `place` is called every round because the item's rectangle moves as the list scrolls. Each round
// clicks 4 pixels inside the top or 5 inside the bottom of the bar, on the item's side, and fails
// if the bar's position did not change.
void ScriptedUser::ScrollIntoView(HWND scrollable, const std::function<CRect()>& place, const CRect& view) {
  // Each click moves the list by one row, so the clicks are bounded by the rows there are.
  for (int clicks = 0; clicks < 100000; ++clicks) {
    const CRect r = place();
    const bool above = r.top < view.top;
    const bool below = r.bottom > view.bottom;
    if (!above && !below) return;
    const HWND bar = ChildOfClass(scrollable, kScrollBarClass);
    if (!bar) throw ScriptError("the item is out of view and the list shows no scroll bar");
    const CRect track = ClientOf(bar);
    const int before = static_cast<int>(::SendMessage(bar, SBM_GETPOS, 0, 0));
    Click(bar, CPoint(track.CenterPoint().x, above ? track.top + 4 : track.bottom - 5));
    if (static_cast<int>(::SendMessage(bar, SBM_GETPOS, 0, 0)) == before) throw ScriptError("the list does not scroll to the item");
  }
}

void ScriptedUser::ChooseComboItem(HWND combo, int index) {
  // The range is checked before the list is dropped, so a bad index fails without opening
  // anything.
  if (index < 0 || index >= static_cast<int>(::SendMessage(combo, CB_GETCOUNT, 0, 0))) {
    throw ScriptError("the combo box has no item " + std::to_string(index));
  }
  // Only a closed combo is clicked, to drop its list.
  if (!::SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) Click(combo);
  COMBOBOXINFO info;
  ::SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
  const HWND list = info.hwndList;
  if (!list) throw ScriptError("the combo box dropped no list");
  const auto itemRect = [list, index] {
    RECT r;
    ::SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return CRect(r);
  };
  ScrollIntoView(list, itemRect, ClientOf(list));
  // A taken item closes the list. What the combo selects afterwards is its owner's affair: a
  // handler may answer the choice with another selection (a picker's result, say).
  Click(list, itemRect().CenterPoint());
  // A list still dropped after the click means the item was not taken.
  if (::SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) {
    throw ScriptError("the combo box did not take item " + std::to_string(index));
  }
}

void ScriptedUser::ChooseComboItem(HWND combo, std::string_view text) {
  const int count = static_cast<int>(::SendMessage(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // The buffer holds one more character for the terminator and is then cut to the text's length;
    // a negative length answer counts as 0. The first item with exactly that text is chosen.
    const auto length = ::SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    std::string item(static_cast<std::size_t>(std::max<LRESULT>(0, length)) + 1, '\0');
    ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(std::max<LRESULT>(0, length)));
    if (item == text) {
      ChooseComboItem(combo, i);
      return;
    }
  }
  throw ScriptError("the combo box has no item \"" + std::string(text) + "\"");
}

// The last visible popup-menu window in TopLevelWindows order is the one acted on.
HWND ScriptedUser::OpenMenu() const {
  const std::vector<HWND> windows = TopLevelWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (::GetClassName(*it) == kPopupMenuClass && ::IsWindowVisible(*it)) return *it;
  }
  throw ScriptError("no menu is open");
}

std::vector<std::string> ScriptedUser::MenuItemTexts() const {
  const HMENU menu = MenuOf(OpenMenu());
  std::vector<std::string> texts;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    // Separators carry no text and are left out.
    if ((::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0) continue;
    texts.push_back(WithoutMnemonics(::GetMenuString(menu, static_cast<UINT>(i), MF_BYPOSITION)));
  }
  return texts;
}

void ScriptedUser::ChooseMenuItem(int commandId) {
  const HWND window = OpenMenu();
  const HMENU menu = MenuOf(window);
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    if (::GetMenuItemID(menu, i) != static_cast<UINT>(commandId)) continue;
    RECT r;
    ::GetMenuItemRect(window, menu, static_cast<UINT>(i), &r);
    POINT centre = CRect(r).CenterPoint();
    ::ScreenToClient(window, &centre);
    Click(window, centre);
    return;
  }
  throw ScriptError("the menu has no item " + std::to_string(commandId));
}

// Goes through the item's command id, so when two items share an id the first with that id is
// clicked, whichever text matched.
void ScriptedUser::ChooseMenuItem(std::string_view text) {
  const HMENU menu = MenuOf(OpenMenu());
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    if (WithoutMnemonics(::GetMenuString(menu, static_cast<UINT>(i), MF_BYPOSITION)) == WithoutMnemonics(text)) {
      ChooseMenuItem(static_cast<int>(::GetMenuItemID(menu, i)));
      return;
    }
  }
  throw ScriptError("the menu has no item \"" + std::string(text) + "\"");
}

void ScriptedUser::DismissMenu() {
  // Called only so that the script fails when no menu is open.
  OpenMenu();
  Press(VK_ESCAPE);
}

void ScriptedUser::AnswerNextWithMenuItem(int commandId) {
  AnswerNext([commandId](ScriptedUser& u, HWND) { u.ChooseMenuItem(commandId); });
}

void ScriptedUser::AnswerNextWithMenuItem(std::string_view text) {
  // The text is copied because the view may not outlive the queued answer.
  AnswerNext([item = std::string(text)](ScriptedUser& u, HWND) { u.ChooseMenuItem(item); });
}

void ScriptedUser::AnswerNextByDismissingMenu() {
  AnswerNext([](ScriptedUser& u, HWND) { u.DismissMenu(); });
}

CRect ScriptedUser::ListCell(HWND list, int row, int column) {
  if (row < 0 || row >= static_cast<int>(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0))) {
    throw ScriptError("the list has no row " + std::to_string(row));
  }
  // LVM_GETSUBITEMRECT takes the column in `top` and the part in `left`: the label for column 0
  // and the whole cell for the others. It is called anew after each scroll.
  const auto cell = [list, row, column] {
    RECT r;
    r.top = column;
    r.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    if (!::SendMessage(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r))) {
      throw ScriptError("the list has no column " + std::to_string(column));
    }
    return CRect(r);
  };
  // The area that shows rows excludes a visible header, so a row hidden under the header counts as
  // out of view.
  CRect rows = ClientOf(list);
  const HWND header = HWND::FromParam(::SendMessage(list, LVM_GETHEADER, 0, 0));
  if (::IsWindowVisible(header)) rows.top += ClientOf(header).Height();
  ScrollIntoView(list, cell, rows);
  return cell();
}

void ScriptedUser::ClickListHeader(HWND list, int column) {
  const HWND header = HWND::FromParam(::SendMessage(list, LVM_GETHEADER, 0, 0));
  RECT r;
  if (!::IsWindowVisible(header) || !::SendMessage(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r))) {
    throw ScriptError("the list shows no column header " + std::to_string(column));
  }
  Click(header, CRect(r).CenterPoint());
}

void ScriptedUser::ClickListCell(HWND list, int row, int column) { Click(list, ListCell(list, row, column).CenterPoint()); }

void ScriptedUser::DoubleClickListCell(HWND list, int row, int column) {
  DoubleClick(list, ListCell(list, row, column).CenterPoint());
}

void ScriptedUser::ToggleListCheck(HWND list, int row) {
  const CRect cell = ListCell(list, row, 0);
  const int y = cell.CenterPoint().y;
  // Scans rightwards along the row's middle for the first pixel the hit test places on this row's
  // state icon, and clicks 6 pixels right of it.
  for (int x = 0; x < cell.right; ++x) {
    LVHITTESTINFO info;
    info.pt = {x, y};
    ::SendMessage(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    if (info.iItem == row && (info.flags & LVHT_ONITEMSTATEICON) != 0) {
      Click(list, CPoint(x + 6, y));
      return;
    }
  }
  throw ScriptError("row " + std::to_string(row) + " shows no check box");
}

// `endKey` ends the edit, for example VK_RETURN or VK_ESCAPE.
void ScriptedUser::EditListCell(HWND list, int row, int column, std::string_view text, UINT endKey) {
  // A row that is not yet both selected and focused takes a first click to become so; the second
  // click, on the current row, opens the editor. Afterwards the focus must be an edit window that
  // is a child of the list.
  const UINT wanted = LVIS_SELECTED | LVIS_FOCUSED;
  if (static_cast<UINT>(::SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), wanted)) != wanted) {
    ClickListCell(list, row, column);
  }
  ClickListCell(list, row, column);
  const HWND editor = ::GetFocus();
  if (!editor || ::GetParent(editor) != list || ::GetClassName(editor) != kEditClass) {
    throw ScriptError("the list opened no editor on row " + std::to_string(row) + ", column " + std::to_string(column));
  }
  Type(text);
  Press(endKey);
}

}  // namespace framework

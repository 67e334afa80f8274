// A user that tests and the command line script: finds controls the way a person does (by id
// or by the text on them), and acts only through the input entry points, so whatever it does a
// person's clicks and keys would do the same. It also answers modal dialogs and message boxes,
// one queued answer each time a modal window waits for input.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/geometry.h"
#include "framework/message_queue.h"
#include "framework/win_constants.h"
#include "framework/win_types.h"

namespace framework {

// Raised when the user cannot do what the script says (no such control, item or tab).
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptedUser final : public InputSource {
 public:
  // The user becomes the input source of modal loops until it is destroyed.
  ScriptedUser();
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;
  ~ScriptedUser();

  // An answer gets the user and the modal window that waits for input.
  using Answer = std::function<void(ScriptedUser&, HWND modal)>;
  // Queues an answer for the next time a modal dialog or message box waits for input.
  void AnswerNext(Answer answer);
  // Queues a click on the button with that id of the next message box or dialog.
  void AnswerNextWithButton(int buttonId);
  std::size_t PendingAnswers() const { return answers_.size(); }
  // Queues something the user does while the program is busy, at its next pause.
  void ActWhileBusy(Answer action);
  std::size_t PendingBusyActions() const { return busyActions_.size(); }
  // Modal windows that waited with no answer queued (each was closed as cancelled).
  int UnansweredModals() const { return unanswered_; }

  // The window the user works in: the active top-level window (an open modal dialog).
  HWND ActiveWindow() const;
  // A control by id or by the text on it (mnemonic ampersands ignored), at any depth below
  // `within` (the active window when none is given); throws ScriptError when there is none.
  HWND Find(int id, HWND within = HWND()) const;
  HWND FindByText(std::string_view text, HWND within = HWND()) const;

  // The mouse, on a point of a window's client area (its centre when none is given).
  void MoveTo(HWND window, POINT clientPoint);
  void Click(HWND window);
  void Click(HWND window, POINT clientPoint);
  void Click(int id);
  void Click(std::string_view text);
  void DoubleClick(HWND window, POINT clientPoint);
  void RightClick(HWND window, POINT clientPoint);

  // Keys: a press and release; a key with Shift or Control held; typed text.
  void Press(UINT virtualKey);
  void PressWith(UINT modifier, UINT virtualKey);
  void Type(std::string_view text);
  // Replaces a field's text: clicks into it, selects all of it (Home, Shift+End) and types over
  // it (an empty text deletes it).
  void TypeOver(HWND field, std::string_view text);
  void Wait(DWORD milliseconds);

  // Trees, by item path: the texts from the root down, separated by "/" ("Section 0/Default").
  // Collapsed ancestors are expanded with their buttons first, as a person would.
  HTREEITEM FindItem(HWND tree, std::string_view path) const;
  void SelectItem(HWND tree, std::string_view path);
  void ToggleCheck(HWND tree, std::string_view path);
  void DoubleClickItem(HWND tree, std::string_view path);
  void ToggleExpand(HWND tree, std::string_view path);
  // Clicks the selected item's label again, waits for the editor, types the new text and
  // presses Enter (or Escape when `confirm` is false).
  void RenameItem(HWND tree, std::string_view path, std::string_view text, bool confirm = true);

  // Clicks a tab of a tab control.
  void SelectTab(HWND tabs, int index);

  // Combo boxes: drops the list with a click on the combo, scrolls the list to the item with
  // its scroll bar and clicks the item; the text is matched exactly.
  void ChooseComboItem(HWND combo, std::string_view text);
  void ChooseComboItem(HWND combo, int index);

  // Popup menus. A menu waits for its answer like a modal dialog: queue the choice before the
  // click that opens the menu (AnswerNextWithMenuItem), or act on it inside an answer.
  HWND OpenMenu() const;  // the menu showing now
  std::vector<std::string> MenuItemTexts() const;  // its items as shown, separators left out
  void ChooseMenuItem(int commandId);
  void ChooseMenuItem(std::string_view text);
  void DismissMenu();  // Escape
  void AnswerNextWithMenuItem(int commandId);
  void AnswerNextWithMenuItem(std::string_view text);
  void AnswerNextByDismissingMenu();

  // Report lists, by row and column index; a row out of view is scrolled to with the list's
  // scroll bar first.
  void ClickListHeader(HWND list, int column);
  void ClickListCell(HWND list, int row, int column);
  void DoubleClickListCell(HWND list, int row, int column);
  void ToggleListCheck(HWND list, int row);
  // Edits a cell in place: selects the row, clicks the cell again, types the text over the
  // editor's (which starts all selected) and ends with `endKey` (Enter, Tab, Escape, Up or
  // Down). Throws ScriptError when no editor opens.
  void EditListCell(HWND list, int row, int column, std::string_view text, UINT endKey = VK_RETURN);

 private:
  bool AwaitInput(HWND modalWindow) override;
  void InputWhileBusy() override;
  POINT ItemPart(HWND tree, HTREEITEM item, UINT part);
  void ShowItem(HWND tree, HTREEITEM item);
  // Clicks the arrows of the scroll bar of `scrollable` until `place` (answering where the
  // thing lies now, in the window's client pixels) lies within `view`.
  void ScrollIntoView(HWND scrollable, const std::function<CRect()>& place, const CRect& view);
  CRect ListCell(HWND list, int row, int column);

  std::deque<Answer> answers_;
  std::deque<Answer> busyActions_;
  int unanswered_ = 0;
  InputSource* previous_;
};

}  // namespace framework

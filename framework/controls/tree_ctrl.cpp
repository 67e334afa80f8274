// The tree control's calls, each one message to the tree-view class.
#include "framework/controls/tree_control.h"

#include <cstring>
#include <string>

#include "framework/image_list.h"
#include "framework/window_classes.h"

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(framework::kTreeViewClass, "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert) {
  return HTREEITEM::FromParam(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(std::string_view text, HTREEITEM parent, HTREEITEM after) {
  // The text is copied into a std::string because the record wants a writable, zero-terminated
  // buffer, which a string_view doesn't give; the copy lives until the inner InsertItem returns,
  // as long as the message needs it.
  std::string copy(text);
  TVINSERTSTRUCT insert{parent, after, {}};
  // Only TVIF_TEXT is flagged, so the control reads no other item field of this insert.
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = copy.data();
  return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(std::string_view text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
  std::string copy(text);
  TVINSERTSTRUCT insert{parent, after, {}};
  // Same as the text-only form, with both image indexes flagged in the mask so the control reads
  // them.
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = copy.data();
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, item.ToLParam())); }
// Deleting TVI_ROOT removes every item of the tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) { return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, item.ToLParam())); }
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, item.ToLParam())); }
// TVGN_CARET makes the item the selection.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, item.ToLParam())); }
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT)); }

// Every navigation call below is this one message with a different TVGN_ code; the answer is an
// empty handle when there is no such item.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  return HTREEITEM::FromParam(SendMessage(TVM_GETNEXTITEM, code, item.ToLParam()));
}

// Root, selection and first visible item need no start item, so an empty handle is passed.
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(HTREEITEM(), TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(HTREEITEM(), TVGN_CARET); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(HTREEITEM(), TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
// This asks for a first child, so it answers for children actually inserted.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) ? TRUE : FALSE; }

BOOL CTreeCtrl::GetItem(TVITEM* item) const {
  return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SetItem(TVITEM* item) { return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }

// Starts at 256 characters and grows fourfold (256, 1024, 4096). A text that fills the buffer up
// to its last usable character may have been cut, so only a strictly shorter one is returned: a
// 255-character text in the 256 buffer has size 255, which is size - 1, and triggers a second try
// with 1024.
std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
  // Asks with a larger buffer until the whole text fits.
  for (int size = 256;; size *= 4) {
    std::string buffer(static_cast<std::size_t>(size), '\0');
    TVITEM t;
    t.mask = TVIF_TEXT | TVIF_HANDLE;
    t.hItem = item;
    t.pszText = buffer.data();
    t.cchTextMax = size;
    // A refused request gives an empty string rather than another try.
    if (!GetItem(&t)) return {};
    // The buffer starts zero-filled, so strlen finds the end of what the control wrote and the
    // string is cut to it.
    buffer.resize(std::strlen(buffer.c_str()));
    if (static_cast<int>(buffer.size()) < size - 1) return buffer;
  }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, std::string_view text) {
  std::string copy(text);
  TVITEM t;
  // TVIF_HANDLE says hItem names the item; TVIF_TEXT limits the change to the text.
  t.mask = TVIF_TEXT | TVIF_HANDLE;
  t.hItem = item;
  t.pszText = copy.data();
  return SetItem(&t);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEM t;
  t.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
  t.hItem = item;
  // The outputs are left untouched when the control refuses the request.
  if (!GetItem(&t)) return FALSE;
  image = t.iImage;
  selectedImage = t.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TVITEM t;
  t.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
  t.hItem = item;
  t.iImage = image;
  t.iSelectedImage = selectedImage;
  return SetItem(&t);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM t;
  t.mask = TVIF_PARAM | TVIF_HANDLE;
  t.hItem = item;
  // A failed request and a stored 0 both read as 0.
  return GetItem(&t) ? static_cast<DWORD_PTR>(t.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEM t;
  t.mask = TVIF_PARAM | TVIF_HANDLE;
  t.hItem = item;
  t.lParam = static_cast<LPARAM>(data);
  return SetItem(&t);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  // Unlike the other item calls, this message takes the item in wParam and the mask of wanted bits
  // in lParam.
  return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, item.ToWParam(), static_cast<LPARAM>(mask)));
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  TVITEM t;
  t.mask = TVIF_STATE | TVIF_HANDLE;
  t.hItem = item;
  t.state = state;
  // Only state bits inside the mask change; the rest keep their values.
  t.stateMask = mask;
  return SetItem(&t);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const {
  // The state image index sits in bits 12 and up; a state of 0x2000 shifts to 2 and reads as
  // checked, while any other index, including 0 for no state image, reads as unchecked.
  return ((GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2) ? TRUE : FALSE;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  // Writes index 2 or 1 into the state image bits only, the same encoding GetCheck reads back.
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2U : 1U), TVIS_STATEIMAGEMASK);
}

// On return the rectangle replaces the item value put in it; textOnly asks for the label's bounds
// rather than the whole row.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const {
  if (rect == nullptr) return FALSE;
  rect->left = static_cast<LONG>(item.Value());  // the item goes in the rectangle's first member
  return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(textOnly), reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO info;
  // Only the point is filled in; the control writes the flags and the returned item.
  info.pt = point;
  const HTREEITEM item = HitTest(&info);
  if (flags != nullptr) *flags = info.flags;
  return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
  return HTREEITEM::FromParam(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

CWnd* CTreeCtrl::EditLabel(HTREEITEM item) {
  // The label's edit box comes back as a window object, a temporary one when no object is attached
  // to it; null when no edit box is returned.
  return CWnd::FromHandle(HWND::FromParam(SendMessage(TVM_EDITLABEL, 0, item.ToLParam())));
}

CWnd* CTreeCtrl::GetEditControl() const { return CWnd::FromHandle(HWND::FromParam(SendMessage(TVM_GETEDITCONTROL))); }

HIMAGELIST CTreeCtrl::SetImageList(HIMAGELIST list, int which) {
  // which picks the kind of list, such as TVSIL_NORMAL or TVSIL_STATE; the list of that kind held
  // before is returned.
  return HIMAGELIST::FromParam(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(which), list.ToLParam()));
}

HIMAGELIST CTreeCtrl::SetImageList(CImageList* list, int which) {
  // A null list object sends an empty handle for that kind of list.
  return SetImageList(list != nullptr ? list->GetSafeHandle() : HIMAGELIST(), which);
}

HIMAGELIST CTreeCtrl::GetImageList(int which) const {
  return HIMAGELIST::FromParam(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(which)));
}

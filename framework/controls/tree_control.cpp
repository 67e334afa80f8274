// The tree-view window class: the item model, its layout in rows and columns, hit tests, selection,
// expansion, check boxes, keyboard and mouse, in-place label editing and painting.
#include "framework/controls/tree_control.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "framework/cdc.h"
#include "framework/controls/control_behaviour.h"
#include "framework/image_list.h"
#include "framework/message_queue.h"
#include "framework/text_metrics.h"
#include "framework/window_classes.h"

namespace framework {
namespace {

// Every row is exactly this high, and each tree level indents by kIndent pixels.
constexpr int kRowHeight = 18;
constexpr int kIndent = 19;
constexpr int kStateImageWidth = 16;
constexpr int kLabelPadding = 2;
constexpr UINT_PTR kEditTimer = 0x2A;
constexpr UINT kEditDelayMs = 500;  // a second click on the selected label starts editing after this
// These are state-image indices kept in the TVIS_STATEIMAGEMASK bits. Index 0 means no state
// image; in a tree with check boxes, each item holds one of these two.
constexpr UINT kUnchecked = 1;
constexpr UINT kChecked = 2;

struct Item {
  // A root item's `parent` is a null handle.
  HTREEITEM parent;
  // Children are kept in display order.
  std::vector<HTREEITEM> children;
  std::string text;
  int image = 0;
  int selectedImage = 0;
  LPARAM data = 0;
  // Holds the TVIS flags together with the state-image index.
  UINT state = 0;
};

// Where the parts of one row lie, in client pixels.
struct RowLayout {
  int top = 0;
  int buttonLeft = 0;  // the indent column that holds the +/- button
  int stateLeft = 0;
  int stateWidth = 0;
  int imageLeft = 0;
  int imageWidth = 0;
  int labelLeft = 0;
  int labelRight = 0;
};

// Items live in `items_`, keyed by handle value, while `roots_` and each item's `children` hold
// the display order. Layout, hit tests and painting all derive rows from that order through
// VisibleRows. Rows are counted from `top_`.
class TreeBehaviour : public ControlBehaviour {
 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case TVM_INSERTITEM:
        return Insert(hwnd, reinterpret_cast<const TVINSERTSTRUCT*>(lParam)).ToLParam();
      case TVM_DELETEITEM:
        return Delete(hwnd, HTREEITEM::FromParam(lParam));
      case TVM_EXPAND:
        return Expand(hwnd, HTREEITEM::FromParam(lParam), static_cast<UINT>(wParam), false);
      case TVM_GETITEMRECT:
        // A nonzero wParam asks for the label's rectangle only.
        return ItemRect(hwnd, wParam != 0, reinterpret_cast<RECT*>(lParam));
      case TVM_GETCOUNT:
        // The count includes every item, whether or not it is under a collapsed parent.
        return static_cast<LRESULT>(items_.size());
      case TVM_GETINDENT:
        return kIndent;
      case TVM_GETVISIBLECOUNT:
        return VisibleCapacity(hwnd);
      case TVM_SETIMAGELIST: {
        // wParam TVSIL_STATE sets the state image list; any other value sets the normal one. The
        // previous list is returned.
        HIMAGELIST& slot = wParam == static_cast<WPARAM>(TVSIL_STATE) ? stateImages_ : images_;
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return std::exchange(slot, HIMAGELIST::FromParam(lParam)).ToLParam();
      }
      case TVM_GETIMAGELIST:
        return (wParam == static_cast<WPARAM>(TVSIL_STATE) ? stateImages_ : images_).ToLParam();
      case TVM_GETNEXTITEM:
        return Next(hwnd, HTREEITEM::FromParam(lParam), static_cast<UINT>(wParam)).ToLParam();
      case TVM_SELECTITEM:
        return SelectBy(hwnd, static_cast<UINT>(wParam), HTREEITEM::FromParam(lParam));
      case TVM_GETITEM:
        return GetItem(reinterpret_cast<TVITEM*>(lParam));
      case TVM_SETITEM:
        return SetItem(hwnd, reinterpret_cast<const TVITEM*>(lParam));
      case TVM_GETITEMSTATE: {
        const Item* item = Find(HTREEITEM::FromParam(wParam));
        // The item's state is masked by lParam; an unknown handle gives 0.
        return item != nullptr ? static_cast<LRESULT>(item->state & static_cast<UINT>(lParam)) : 0;
      }
      case TVM_EDITLABEL:
        return StartEdit(hwnd, HTREEITEM::FromParam(lParam)).ToLParam();
      case TVM_GETEDITCONTROL:
        return edit_.ToLParam();
      case TVM_ENDEDITLABELNOW:
        EndEdit(hwnd, wParam != 0);
        return TRUE;
      case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (info == nullptr) return 0;
        info->hItem = HitTest(hwnd, info->pt, info->flags);
        return info->hItem.ToLParam();
      }
      case TVM_ENSUREVISIBLE:
        return EnsureVisible(hwnd, HTREEITEM::FromParam(lParam));
      case WM_GETDLGCODE:
        // Arrow keys and characters go to the tree instead of to dialog navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_LBUTTONDOWN:
        OnButtonDown(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      case WM_LBUTTONUP:
        OnButtonUp(hwnd);
        return 0;
      case WM_LBUTTONDBLCLK:
        OnDoubleClick(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      case WM_RBUTTONDOWN:
        // A right click only notifies the parent; it does not change the selection.
        Notify(hwnd, NM_RCLICK);
        return 0;
      case WM_CAPTURECHANGED:
        // A lost capture drops the pending press, so a later button-up does nothing.
        press_.reset();
        return 0;
      case WM_TIMER:
        // Only the edit timer is handled, and it is killed at once, so it fires once. If the
        // selection moved meanwhile, `pendingEdit_` no longer matches `selected_` and no editing
        // starts.
        if (wParam != kEditTimer) return 0;
        ::KillTimer(hwnd, kEditTimer);
        if (pendingEdit_ && pendingEdit_ == selected_) StartEdit(hwnd, pendingEdit_);
        pendingEdit_ = HTREEITEM();
        return 0;
      case WM_KEYDOWN:
        OnKey(hwnd, static_cast<UINT>(wParam));
        return 0;
      case WM_SETFOCUS:
        // A tree that gets the focus without a selection selects its first visible item.
        if (!selected_ && !roots_.empty()) Select(hwnd, VisibleRows()[static_cast<std::size_t>(top_)], TVC_UNKNOWN);
        Notify(hwnd, NM_SETFOCUS);
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
      case WM_KILLFOCUS:
        Notify(hwnd, NM_KILLFOCUS);
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
      case WM_SIZE:
        // Re-clamping after a resize keeps a taller window from showing empty rows while earlier
        // rows stay scrolled away.
        ClampTop(hwnd);
        return 0;
      case WM_DESTROY:
        ::KillTimer(hwnd, kEditTimer);
        // Destroying the tree also destroys an open label editor.
        if (edit_) ::DestroyWindow(std::exchange(edit_, HWND()));
        return 0;
      default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
  }

  void Paint(HWND hwnd, Canvas& canvas) override;

 private:
  // The item and hit flags found at button-down, kept until the button comes up.
  struct Press {
    HTREEITEM item;
    UINT flags = 0;
  };

  Item* Find(HTREEITEM h) {
    const auto it = items_.find(h.Value());
    return it == items_.end() ? nullptr : &it->second;
  }
  const Item* Find(HTREEITEM h) const {
    const auto it = items_.find(h.Value());
    return it == items_.end() ? nullptr : &it->second;
  }

  // A root, or a handle that is not in the tree, maps to `roots_`.
  std::vector<HTREEITEM>& SiblingsOf(HTREEITEM h) {
    const Item* item = Find(h);
    Item* parent = item != nullptr ? Find(item->parent) : nullptr;
    return parent != nullptr ? parent->children : roots_;
  }
  const std::vector<HTREEITEM>& SiblingsOf(HTREEITEM h) const {
    const Item* item = Find(h);
    const Item* parent = item != nullptr ? Find(item->parent) : nullptr;
    return parent != nullptr ? parent->children : roots_;
  }

  static bool Expanded(const Item& item) { return (item.state & TVIS_EXPANDED) != 0; }
  // Reads bits 12 to 15 of the state: a state of 0x2000 gives 2, which is kChecked.
  static UINT StateImage(const Item& item) { return (item.state & TVIS_STATEIMAGEMASK) >> 12; }

  // Roots are level 0 and their children level 1.
  int Level(HTREEITEM h) const {
    int level = 0;
    for (const Item* item = Find(h); item != nullptr && item->parent; item = Find(item->parent)) ++level;
    return level;
  }

  // Items whose ancestors are all expanded, in display order.
  std::vector<HTREEITEM> VisibleRows() const {
    std::vector<HTREEITEM> rows;
    // The generic lambda passes itself to recurse. The children of a collapsed item are skipped
    // together with their whole subtree.
    const auto walk = [&](const auto& self, const std::vector<HTREEITEM>& level) -> void {
      for (HTREEITEM h : level) {
        rows.push_back(h);
        const Item& item = *Find(h);
        if (Expanded(item)) self(self, item.children);
      }
    };
    walk(walk, roots_);
    return rows;
  }

  // Returns -1 for an item hidden under a collapsed ancestor or not in the tree. The row list is
  // rebuilt on each call.
  int RowOf(HTREEITEM h) const {
    const std::vector<HTREEITEM> rows = VisibleRows();
    const auto it = std::find(rows.begin(), rows.end(), h);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
  }

  // The capacity is at least 1, so a client area shorter than a row still counts one row.
  static int VisibleCapacity(HWND hwnd) { return std::max(1, ClientRect(hwnd).Height() / kRowHeight); }

  void ClampTop(HWND hwnd) {
    const int rows = static_cast<int>(VisibleRows().size());
    // With 10 visible rows and room for 4, `top_` stays between 0 and 6. With fewer rows than
    // room, it is 0.
    top_ = std::clamp(top_, 0, std::max(0, rows - VisibleCapacity(hwnd)));
  }

  RowLayout Layout(HWND hwnd, HTREEITEM h, int row) const {
    const Item& item = *Find(h);
    const DWORD style = ::GetWindowStyle(hwnd);
    // An item at level 2 in a TVS_LINESATROOT tree has 3 columns, so stateLeft is 57 and
    // buttonLeft is 38. Without that style, roots get buttonLeft -19, meaning no button column.
    const int columns = Level(h) + ((style & TVS_LINESATROOT) != 0 ? 1 : 0);
    RowLayout layout;
    // The top is measured from the first row shown, so rows above `top_` get negative tops.
    layout.top = (row - top_) * kRowHeight;
    layout.stateLeft = columns * kIndent;
    layout.buttonLeft = layout.stateLeft - kIndent;
    // Space for a state image is reserved only when the item's index is nonzero and the tree has
    // check boxes or a state image list.
    const bool hasStateImage = StateImage(item) != 0 && ((style & TVS_CHECKBOXES) != 0 || stateImages_);
    layout.stateWidth = hasStateImage ? kStateImageWidth : 0;
    layout.imageLeft = layout.stateLeft + layout.stateWidth;
    int cx = 0;
    int cy = 0;
    // The image width comes from the normal image list and is the same for every row. Without a
    // list it is 0, and no 1-pixel gap precedes the label.
    layout.imageWidth = ImageList_GetIconSize(images_, &cx, &cy) ? cx : 0;
    layout.labelLeft = layout.imageLeft + layout.imageWidth + (layout.imageWidth > 0 ? 1 : 0);
    // The label spans the text plus padding on both sides. Example: imageLeft 57 with 16-pixel
    // images gives labelLeft 74 and labelRight 74 + text width + 4.
    layout.labelRight = layout.labelLeft + TextWidth(item.text) + 2 * kLabelPadding;
    return layout;
  }

  HTREEITEM HitTest(HWND hwnd, POINT p, UINT& flags) const {
    const CRect client = ClientRect(hwnd);
    flags = 0;
    if (p.x < client.left) flags |= TVHT_TOLEFT;
    if (p.x >= client.right) flags |= TVHT_TORIGHT;
    if (p.y < client.top) flags |= TVHT_ABOVE;
    if (p.y >= client.bottom) flags |= TVHT_BELOW;
    // Outside the client area, the flags give only the direction and no item is returned.
    if (flags != 0) return HTREEITEM();
    const std::vector<HTREEITEM> rows = VisibleRows();
    // With `top_` at 3, a point at y 40 falls on row 3 + 40 / 18 = 5.
    const int row = top_ + p.y / kRowHeight;
    if (row >= static_cast<int>(rows.size())) {
      flags = TVHT_NOWHERE;
      return HTREEITEM();
    }
    const HTREEITEM h = rows[static_cast<std::size_t>(row)];
    const RowLayout l = Layout(hwnd, h, row);
    // The indent column counts as a button only when the tree has TVS_HASBUTTONS and the item has
    // children.
    const bool button = (::GetWindowStyle(hwnd) & TVS_HASBUTTONS) != 0 && !Find(h)->children.empty();
    if (p.x < l.buttonLeft) {
      flags = TVHT_ONITEMINDENT;
    } else if (p.x < l.stateLeft) {
      flags = button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    } else if (p.x < l.stateLeft + l.stateWidth) {
      flags = TVHT_ONITEMSTATEICON;
    } else if (p.x < l.imageLeft + l.imageWidth) {
      flags = TVHT_ONITEMICON;
    } else if (p.x < l.labelRight) {
      flags = TVHT_ONITEMLABEL;
    } else {
      flags = TVHT_ONITEMRIGHT;
    }
    return h;
  }

  LRESULT ItemRect(HWND hwnd, bool textOnly, RECT* rect) {
    if (rect == nullptr) return FALSE;
    // The item comes in the rectangle's first member, as the system passes it.
    const HTREEITEM h(static_cast<std::uint32_t>(rect->left));
    const int row = RowOf(h);
    if (row < 0) return FALSE;
    const RowLayout l = Layout(hwnd, h, row);
    *rect = textOnly ? RECT{l.labelLeft, l.top, l.labelRight, l.top + kRowHeight}
                     : RECT{0, l.top, ClientRect(hwnd).right, l.top + kRowHeight};
    return TRUE;
  }

  // Only the handle, state and data are filled in. An unknown handle leaves the state and data at
  // their defaults.
  TVITEM Describe(HTREEITEM h) const {
    TVITEM t;
    t.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    t.hItem = h;
    if (const Item* item = Find(h)) {
      t.state = item->state;
      t.lParam = item->data;
    }
    return t;
  }

  HTREEITEM Insert(HWND hwnd, const TVINSERTSTRUCT* insert) {
    if (insert == nullptr) return HTREEITEM();
    // A null or TVI_ROOT parent inserts a root. An unknown parent makes the insert fail with a
    // null handle.
    const bool atRoot = !insert->hParent || insert->hParent == TVI_ROOT;
    Item* parent = atRoot ? nullptr : Find(insert->hParent);
    if (!atRoot && parent == nullptr) return HTREEITEM();
    std::vector<HTREEITEM>& level = parent != nullptr ? parent->children : roots_;
    const TVITEM& t = insert->item;
    Item item;
    item.parent = parent != nullptr ? insert->hParent : HTREEITEM();
    if ((t.mask & TVIF_TEXT) != 0 && t.pszText != nullptr) item.text = t.pszText;
    if ((t.mask & TVIF_IMAGE) != 0) item.image = t.iImage;
    if ((t.mask & TVIF_SELECTEDIMAGE) != 0) item.selectedImage = t.iSelectedImage;
    if ((t.mask & TVIF_PARAM) != 0) item.data = t.lParam;
    // The selected flag is masked off, so only selecting can set it.
    if ((t.mask & TVIF_STATE) != 0) item.state = t.state & t.stateMask & ~TVIS_SELECTED;
    // Items of a tree with check boxes start unchecked.
    if ((::GetWindowStyle(hwnd) & TVS_CHECKBOXES) != 0 && StateImage(item) == 0) item.state |= INDEXTOSTATEIMAGEMASK(kUnchecked);

    auto position = level.end();
    if (insert->hInsertAfter == TVI_FIRST) {
      position = level.begin();
    } else if (insert->hInsertAfter == TVI_SORT) {
      // The new item goes before the first sibling whose text compares greater, ignoring case.
      // Among "apple" and "Cherry", "banana" lands before "Cherry"; an equal text goes after the
      // existing item.
      position = std::find_if(level.begin(), level.end(), [&](HTREEITEM other) {
        return std::lexicographical_compare(item.text.begin(), item.text.end(), Find(other)->text.begin(),
                                            Find(other)->text.end(), [](char a, char b) {
                                              return std::tolower(static_cast<unsigned char>(a)) <
                                                     std::tolower(static_cast<unsigned char>(b));
                                            });
      });
    } else if (insert->hInsertAfter != TVI_LAST) {
      // An unknown `hInsertAfter` leaves the position at the end.
      const auto after = std::find(level.begin(), level.end(), insert->hInsertAfter);
      if (after != level.end()) position = after + 1;
    }
    // `next_` only grows, so a handle is never handed out twice while the tree lives.
    const HTREEITEM handle(next_++);
    level.insert(position, handle);
    items_.emplace(handle.Value(), std::move(item));
    ::InvalidateRect(hwnd, nullptr, FALSE);
    return handle;
  }

  void Forget(HWND hwnd, HTREEITEM h) {
    Item* item = Find(h);
    if (item == nullptr) return;
    // Children are forgotten first, so TVN_DELETEITEM reaches the parent for the deepest items
    // before their ancestors. The loop walks a copy of the children list.
    for (HTREEITEM child : std::vector<HTREEITEM>(item->children)) Forget(hwnd, child);
    NMTREEVIEW nm;
    nm.itemOld = Describe(h);
    Notify(hwnd, TVN_DELETEITEM, &nm.hdr);
    // An editor open on the deleted item is closed as cancelled.
    if (editing_ == h) EndEdit(hwnd, true);
    if (pendingEdit_ == h) pendingEdit_ = HTREEITEM();
    items_.erase(h.Value());
  }

  LRESULT Delete(HWND hwnd, HTREEITEM h) {
    // A null handle or TVI_ROOT deletes everything and resets the selection, drop highlight and
    // scroll position, without selection notifications.
    if (!h || h == TVI_ROOT) {
      for (HTREEITEM root : std::vector<HTREEITEM>(roots_)) Forget(hwnd, root);
      roots_.clear();
      selected_ = dropHighlight_ = HTREEITEM();
      top_ = 0;
      ::InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    if (Find(h) == nullptr) return FALSE;
    // The selection moves to the previous sibling, the parent or the next sibling.
    HTREEITEM moveTo;
    // The selection moves only when the deleted item is the selected one or one of its ancestors.
    // Under parent P with children A, B, C: deleting a selected B selects A, and deleting a
    // selected A selects P.
    const bool selectionGoes = selected_ && IsSelfOrAncestor(h, selected_);
    if (selectionGoes) {
      const std::vector<HTREEITEM>& siblings = SiblingsOf(h);
      const auto at = std::find(siblings.begin(), siblings.end(), h);
      if (at != siblings.begin()) {
        moveTo = *(at - 1);
      } else if (Find(h)->parent) {
        moveTo = Find(h)->parent;
      } else if (at + 1 != siblings.end()) {
        moveTo = *(at + 1);
      }
    }
    // The item is removed from its sibling list while Find still knows it. After Forget,
    // SiblingsOf would return `roots_` instead.
    std::erase(SiblingsOf(h), h);
    const bool wasSelected = selectionGoes;
    Forget(hwnd, h);
    if (wasSelected) {
      // Clearing `selected_` first makes TVN_SELCHANGING report no old item rather than the
      // deleted one. If the parent refuses the change, nothing stays selected.
      selected_ = HTREEITEM();
      if (moveTo) Select(hwnd, moveTo, TVC_UNKNOWN);
    }
    // A drop highlight inside the deleted subtree is cleared.
    if (dropHighlight_ && Find(dropHighlight_) == nullptr) dropHighlight_ = HTREEITEM();
    ClampTop(hwnd);
    ::InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
  }

  // The walk goes up from `h` and also matches when `h` is the ancestor itself. An unknown `h`
  // gives false.
  bool IsSelfOrAncestor(HTREEITEM ancestor, HTREEITEM h) const {
    for (const Item* item = Find(h); item != nullptr; item = Find(item->parent)) {
      if (h == ancestor) return true;
      h = item->parent;
    }
    return false;
  }

  LRESULT Expand(HWND hwnd, HTREEITEM h, UINT code, bool notify) {
    Item* item = Find(h);
    // An item without children cannot expand. One already in the wanted state returns TRUE without
    // notifying. Only mouse and key actions pass `notify`; TVM_EXPAND does not.
    if (item == nullptr || item->children.empty()) return FALSE;
    const bool expand = code == TVE_TOGGLE ? !Expanded(*item) : code == TVE_EXPAND;
    if (expand == Expanded(*item)) return TRUE;
    NMTREEVIEW nm;
    nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    nm.itemNew = Describe(h);
    // A nonzero reply to TVN_ITEMEXPANDING refuses the change.
    if (notify && Notify(hwnd, TVN_ITEMEXPANDING, &nm.hdr) != 0) return FALSE;
    // The item is looked up again after the notification. If it was deleted meanwhile, the call
    // returns FALSE.
    if ((item = Find(h)) == nullptr) return FALSE;
    if (expand) {
      // TVIS_EXPANDEDONCE is set here and never cleared by this code.
      item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    } else {
      item->state &= ~TVIS_EXPANDED;
      // A selection hidden by the collapse moves up to the collapsed item.
      if (selected_ && selected_ != h && IsSelfOrAncestor(h, selected_)) Select(hwnd, h, TVC_UNKNOWN);
    }
    ClampTop(hwnd);
    ::InvalidateRect(hwnd, nullptr, TRUE);
    if (notify) {
      nm.itemNew = Describe(h);
      Notify(hwnd, TVN_ITEMEXPANDED, &nm.hdr);
    }
    return TRUE;
  }

  LRESULT EnsureVisible(HWND hwnd, HTREEITEM h) {
    const Item* item = Find(h);
    if (item == nullptr) return FALSE;
    // Every ancestor is expanded without notifications before the row is computed, so the row
    // exists.
    for (HTREEITEM up = item->parent; up; up = Find(up)->parent) Find(up)->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    const int row = RowOf(h);
    const int capacity = VisibleCapacity(hwnd);
    // The scroll moves as little as needed. With room for 5, `top_` 0 and row 7, `top_` becomes 3.
    if (row < top_) top_ = row;
    if (row >= top_ + capacity) top_ = row - capacity + 1;
    ::InvalidateRect(hwnd, nullptr, FALSE);
    return TRUE;
  }

  void Select(HWND hwnd, HTREEITEM h, UINT action) {
    // Selecting the current item does nothing. An unknown handle clears the selection.
    if (h == selected_) return;
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemOld = Describe(selected_);
    nm.itemNew = Describe(h);
    // A nonzero reply to TVN_SELCHANGING refuses the change.
    if (Notify(hwnd, TVN_SELCHANGING, &nm.hdr) != 0) return;  // the parent refused
    if (Item* old = Find(selected_)) old->state &= ~TVIS_SELECTED;
    selected_ = Find(h) != nullptr ? h : HTREEITEM();
    if (Item* now = Find(selected_)) {
      now->state |= TVIS_SELECTED;
      EnsureVisible(hwnd, selected_);
    }
    ::InvalidateRect(hwnd, nullptr, FALSE);
    // Both items are described again, so the TVN_SELCHANGED reply shows the selected flags after
    // the change.
    nm.itemOld = Describe(nm.itemOld.hItem);
    nm.itemNew = Describe(selected_);
    Notify(hwnd, TVN_SELCHANGED, &nm.hdr);
  }

  LRESULT SelectBy(HWND hwnd, UINT code, HTREEITEM h) {
    // An unknown non-null handle fails. A null handle with TVGN_CARET clears the selection.
    if (h && Find(h) == nullptr) return FALSE;
    switch (code) {
      case TVGN_CARET:
        Select(hwnd, h, TVC_UNKNOWN);
        return TRUE;
      case TVGN_DROPHILITE:
        dropHighlight_ = h;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
      case TVGN_FIRSTVISIBLE:
        // The item becomes the top row as far as ClampTop allows. Near the end of the list, it may
        // sit lower.
        if (h) {
          EnsureVisible(hwnd, h);
          top_ = RowOf(h);
          ClampTop(hwnd);
        }
        return TRUE;
      default:
        return FALSE;
    }
  }

  HTREEITEM Next(HWND hwnd, HTREEITEM h, UINT code) const {
    const Item* item = Find(h);
    switch (code) {
      case TVGN_ROOT:
        return roots_.empty() ? HTREEITEM() : roots_.front();
      case TVGN_CARET:
        return selected_;
      case TVGN_DROPHILITE:
        return dropHighlight_;
      case TVGN_CHILD:
        // TVGN_CHILD of a null handle or TVI_ROOT gives the first root.
        if (!h || h == TVI_ROOT) return roots_.empty() ? HTREEITEM() : roots_.front();
        return item != nullptr && !item->children.empty() ? item->children.front() : HTREEITEM();
      case TVGN_PARENT:
        return item != nullptr ? item->parent : HTREEITEM();
      case TVGN_NEXT:
      case TVGN_PREVIOUS: {
        if (item == nullptr) return HTREEITEM();
        const std::vector<HTREEITEM>& siblings = SiblingsOf(h);
        const auto at = std::find(siblings.begin(), siblings.end(), h);
        if (code == TVGN_NEXT) return at + 1 != siblings.end() ? *(at + 1) : HTREEITEM();
        return at != siblings.begin() ? *(at - 1) : HTREEITEM();
      }
      case TVGN_FIRSTVISIBLE: {
        const std::vector<HTREEITEM> rows = VisibleRows();
        // The first visible item is the row at `top_`.
        return top_ < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(top_)] : HTREEITEM();
      }
      case TVGN_LASTVISIBLE: {
        const std::vector<HTREEITEM> rows = VisibleRows();
        // This is the last row of the expanded list, even when that row is scrolled out of view.
        return rows.empty() ? HTREEITEM() : rows.back();
      }
      case TVGN_NEXTVISIBLE:
      case TVGN_PREVIOUSVISIBLE: {
        const std::vector<HTREEITEM> rows = VisibleRows();
        const int row = RowOf(h);
        const int other = row + (code == TVGN_NEXTVISIBLE ? 1 : -1);
        // A hidden or unknown item has no next or previous visible item.
        return row >= 0 && other >= 0 && other < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(other)]
                                                                                 : HTREEITEM();
      }
      default:
        static_cast<void>(hwnd);
        return HTREEITEM();
    }
  }

  LRESULT GetItem(TVITEM* t) const {
    if (t == nullptr) return FALSE;
    const Item* item = Find(t->hItem);
    if (item == nullptr) return FALSE;
    if ((t->mask & TVIF_TEXT) != 0 && t->pszText != nullptr && t->cchTextMax > 0) {
      // At most cchTextMax - 1 characters are copied, and the buffer is always terminated. With a
      // cchTextMax of 4, "Sections" becomes "Sec".
      const std::size_t n = std::min(item->text.size(), static_cast<std::size_t>(t->cchTextMax - 1));
      std::memcpy(t->pszText, item->text.data(), n);
      t->pszText[n] = '\0';
    }
    if ((t->mask & TVIF_IMAGE) != 0) t->iImage = item->image;
    if ((t->mask & TVIF_SELECTEDIMAGE) != 0) t->iSelectedImage = item->selectedImage;
    if ((t->mask & TVIF_PARAM) != 0) t->lParam = item->data;
    if ((t->mask & TVIF_STATE) != 0) t->state = item->state & t->stateMask;
    // cChildren is only ever 0 or 1.
    if ((t->mask & TVIF_CHILDREN) != 0) t->cChildren = item->children.empty() ? 0 : 1;
    return TRUE;
  }

  LRESULT SetItem(HWND hwnd, const TVITEM* t) {
    if (t == nullptr) return FALSE;
    Item* item = Find(t->hItem);
    if (item == nullptr) return FALSE;
    // A null text pointer clears the label.
    if ((t->mask & TVIF_TEXT) != 0) item->text = t->pszText != nullptr ? t->pszText : "";
    if ((t->mask & TVIF_IMAGE) != 0) item->image = t->iImage;
    if ((t->mask & TVIF_SELECTEDIMAGE) != 0) item->selectedImage = t->iSelectedImage;
    if ((t->mask & TVIF_PARAM) != 0) item->data = t->lParam;
    if ((t->mask & TVIF_STATE) != 0) {
      const UINT mask = t->stateMask & ~TVIS_SELECTED;  // the selection changes only by selecting
      item->state = (item->state & ~mask) | (t->state & mask);
      // Re-clamped because TVIS_EXPANDED may have been cleared. This path sends no expand
      // notifications and does not move a selection hidden under the collapsed item.
      ClampTop(hwnd);
    }
    ::InvalidateRect(hwnd, nullptr, FALSE);
    return TRUE;
  }

  void ToggleCheck(HWND hwnd, HTREEITEM h) {
    Item* item = Find(h);
    if (item == nullptr) return;
    // Any index other than checked becomes checked, so 0 or 3 turns into 2. No notification is
    // sent.
    const UINT next = StateImage(*item) == kChecked ? kUnchecked : kChecked;
    item->state = (item->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(next);
    ::InvalidateRect(hwnd, nullptr, FALSE);
  }

  void OnButtonDown(HWND hwnd, POINT p) {
    ::KillTimer(hwnd, kEditTimer);
    pendingEdit_ = HTREEITEM();
    if (edit_) EndEdit(hwnd, false);
    UINT flags = 0;
    const HTREEITEM h = HitTest(hwnd, p, flags);
    // A click on the button expands or collapses at once, with notifications, and skips the click
    // handling below.
    if (h && (flags & TVHT_ONITEMBUTTON) != 0) {
      Expand(hwnd, h, TVE_TOGGLE, true);
      ::SetFocus(hwnd);
      return;
    }
    // The rest waits for the button to come up, as a press may yet become a drag.
    press_ = Press{h, flags};
    ::SetCapture(hwnd);
  }

  void OnButtonUp(HWND hwnd) {
    if (!press_) return;
    const Press press = *press_;
    press_.reset();
    ::ReleaseCapture();
    // A nonzero reply to NM_CLICK means the parent handled the click, so the tree does nothing but
    // take the focus.
    if (Notify(hwnd, NM_CLICK) != 0) {
      ::SetFocus(hwnd);
      return;
    }
    if (!press.item || Find(press.item) == nullptr) {
      ::SetFocus(hwnd);
      return;
    }
    const bool editable = (::GetWindowStyle(hwnd) & TVS_EDITLABELS) != 0;
    // A click on the label of the item that is already selected, in a tree with TVS_EDITLABELS,
    // arms the edit timer instead of selecting. A double click within the delay kills the timer
    // again.
    if (editable && (press.flags & TVHT_ONITEMLABEL) != 0 && press.item == selected_) {
      pendingEdit_ = press.item;
      ::SetTimer(hwnd, kEditTimer, kEditDelayMs);
    } else if ((press.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) != 0) {
      Select(hwnd, press.item, TVC_BYMOUSE);
    } else if ((press.flags & TVHT_ONITEMSTATEICON) != 0 && (::GetWindowStyle(hwnd) & TVS_CHECKBOXES) != 0) {
      ToggleCheck(hwnd, press.item);
    }
    ::SetFocus(hwnd);
  }

  void OnDoubleClick(HWND hwnd, POINT p) {
    ::KillTimer(hwnd, kEditTimer);
    pendingEdit_ = HTREEITEM();
    UINT flags = 0;
    const HTREEITEM h = HitTest(hwnd, p, flags);
    // A nonzero reply to NM_DBLCLK stops the toggle.
    if (Notify(hwnd, NM_DBLCLK) != 0) return;
    if (h && Find(h) != nullptr && (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) != 0) Expand(hwnd, h, TVE_TOGGLE, true);
  }

  void OnKey(HWND hwnd, UINT key) {
    NMTVKEYDOWN nm;
    nm.wVKey = static_cast<WORD>(key);
    Notify(hwnd, TVN_KEYDOWN, &nm.hdr);
    // The parent may destroy the tree while handling TVN_KEYDOWN, so the window is checked before
    // going on.
    if (!::IsWindow(hwnd)) return;
    const std::vector<HTREEITEM> rows = VisibleRows();
    if (rows.empty()) return;
    const Item* item = Find(selected_);
    HTREEITEM target;
    switch (key) {
      case VK_UP:
        // With nothing selected, Up and Down select the first row.
        target = selected_ ? Next(hwnd, selected_, TVGN_PREVIOUSVISIBLE) : rows.front();
        break;
      case VK_DOWN:
        target = selected_ ? Next(hwnd, selected_, TVGN_NEXTVISIBLE) : rows.front();
        break;
      case VK_HOME:
        target = rows.front();
        break;
      case VK_END:
        target = rows.back();
        break;
      case VK_LEFT:
        // Left collapses an expanded item and otherwise moves to its parent. A root has no parent,
        // so nothing is selected.
        if (item != nullptr && Expanded(*item) && !item->children.empty()) {
          Expand(hwnd, selected_, TVE_COLLAPSE, true);
        } else if (item != nullptr) {
          target = item->parent;
        }
        break;
      case VK_RIGHT:
        // Right expands a collapsed item and otherwise moves to its first child.
        if (item != nullptr && !item->children.empty()) {
          if (!Expanded(*item)) {
            Expand(hwnd, selected_, TVE_EXPAND, true);
          } else {
            target = item->children.front();
          }
        }
        break;
      case VK_SPACE:
        // Space toggles the selected item's check box.
        if (selected_ && (::GetWindowStyle(hwnd) & TVS_CHECKBOXES) != 0) ToggleCheck(hwnd, selected_);
        break;
      default:
        break;
    }
    if (target) Select(hwnd, target, TVC_BYKEYBOARD);
  }

  HWND StartEdit(HWND hwnd, HTREEITEM h) {
    Item* item = Find(h);
    if (item == nullptr) return HWND();
    // Any editor already open is ended with its text kept. A nonzero reply to TVN_BEGINLABELEDIT,
    // or the item vanishing during that notification, cancels the edit.
    if (edit_) EndEdit(hwnd, false);
    std::string text = item->text;
    NMTVDISPINFO begin;
    begin.item = Describe(h);
    begin.item.mask |= TVIF_TEXT;
    // The handler receives a copy of the text; what it writes there is not read back.
    begin.item.pszText = text.data();
    if (Notify(hwnd, TVN_BEGINLABELEDIT, &begin.hdr) != 0 || Find(h) == nullptr) return HWND();
    EnsureVisible(hwnd, h);
    const RowLayout l = Layout(hwnd, h, RowOf(h));
    // The editor is 24 pixels wider than the label, at least 60, and no wider than the space to
    // the right edge. With labelLeft 40, a 30-pixel label and the client's right at 100, this
    // gives min(max(54, 60), 61) = 60.
    const int width = std::max(l.labelRight - l.labelLeft + 24, 60);
    editing_ = h;
    edit_ = ::CreateWindowEx(0, kEditClass, Find(h)->text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                             l.labelLeft - 1, l.top, std::min(width, ClientRect(hwnd).right - l.labelLeft + 1),
                             kRowHeight, hwnd, 1);
    if (!edit_) {
      editing_ = HTREEITEM();
      return HWND();
    }
    // The editor takes Enter and Escape itself, and loses its edit when it loses the focus.
    InterceptMessages(edit_, [this, hwnd](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        EndEdit(hwnd, wParam == VK_ESCAPE);
        return 0;
      }
      // The character messages for Enter and Escape are dropped too, so the editor does not act on
      // them after the key-down has ended the edit.
      if (message == WM_CHAR && (wParam == '\r' || wParam == 0x1B)) return 0;
      // Losing the focus commits the text.
      if (message == WM_KILLFOCUS) EndEdit(hwnd, false);
      return std::nullopt;
    });
    ::SetFocus(edit_);
    ::SendMessage(edit_, EM_SETSEL, 0, -1);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    return edit_;
  }

  void EndEdit(HWND hwnd, bool cancel) {
    // `ending_` stops re-entry: destroying the editor makes it lose the focus, and the interceptor
    // calls EndEdit again. A cancel sends a null text pointer.
    if (!edit_ || ending_) return;
    ending_ = true;
    const HTREEITEM h = editing_;
    std::string text = ::GetWindowText(edit_);
    NMTVDISPINFO end;
    end.item = Describe(h);
    end.item.mask |= TVIF_TEXT;
    end.item.pszText = cancel ? nullptr : text.data();
    end.item.cchTextMax = static_cast<int>(text.size()) + 1;
    const LRESULT keep = Notify(hwnd, TVN_ENDLABELEDIT, &end.hdr);
    // The text changes only when the edit was not cancelled and the parent answered nonzero. A
    // parent that ignores TVN_ENDLABELEDIT leaves the label unchanged.
    if (Item* item = Find(h); item != nullptr && !cancel && keep != 0) item->text = text;
    // The focus is checked before the editor is destroyed. The tree takes the focus back only if
    // the editor had it, so a click elsewhere that ended the edit keeps its target.
    const bool hadFocus = ::GetFocus() == edit_;
    const HWND editor = std::exchange(edit_, HWND());
    editing_ = HTREEITEM();
    ::DestroyWindow(editor);
    ending_ = false;
    if (hadFocus && ::IsWindow(hwnd)) ::SetFocus(hwnd);
    ::InvalidateRect(hwnd, nullptr, FALSE);
  }

  void PaintRow(HWND hwnd, Canvas& canvas, HTREEITEM h, int row) const;

  std::map<std::uint32_t, Item> items_;
  std::vector<HTREEITEM> roots_;
  HTREEITEM selected_;
  HTREEITEM dropHighlight_;
  HIMAGELIST images_;
  HIMAGELIST stateImages_;
  int top_ = 0;  // the first row shown
  // Null unless a label editor is open.
  HWND edit_;
  HTREEITEM editing_;
  // The item waiting on the edit timer.
  HTREEITEM pendingEdit_;
  bool ending_ = false;
  std::optional<Press> press_;
  std::uint32_t next_ = 1;
};

void TreeBehaviour::Paint(HWND hwnd, Canvas& canvas) {
  const CRect client = ClientRect(hwnd);
  canvas.FillRect(client, ::GetSysColor(COLOR_WINDOW));
  const std::vector<HTREEITEM> rows = VisibleRows();
  // Partly visible rows at the bottom are painted too: a client 100 pixels high shows (100 + 17) /
  // 18 = 6 rows.
  const int last = std::min(static_cast<int>(rows.size()), top_ + (client.Height() + kRowHeight - 1) / kRowHeight);
  for (int row = top_; row < last; ++row) PaintRow(hwnd, canvas, rows[static_cast<std::size_t>(row)], row);
  if (static_cast<int>(rows.size()) > VisibleCapacity(hwnd)) {
    // A thin bar on the right says how much of the tree is in view.
    const int total = static_cast<int>(rows.size());
    const int height = client.Height();
    // With 40 rows, a height of 180, room for 10 and `top_` at 10, the bar runs from y 45 to y 90.
    canvas.FillRect(CRect(client.right - 4, top_ * height / total, client.right - 1,
                          std::min(height, (top_ + VisibleCapacity(hwnd)) * height / total)),
                    ::GetSysColor(COLOR_BTNSHADOW));
  }
}

void TreeBehaviour::PaintRow(HWND hwnd, Canvas& canvas, HTREEITEM h, int row) const {
  const Item& item = *Find(h);
  const DWORD style = ::GetWindowStyle(hwnd);
  const RowLayout l = Layout(hwnd, h, row);
  const int mid = l.top + kRowHeight / 2;
  const bool enabled = ::IsWindowEnabled(hwnd) != FALSE;

  std::string state;
  const auto add = [&state](std::string_view word) { state += (state.empty() ? "" : " ") + std::string(word); };
  if (StateImage(item) == kChecked) add("checked");
  if (StateImage(item) == kUnchecked) add("unchecked");
  if (h == selected_) add("selected");
  if (!item.children.empty()) add(Expanded(item) ? "expanded" : "collapsed");
  if (h == editing_) add("editing");
  // Each row is a group tagged with its text, level and state words, such as "checked selected
  // expanded".
  Canvas::Attributes attributes = {{"data-item", item.text}, {"data-level", std::to_string(Level(h))}};
  if (!state.empty()) attributes.emplace_back("data-state", state);
  canvas.BeginGroup(attributes);

  const COLORREF lineColor = RGB(160, 160, 160);
  if ((style & TVS_HASLINES) != 0) {
    // Connectors: this item's own column, then the columns of ancestors with later siblings.
    const int own = l.buttonLeft + kIndent / 2;
    // A root without TVS_LINESATROOT has a negative buttonLeft, so it gets no connector of its
    // own.
    if (l.buttonLeft >= 0) {
      const std::vector<HTREEITEM>& siblings = SiblingsOf(h);
      const bool lastSibling = siblings.back() == h;
      const bool firstRoot = !item.parent && roots_.front() == h;
      // The vertical line starts at the middle for the very first root and stops at the middle for
      // a last sibling. A horizontal stub then joins it to the state column.
      canvas.Line({own, firstRoot ? mid : l.top}, {own, lastSibling ? mid : l.top + kRowHeight}, lineColor, 1, true);
      canvas.Line({own, mid}, {l.stateLeft, mid}, lineColor, 1, true);
    }
    int column = l.buttonLeft - kIndent;
    // Walking up one column per ancestor, a full-height line continues in the column of each
    // ancestor that has later siblings.
    for (HTREEITEM up = item.parent; up && column >= 0; up = Find(up)->parent, column -= kIndent) {
      const std::vector<HTREEITEM>& siblings = SiblingsOf(up);
      if (siblings.back() != up) {
        canvas.Line({column + kIndent / 2, l.top}, {column + kIndent / 2, l.top + kRowHeight}, lineColor, 1, true);
      }
    }
  }
  if ((style & TVS_HASBUTTONS) != 0 && !item.children.empty() && l.buttonLeft >= 0) {
    const CPoint c(l.buttonLeft + kIndent / 2, mid);
    // The box is 9 pixels square, centred in the indent column. The minus is always drawn, and the
    // vertical stroke turning it into a plus only while the item is collapsed.
    const CRect box(c.x - 4, c.y - 4, c.x + 5, c.y + 5);
    canvas.FillRect(box, RGB(255, 255, 255));
    canvas.FrameRect(box, RGB(145, 145, 145));
    canvas.Line({c.x - 2, c.y}, {c.x + 3, c.y}, RGB(0, 0, 0));
    if (!Expanded(item)) canvas.Line({c.x, c.y - 2}, {c.x, c.y + 3}, RGB(0, 0, 0));
  }
  if (l.stateWidth > 0) {
    const UINT index = StateImage(item);
    if (stateImages_) {
      ImageList_Draw(stateImages_, static_cast<int>(index), &canvas, l.stateLeft, l.top + 1, ILD_NORMAL);
    } else {
      // Without a state image list, a drawn check box stands in; any index other than kChecked
      // draws unchecked.
      PaintCheckBox(canvas, {l.stateLeft + 1, l.top + (kRowHeight - 13) / 2}, index == kChecked ? BST_CHECKED : BST_UNCHECKED,
                    enabled);
    }
  }
  if (l.imageWidth > 0) {
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(images_, &cx, &cy);
    // The selected item shows its selected image. A disabled tree draws the image dimmed.
    const int image = h == selected_ ? item.selectedImage : item.image;
    if (enabled) {
      ImageList_Draw(images_, image, &canvas, l.imageLeft, l.top + (kRowHeight - cy) / 2, ILD_TRANSPARENT);
    } else {
      DrawImageDimmed(images_, image, &canvas, l.imageLeft, l.top + (kRowHeight - cy) / 2);
    }
  }
  const CRect label(l.labelLeft, l.top + 1, l.labelRight, l.top + kRowHeight - 1);
  COLORREF ink = TextColor(hwnd);
  const bool focused = HasFocus(hwnd);
  // The drop target is always highlighted. The selection is highlighted when the tree has the
  // focus or TVS_SHOWSELALWAYS is set, and in grey when the tree has no focus.
  const bool highlighted = h == dropHighlight_ || (h == selected_ && (focused || (style & TVS_SHOWSELALWAYS) != 0));
  if (highlighted && h != editing_) {
    if (focused || h == dropHighlight_) {
      canvas.FillRect(label, ::GetSysColor(COLOR_HIGHLIGHT));
      ink = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
      canvas.FillRect(label, RGB(217, 217, 217));
    }
  }
  // The item being edited gets no highlight, text or focus rectangle, since the editor covers its
  // label.
  if (h != editing_) {
    canvas.Text(l.labelLeft + kLabelPadding, l.top + (kRowHeight - kLineHeight) / 2 + kFontAscent, item.text,
                {ink, (item.state & TVIS_BOLD) != 0, Canvas::Anchor::kStart});
  }
  if (h == selected_ && focused && h != editing_) canvas.FocusRect(label);
  canvas.EndGroup();
}

}  // namespace

void RegisterTreeViewClass() {
  // CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which toggles expansion.
  RegisterWindowClass(kTreeViewClass, CS_DBLCLKS, [] { return std::make_unique<TreeBehaviour>(); });
}

}  // namespace framework

// The button class: pressing with the mouse (capture until release) or the space bar, check
// states, the default-button look, an icon instead of a text, and owner drawing.
#include "framework/controls/button.h"

#include "framework/cdc.h"
#include "framework/controls/control_behaviour.h"
#include "framework/resource_module.h"
#include "framework/text_metrics.h"
#include "framework/window_classes.h"

namespace framework {
namespace {

class ButtonBehaviour : public ControlBehaviour {
 public:
  // The check word comes first, then "pushed" and "default" are appended with spaces. A checked
  // box held down gives "checked pushed"; an idle, non-default, unchecked push button gives an
  // empty string.
  std::string StateWords(HWND hwnd) const override {
    std::string words;
    if (check_ == BST_CHECKED) words = "checked";
    if (check_ == BST_INDETERMINATE) words = "indeterminate";
    if (pushed_) words += words.empty() ? "pushed" : " pushed";
    if (Kind(hwnd) == BS_DEFPUSHBUTTON) words += words.empty() ? "default" : " default";
    return words;
  }

 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
    const DWORD kind = Kind(hwnd);
    switch (message) {
      // Tells dialog navigation what the button is. A group box counts as static, so tabbing skips
      // it. Push and owner-drawn buttons report as non-default push buttons, so the dialog can
      // move the default look onto them. Radio buttons are marked as such for group navigation.
      case WM_GETDLGCODE:
        if (kind == BS_GROUPBOX) return DLGC_STATIC;
        if (kind == BS_PUSHBUTTON || kind == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        return DLGC_BUTTON;
      case WM_NCHITTEST:
        // A group box only frames other controls; clicks go to what lies in it.
        return kind == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
      case WM_LBUTTONDOWN:
      // The class has CS_DBLCLKS, so a fast second click arrives as a double click. Treating it
      // like a press keeps that click from being lost.
      case WM_LBUTTONDBLCLK:
        if (kind == BS_GROUPBOX) return 0;
        ::SetFocus(hwnd);
        SetPushed(hwnd, true);
        ::SetCapture(hwnd);
        return 0;
      case WM_MOUSEMOVE:
        if (::GetCapture() == hwnd) {
          // While the mouse is captured, the pushed look follows whether the pointer is inside the
          // button.
          SetPushed(hwnd, ClientRect(hwnd).PtInRect({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        }
        return 0;
      case WM_LBUTTONUP:
        if (::GetCapture() == hwnd) {
          // The position is tested before the capture is released. Releasing triggers
          // WM_CAPTURECHANGED, which clears the pushed look.
          const bool inside = ClientRect(hwnd).PtInRect({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
          ::ReleaseCapture();
          if (inside) Click(hwnd);
        }
        return 0;
      case WM_CAPTURECHANGED:
        // However the capture ends, whether by release or because another window takes it, the
        // button comes back up. So an interrupted press never clicks.
        SetPushed(hwnd, false);
        return 0;
      case WM_KEYDOWN:
        if (wParam == VK_SPACE && kind != BS_GROUPBOX) SetPushed(hwnd, true);
        return 0;
      case WM_KEYUP:
        // A space key-up clicks only after a matching key-down pushed the button; a lone key-up
        // does nothing.
        if (wParam == VK_SPACE && pushed_) Click(hwnd);
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
      case WM_ENABLE:
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
      case BM_CLICK:
        // A disabled button ignores a programmatic click.
        if (::IsWindowEnabled(hwnd)) Click(hwnd);
        return 0;
      case BM_GETCHECK:
        return check_;
      case BM_SETCHECK:
        // The value is stored as given and the button is redrawn.
        check_ = static_cast<int>(wParam);
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
      case BM_GETSTATE:
        // The reply combines the check value with the pushed and focus bits.
        return check_ | (pushed_ ? BST_PUSHED : 0) | (HasFocus(hwnd) ? BST_FOCUS : 0);
      case BM_SETSTATE:
        SetPushed(hwnd, wParam != 0);
        return 0;
      case BM_SETSTYLE:
        ::SetWindowStyle(hwnd, (::GetWindowStyle(hwnd) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK));
        if (lParam != 0) ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
      case BM_SETIMAGE: {
        // Only icons are supported: other image types are ignored and yield 0. The previous icon
        // is returned.
        if (wParam != IMAGE_ICON) return 0;
        const HICON old = std::exchange(icon_, HICON::FromParam(lParam));
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return old.ToLParam();
      }
      case BM_GETIMAGE:
        return wParam == IMAGE_ICON ? icon_.ToLParam() : 0;
      default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
  }

  void Paint(HWND hwnd, Canvas& canvas) override {
    // Any kind not listed below, including the default push button, is painted as a push button.
    switch (Kind(hwnd)) {
      case BS_OWNERDRAW:
        PaintOwnerDrawn(hwnd, canvas);
        break;
      case BS_GROUPBOX:
        PaintGroupBox(hwnd, canvas);
        break;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        PaintCheck(hwnd, canvas);
        break;
      default:
        PaintPush(hwnd, canvas);
    }
  }

 private:
  static DWORD Kind(HWND hwnd) { return ::GetWindowStyle(hwnd) & BS_TYPEMASK; }

  void SetPushed(HWND hwnd, bool pushed) {
    if (pushed_ == pushed) return;
    pushed_ = pushed;
    ::InvalidateRect(hwnd, nullptr, FALSE);
  }

  // The button comes up first. The auto kinds then update their check before BN_CLICKED, so the
  // parent reads the new state. An auto three-state button cycles unchecked, checked,
  // indeterminate and back. An auto radio button only checks itself here.
  void Click(HWND hwnd) {
    SetPushed(hwnd, false);
    switch (Kind(hwnd)) {
      case BS_AUTOCHECKBOX:
        check_ = check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
      case BS_AUTO3STATE:
        check_ = (check_ + 1) % 3;
        break;
      case BS_AUTORADIOBUTTON:
        check_ = BST_CHECKED;
        break;
      default:
        break;
    }
    Command(hwnd, BN_CLICKED);
  }

  void PaintPush(HWND hwnd, Canvas& canvas) const {
    const CRect r = ClientRect(hwnd);
    const bool enabled = ::IsWindowEnabled(hwnd) != FALSE;
    // A pressed button gets a light blue fill and a dark blue frame. Otherwise the frame is blue
    // for the default or focused button and grey for the rest. The default button's frame is 2
    // pixels wide.
    canvas.FillRect(r, pushed_ ? RGB(204, 228, 247) : RGB(225, 225, 225));
    const bool isDefault = Kind(hwnd) == BS_DEFPUSHBUTTON;
    canvas.FrameRect(r, pushed_ ? RGB(0, 84, 153) : (isDefault || HasFocus(hwnd)) ? RGB(0, 120, 215) : RGB(173, 173, 173),
                     isDefault ? 2 : 1);
    const std::string_view picture = IconPicture(icon_);
    const std::string text = ::GetWindowText(hwnd);
    // While pressed, the content moves one pixel right and down.
    const int shift = pushed_ ? 1 : 0;
    if (!picture.empty()) {
      // An icon alone sits in the middle; with a text it leads the text.
      const int size = std::min({16, r.Width() - 4, r.Height() - 4});
      // With a text, the icon sits 5 pixels from the left. The label begins 5 pixels after the
      // icon and is cut with an ellipsis 4 pixels before the right edge.
      const CPoint at(text.empty() ? r.left + (r.Width() - size) / 2 + shift : r.left + 5 + shift,
                      r.top + (r.Height() - size) / 2 + shift);
      canvas.Picture(CRect(at, CSize(size, size)), picture, !enabled,
                     {{"data-icon", std::to_string(IconResourceId(icon_))}});
      if (!text.empty()) {
        CDC& dc = canvas.Dc();
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(TextColor(hwnd));
        CRect label(at.x + size + 5, r.top + shift, r.right - 4, r.bottom + shift);
        dc.DrawText(text, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
      }
    } else {
      CDC& dc = canvas.Dc();
      dc.SetBkMode(TRANSPARENT);
      dc.SetTextColor(TextColor(hwnd));
      CRect label = r;
      dc.DrawText(text, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (HasFocus(hwnd)) {
      CRect focus = r;
      // The focus rectangle is inset 3 pixels inside the frame.
      focus.DeflateRect(3, 3);
      canvas.FocusRect(focus);
    }
  }

  void PaintCheck(HWND hwnd, Canvas& canvas) const {
    const CRect r = ClientRect(hwnd);
    const bool enabled = ::IsWindowEnabled(hwnd) != FALSE;
    // The 13-pixel box or circle is centred vertically. The radio circle has a radius of 6 and is
    // centred 6 pixels from the left; the label begins 17 pixels in.
    const int top = r.top + (r.Height() - 13) / 2;
    const DWORD kind = Kind(hwnd);
    if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
      canvas.Circle({r.left + 6, top + 6}, 6, enabled ? RGB(255, 255, 255) : ::GetSysColor(COLOR_BTNFACE), RGB(51, 51, 51));
      // Only a checked radio button gets the inner dot; an indeterminate value shows an empty
      // circle.
      if (check_ == BST_CHECKED) canvas.Circle({r.left + 6, top + 6}, 3, RGB(0, 0, 0), RGB(0, 0, 0));
    } else {
      PaintCheckBox(canvas, {r.left, top}, check_, enabled);
    }
    CDC& dc = canvas.Dc();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TextColor(hwnd));
    CRect text(r.left + 17, r.top, r.right, r.bottom);
    dc.DrawText(::GetWindowText(hwnd), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (HasFocus(hwnd)) {
      // The focus rectangle wraps the measured text rather than the full width. It spans from 1
      // pixel left of the text to 2 past its end, and vertically 1 pixel beyond the 13-pixel box
      // on each side.
      CRect measured = text;
      dc.DrawText(::GetWindowText(hwnd), &measured, DT_CALCRECT | DT_SINGLELINE);
      canvas.FocusRect(CRect(text.left - 1, top - 1, measured.right + 2, top + 14));
    }
  }

  static void PaintGroupBox(HWND hwnd, Canvas& canvas) {
    const CRect r = ClientRect(hwnd);
    const std::string text = ::GetWindowText(hwnd);
    // The frame's top line runs through the middle of the first text line. The caption is then
    // painted opaque in the button face colour, which blanks the line behind it.
    const int lineY = r.top + kLineHeight / 2;
    canvas.FrameRect(CRect(r.left, lineY, r.right, r.bottom), RGB(220, 220, 220));
    if (text.empty()) return;
    CDC& dc = canvas.Dc();
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(TextColor(hwnd));
    CRect label(r.left + 8, r.top, r.right - 8, r.top + kLineHeight);
    dc.DrawText(text, &label, DT_LEFT | DT_SINGLELINE);
  }

  void PaintOwnerDrawn(HWND hwnd, Canvas& canvas) const {
    // The pushed, focus and checked states are mapped to their ODS flags, and the owner is asked
    // to draw the button.
    const UINT state = (pushed_ ? ODS_SELECTED : 0) | (HasFocus(hwnd) ? ODS_FOCUS : 0) | (check_ == BST_CHECKED ? ODS_CHECKED : 0);
    AskOwnerToDraw(hwnd, canvas, ODT_BUTTON, 0, state, ClientRect(hwnd));
  }

  int check_ = BST_UNCHECKED;
  bool pushed_ = false;
  HICON icon_;
};

}  // namespace

void RegisterButtonClass() {
  RegisterWindowClass(kButtonClass, CS_DBLCLKS, [] { return std::make_unique<ButtonBehaviour>(); });
}

}  // namespace framework

BOOL CButton::Create(std::string_view text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(framework::kButtonClass, text, style, rect, parent, id);
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL pushed) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed)); }
// Only the low 16 bits of the window style are returned.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }

HICON CButton::SetIcon(HICON icon) {
  // The style is switched from bitmap to icon before the image is set.
  ModifyStyle(BS_BITMAP, BS_ICON);
  return HICON::FromParam(SendMessage(BM_SETIMAGE, IMAGE_ICON, icon.ToLParam()));
}

HICON CButton::GetIcon() const { return HICON::FromParam(SendMessage(BM_GETIMAGE, IMAGE_ICON)); }

// Draws nothing by default; owner-drawn buttons override it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // A WM_DRAWITEM sent back to the button goes to DrawItem and counts as handled. All other
  // notifications go on to CWnd.
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

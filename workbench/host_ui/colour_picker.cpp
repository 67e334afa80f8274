// The colour picker: a palette control drawn from the host's palette, in a small modal dialog.
#include "workbench/host_ui/colour_picker.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/canvas.h"
#include "framework/cdialog.h"
#include "framework/controls/control_behaviour.h"
#include "framework/text_metrics.h"
#include "framework/window_class.h"
#include "framework/window_classes.h"
#include "workbench/workbench.h"

namespace wb::ui {
namespace {

constexpr const char* kPaletteClass = "WorkbenchPalette";
constexpr int kLabelId = 101;
// Notification codes sent to the dialog through Command, matched by the ON_CONTROL entries of
// PickerDialog.
constexpr UINT kChosen = 1;        // to the dialog: a swatch was clicked
constexpr UINT kDoubleClicked = 2;  // to the dialog: a swatch was double-clicked

COLORREF AsColorRef(host::ColorRef rgb) { return static_cast<COLORREF>(rgb); }

class Palette final : public framework::ControlBehaviour {
 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case kPaletteGetColour:
        return colour_;
      case kPaletteSetColour:
        // A colour outside the palette is ignored, but the control still repaints.
        if (static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < kPaletteSize) colour_ = static_cast<int>(wParam);
        ::InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
      case kPaletteSwatchRect: {
        const int colour = static_cast<int>(wParam);
        // With no RECT or a colour outside the palette, it answers FALSE and writes nothing.
        if (colour < 0 || colour >= kPaletteSize || lParam == 0) return FALSE;
        *reinterpret_cast<RECT*>(lParam) = Swatch(hwnd, colour);
        return TRUE;
      }
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        // Coordinates are relative to the palette's client area. A click outside the grid changes
        // nothing and sends no notification.
        const int colour = ColourAt(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (colour < 0) return 0;
        colour_ = colour;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        // The first click of a double click arrives as WM_LBUTTONDOWN, so the dialog sees kChosen
        // before kDoubleClicked.
        Command(hwnd, message == WM_LBUTTONDBLCLK ? kDoubleClicked : kChosen);
        return 0;
      }
      default:
        return ControlBehaviour::OnMessage(hwnd, message, wParam, lParam);
    }
  }

  void Paint(HWND hwnd, Canvas& canvas) override {
    const ColourState& colours = Workbench::Get().Colours();
    for (int colour = 0; colour < kPaletteSize; ++colour) {
      const CRect swatch = Swatch(hwnd, colour);
      // Each swatch is grouped under its index, and the chosen one is framed in black at 2 pixels
      // instead of grey at 1.
      canvas.BeginGroup({{"data-item", std::to_string(colour)}});
      canvas.FillRect(swatch, AsColorRef(colours.palette[static_cast<std::size_t>(colour)]));
      canvas.FrameRect(swatch, colour == colour_ ? RGB(0, 0, 0) : RGB(160, 160, 160), colour == colour_ ? 2 : 1);
      canvas.EndGroup();
    }
  }

  std::string StateWords(HWND) const override { return "colour-" + std::to_string(colour_); }

 private:
  static int Cell(HWND hwnd) {
    const CRect client = ClientRect(hwnd);
    // Swatches are square, with a side of one sixteenth of the smaller client dimension and never
    // less than 1. A 320 by 300 client gives cells of 18.
    return std::max(1, static_cast<int>(std::min(client.Width(), client.Height())) / kPaletteColumns);
  }
  static CRect Swatch(HWND hwnd, int colour) {
    const int cell = Cell(hwnd);
    const int x = (colour % kPaletteColumns) * cell;
    const int y = (colour / kPaletteColumns) * cell;
    // The one-pixel inset on each side leaves a 2-pixel gap between neighbouring swatches.
    return {x + 1, y + 1, x + cell - 1, y + cell - 1};
  }
  static int ColourAt(HWND hwnd, POINT point) {
    const int cell = Cell(hwnd);
    if (point.x < 0 || point.y < 0) return -1;
    const int column = point.x / cell;
    const int colour = (point.y / cell) * kPaletteColumns + column;
    // With cells of 18, the point (40, 20) is column 2, row 1, so colour 18. Points right of the
    // sixteen columns or below the last colour answer -1. Points in the gaps between swatches
    // still count as the cell's colour.
    return column < kPaletteColumns && colour < kPaletteSize ? colour : -1;
  }

  int colour_ = 0;
};

const DialogTemplate& PickerTemplate() {
  using namespace framework;
  static const DialogTemplate picker{
      0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0, 0, 164, 176, kColourPickerCaption,
      "MS Shell Dlg", 8, false,
      {
          {kPaletteId, kPaletteClass, "", WS_VISIBLE | WS_TABSTOP, 0, 7, 7, 150, 138},
          {kLabelId, kStaticClass, "", WS_VISIBLE | SS_LEFT, 0, 7, 151, 60, 8},
          {IDOK, kButtonClass, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 53, 158, 50, 14},
          {IDCANCEL, kButtonClass, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 107, 158, 50, 14},
      }};
  return picker;
}

class PickerDialog final : public CDialog {
 public:
  // colour_ holds the starting colour until OnOK replaces it with the palette's choice.
  PickerDialog(std::int32_t current, CWnd* parent) : CDialog(PickerTemplate(), parent), colour_(current) {}
  std::int32_t Colour() const { return colour_; }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The palette starts on the current colour. A current colour outside the palette leaves the
    // palette on colour 0.
    SendDlgItemMessage(kPaletteId, kPaletteSetColour, static_cast<WPARAM>(colour_), 0);
    ShowChoice();
    return TRUE;
  }
  void OnOK() override {
    colour_ = Chosen();
    EndDialog(IDOK);
  }
  void OnSwatch() { ShowChoice(); }
  // A double click accepts the swatch just chosen, just as OK would.
  void OnSwatchDoubleClicked() { OnOK(); }

  DECLARE_MESSAGE_MAP()

 private:
  std::int32_t Chosen() const { return static_cast<std::int32_t>(SendDlgItemMessage(kPaletteId, kPaletteGetColour)); }
  void ShowChoice() { SetDlgItemText(kLabelId, "Color " + std::to_string(Chosen())); }

  std::int32_t colour_;
};

BEGIN_MESSAGE_MAP(PickerDialog, CDialog)
ON_CONTROL(kChosen, kPaletteId, OnSwatch)
ON_CONTROL(kDoubleClicked, kPaletteId, OnSwatchDoubleClicked)
END_MESSAGE_MAP()

}  // namespace

std::optional<std::int32_t> PickColour(std::int32_t current) {
  // CS_DBLCLKS is what makes the palette receive WM_LBUTTONDBLCLK, and so close the picker on a
  // double click.
  framework::RegisterWindowClass(kPaletteClass, CS_DBLCLKS, [] { return std::make_unique<Palette>(); });
  PickerDialog picker(current, CWnd::FromHandle(::GetActiveWindow()));
  // Cancel, or any way of closing the dialog other than OK, answers nothing.
  if (picker.DoModal() != IDOK) return std::nullopt;
  return picker.Colour();
}

}  // namespace wb::ui

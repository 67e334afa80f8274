// The colour list: filling it through the host's colour library, choosing through the host's
// picker, and drawing its items.
#include "ui/controls/combo_line_color.h"

#include <cctype>
#include <charconv>
#include <string>

#include "framework/cdc.h"
#include "framework/dynamic_library.h"
#include "shell/host/colormru.h"
#include "shell/host/qeldll_dialogs.h"

namespace {

constexpr UINT_PTR kSelectColorData = 0xFFFFFF;
// No palette has more colours than this: a library answering more is not listed further.
constexpr std::int32_t kMaxColors = 256;
constexpr int kSwatchLeft = 4;
constexpr int kSwatchRight = 18;
constexpr int kTextLeft = 21;
constexpr int kDisabledColorIndex = 19;

// The colour library, loaded for one filling and freed after it.
class ColorLibrary {
 public:
  ColorLibrary() : module_(LoadLibrary(host::colormru::kLibraryName)) {
    if (!module_) return;
    size_ = reinterpret_cast<host::colormru::GetMRUColorsSize>(GetProcAddress(module_, host::colormru::kSizeFunction));
    color_ = reinterpret_cast<host::colormru::GetMRUColor>(GetProcAddress(module_, host::colormru::kColorFunction));
  }
  ColorLibrary(const ColorLibrary&) = delete;
  ColorLibrary& operator=(const ColorLibrary&) = delete;
  ~ColorLibrary() {
    if (module_) FreeLibrary(module_);
  }
  bool Loaded() const { return static_cast<bool>(module_); }
  bool Usable() const { return size_ != nullptr && color_ != nullptr; }
  std::int32_t Size() const { return size_(); }
  std::int32_t Color(std::int32_t index) const { return color_(index); }

 private:
  HMODULE module_;
  host::colormru::GetMRUColorsSize size_ = nullptr;
  host::colormru::GetMRUColor color_ = nullptr;
};

}  // namespace

BEGIN_MESSAGE_MAP(CComboLineColor, CComboBox)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelectionChange)
END_MESSAGE_MAP()

// The size is asked again before every item, as the library may change its answer.
void CComboLineColor::Fill() {
  ResetContent();
  GetCurrentScheme();
  const ColorLibrary library;
  if (!library.Loaded()) return;
  ResetContent();
  if (!library.Usable()) return;
  int remembered = 0;
  for (std::int32_t i = 0; i < library.Size() && i < kMaxColors; ++i) {
    const std::int32_t color = library.Color(i);
    const int item = AddString(std::to_string(color));
    SetItemData(item, _wn3_inq_color(color));
    if (color == current_) remembered = item;
  }
  const int last = AddString(kSelectColor);
  SetItemData(last, kSelectColorData);
  SetCurSel(remembered);
}

bool CComboLineColor::SelectColor(std::int32_t color) {
  const std::string text = std::to_string(color);
  for (int i = 0; i < GetCount(); ++i) {
    if (GetLBText(i) != text) continue;
    SetCurSel(i);
    current_ = color;
    return true;
  }
  return false;
}

std::int32_t CComboLineColor::GetSelectedColor() const {
  const int selected = GetCurSel();
  if (selected < 0) return -1;
  const std::string text = GetLBText(selected);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return -1;
  // The leading digits, as a decimal reading does; too many of them is no colour.
  std::int32_t value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return -1;
  return value;
}

// A cancelled picker keeps the colour that was current; either way the list is filled again,
// so a colour just picked shows among the recent ones.
void CComboLineColor::OnSelectionChange() {
  const int selected = GetCurSel();
  if (selected >= 0 && GetLBText(selected) == kSelectColor) {
    const std::int32_t picked = force_get_color_from_dialog(current_);
    if (picked >= 0) current_ = picked;
    Fill();
    SelectColor(current_);
    return;
  }
  if (const std::int32_t color = GetSelectedColor(); color >= 0) current_ = color;
}

void CComboLineColor::MeasureItem(LPMEASUREITEMSTRUCT measureItem) {
  if (static_cast<int>(measureItem->itemID) == -1) return;  // the field keeps its height
  measureItem->itemHeight = measureItem->itemHeight * 12 / 10;
}

void CComboLineColor::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  const CRect rect(drawItem->rcItem);
  const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
  const bool disabled = (drawItem->itemState & ODS_DISABLED) != 0;
  dc->FillSolidRect(rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
  if (selected) ink = ink ^ 0xFFFFFF;
  if ((drawItem->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(rect);
  if (static_cast<int>(drawItem->itemID) < 0) return;
  const CRect swatch(kSwatchLeft, rect.top + 2, kSwatchRight, rect.bottom - 2);
  const COLORREF fill = disabled ? ::GetSysColor(kDisabledColorIndex) : static_cast<COLORREF>(drawItem->itemData);
  dc->FillSolidRect(swatch, fill);
  dc->Draw3dRect(swatch, RGB(0, 0, 0), RGB(0, 0, 0));
  dc->SetTextColor(disabled ? ::GetSysColor(kDisabledColorIndex) : ink);
  dc->SetBkMode(TRANSPARENT);
  CRect text(rect.left + kTextLeft, rect.top + 2, rect.right, rect.bottom);
  dc->DrawText(GetLBText(static_cast<int>(drawItem->itemID)), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

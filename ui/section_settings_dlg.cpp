// The section settings dialog: its lists, the points in display units, the browse button that
// asks the host's library, and OK.
#include "ui/section_settings_dlg.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "framework/data_exchange.h"
#include "framework/message_box.h"
#include "framework/resource_module.h"
#include "resources/string_table.h"
#include "shell/display_units.h"
#include "shell/pandex_app.h"
#include "ui/library_selection.h"

namespace {

constexpr int kLineTypeCount = 8;
constexpr int kWidthCount = 2;
constexpr char kCutTypes[] = {'b', 'o', 'w'};
constexpr UINT kCutTypeNames[] = {resources::kIdsCutByColor, resources::kIdsCutOff, resources::kIdsCutWhole};

struct CoordinateField {
  int id;
  bool end;
  int axis;
  const char* name;
};
// In the order the user reads them.
constexpr CoordinateField kCoordinateFields[] = {
    {5045, false, 0, "Start X"}, {5046, false, 1, "Start Y"}, {5047, false, 2, "Start Z"},
    {5048, true, 0, "End X"},    {5049, true, 1, "End Y"},    {5050, true, 2, "End Z"},
};

// The whole text, blanks around it allowed, as a number a float holds.
bool ParseLength(const std::string& text, float& value) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const std::string trimmed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(trimmed.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(static_cast<float>(parsed))) return false;
  value = static_cast<float>(parsed);
  return true;
}

std::string ShownLength(float value) { return FormatNumber(ToDisplayLength(value)); }

}  // namespace

BEGIN_MESSAGE_MAP(CSectionSettings, CDialog)
ON_CBN_SELCHANGE(5052, OnLineTypeChange)
ON_BN_CLICKED(5055, OnBrowse)
END_MESSAGE_MAP()

CSectionSettings::CSectionSettings(CWnd* parent) : CDialog(IDD, parent) {}

void CSectionSettings::LoadSettings(SectionSettings record) {
  std::copy(std::begin(record.start), std::end(record.start), start_);
  std::copy(std::begin(record.end), std::end(record.end), end_);
  symbolFile_ = record.symbolFile;
  comment_ = record.comment;
  cutType_ = record.cutType;
  lineType_ = record.lineType;
  if (lineType_ == 0) {
    widthIndex_ = 0;
    lineColor_ = 0;
  } else {
    widthIndex_ = record.lineWidth - 1;
    lineColor_ = record.lineColor;
  }
}

void CSectionSettings::StoreSettings(SectionSettings& record) const {
  record.comment = comment_;
  std::copy(std::begin(start_), std::end(start_), record.start);
  std::copy(std::begin(end_), std::end(end_), record.end);
  record.lineColor = lineColor_;
  record.lineType = lineType_;
  record.lineWidth = lineWidth_;
  record.symbolFile = symbolFile_;
  record.cutType = cutType_;
  if (CPandexApp* app = TheApp()) {
    app->symbolFile = symbolFile_;
    app->lineColor = static_cast<std::int16_t>(lineColor_);
    app->lineWidth = static_cast<std::int16_t>(lineWidth_);
    app->lineType = static_cast<std::int16_t>(lineType_);
  }
}

void CSectionSettings::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, 5056, cutTypeList_);
  DDX_Control(dx, 5054, colorList_);
  DDX_Control(dx, 5053, widthList_);
  DDX_Control(dx, 5052, lineTypeList_);
}

BOOL CSectionSettings::OnInitDialog() {
  CDialog::OnInitDialog();
  tips_.Create(this);
  tips_.AddTool(GetDlgItem(5055), 84);
  widthImages_.Create(5040U, 49, 1, RGB(255, 0, 255));
  lineTypeImages_.Create(5039U, 49, 1, RGB(255, 0, 255));
  lineTypeList_.SetImageList(&lineTypeImages_);
  widthList_.SetImageList(&widthImages_);
  for (int type = 0; type < kLineTypeCount; ++type) lineTypeList_.InsertItem(type, std::to_string(type), type, type);
  lineTypeList_.SetCurSel(1);
  for (int width = 0; width < kWidthCount; ++width) widthList_.InsertItem(width, std::to_string(width + 1), width, width);
  widthList_.SetCurSel(0);
  for (const UINT name : kCutTypeNames) cutTypeList_.AddString(AfxLoadString(name));
  cutTypeList_.SetCurSel(0);
  colorList_.Fill();
  colorList_.SelectColor(lineColor_);
  return TRUE;
}

// Shown or hidden alike, the controls are loaded from the values.
void CSectionSettings::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  for (const CoordinateField& field : kCoordinateFields) {
    SetDlgItemText(field.id, ShownLength((field.end ? end_ : start_)[field.axis]));
  }
  SetDlgItemText(5051, comment_);
  colorList_.SelectColor(lineColor_);
  lineTypeList_.SetCurSel(lineType_);
  widthList_.SetCurSel(widthIndex_);
  if (lineType_ == 0) {
    colorList_.EnableWindow(FALSE);
    widthList_.EnableWindow(FALSE);
  }
  SetDlgItemText(5041, symbolFile_);
  for (std::size_t i = 0; i < std::size(kCutTypes); ++i) {
    if (kCutTypes[i] == cutType_) cutTypeList_.SetCurSel(static_cast<int>(i));
  }
}

bool CSectionSettings::TakePoints() {
  float taken[std::size(kCoordinateFields)];
  for (std::size_t i = 0; i < std::size(kCoordinateFields); ++i) {
    const CoordinateField& field = kCoordinateFields[i];
    const float value = (field.end ? end_ : start_)[field.axis];
    const std::string text = GetDlgItemText(field.id);
    // A field left as shown keeps the exact value: the shown text is rounded to the host's
    // precision, and reading it back would move the point.
    if (text == ShownLength(value)) {
      taken[i] = value;
      continue;
    }
    float shown = 0.0F;
    if (!ParseLength(text, shown) || !std::isfinite(FromDisplayLength(shown))) {
      MessageBox(std::string(field.name) + " is not a number.", AfxLoadString(resources::kIdsError),
                 MB_OK | MB_ICONEXCLAMATION);
      if (CWnd* edit = GetDlgItem(field.id)) {
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
      }
      return false;
    }
    taken[i] = FromDisplayLength(shown);
  }
  for (std::size_t i = 0; i < std::size(kCoordinateFields); ++i) {
    (kCoordinateFields[i].end ? end_ : start_)[kCoordinateFields[i].axis] = taken[i];
  }
  return true;
}

// A point that is not a number keeps the dialog open rather than moving the cut line to 0. A
// list with nothing selected (the colour list without the host's colour library, a value no
// item shows) keeps the section's value rather than storing one that means nothing.
void CSectionSettings::OnOK() {
  comment_ = GetDlgItemText(5051);
  if (!TakePoints()) return;
  if (const std::int32_t color = colorList_.GetSelectedColor(); color >= 0) {
    lineColor_ = static_cast<std::uint16_t>(color);
  }
  if (const int type = lineTypeList_.GetCurSel(); type >= 0) lineType_ = static_cast<std::uint16_t>(type);
  if (const int width = widthList_.GetCurSel(); width >= 0) {
    lineWidth_ = static_cast<std::uint16_t>(width + 1);
  } else {
    lineWidth_ = static_cast<std::uint16_t>(widthIndex_ + 1);
  }
  symbolFile_ = GetDlgItemText(5041);
  if (const int cut = cutTypeList_.GetCurSel(); cut >= 0 && cut < static_cast<int>(std::size(kCutTypes))) {
    cutType_ = kCutTypes[cut];
  }
  EndDialog(IDOK);
}

void CSectionSettings::OnLineTypeChange() {
  const bool plain = lineTypeList_.GetCurSel() == 0;
  for (CWnd* list : {static_cast<CWnd*>(&colorList_), static_cast<CWnd*>(&widthList_)}) {
    if (plain) {
      list->EnableWindow(FALSE);
    } else if (!list->IsWindowEnabled()) {
      list->EnableWindow(TRUE);
    }
  }
}

// The symbol chosen becomes the default for new sections at once, even if the dialog is then
// cancelled.
void CSectionSettings::OnBrowse() {
  std::string folder;
  std::string name;
  if (RunLibrarySelection(folder, name) != kLibraryChosen) return;
  const std::string symbolFile = SymbolFileOf(folder, name);
  SetDlgItemText(5041, symbolFile);
  if (CPandexApp* app = TheApp()) app->symbolFile = symbolFile;
}

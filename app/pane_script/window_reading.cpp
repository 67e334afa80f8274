// Reading a window control by control, as shown: hidden controls and empty labels are left out,
// a disabled control says so.
#include "app/pane_script/window_reading.h"

#include <sstream>

#include "app/pane_script/viewed.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/list_ctrl.h"
#include "framework/controls/progress_ctrl.h"
#include "framework/resource_module.h"
#include "framework/window_classes.h"
#include "framework/window_system.h"

namespace app::script {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void DescribeButton(HWND control, std::ostream& out) {
  // BS_TYPEMASK keeps only the button's type. Group boxes print nothing, so DescribeControl leaves
  // them out.
  const DWORD type = ::GetWindowStyle(control) & BS_TYPEMASK;
  if (type == BS_GROUPBOX) return;
  // Check boxes, three-state boxes and radio buttons read as "check"; only BST_CHECKED shows [x],
  // so an indeterminate box reads [ ].
  const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
                   type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  out << (box ? "check " : "button ") << ::GetDlgCtrlID(control) << ' ' << Quoted(::GetWindowText(control));
  if (box) out << (::SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? " [x]" : " [ ]");
  // Image buttons say what they stand for by their icon.
  const HICON icon = HICON::FromParam(::SendMessage(control, BM_GETIMAGE, IMAGE_ICON, 0));
  // An id of 0 means no icon resource was found, and nothing is added.
  if (const UINT id = framework::IconResourceId(icon); id != 0) out << " icon " << id;
}

void DescribeList(HWND control, std::ostream& out) {
  const Viewed<CComboBox> list(control);
  const int selected = list.GetCurSel();
  // The line names the selected item, or (none) when GetCurSel is negative, then the item count;
  // for example, list 1001 "Red" of 3.
  out << "list " << ::GetDlgCtrlID(control) << ' ' << (selected >= 0 ? Quoted(list.GetLBText(selected)) : "(none)")
      << " of " << list.GetCount();
}

// Rows one a line, cells separated by " | "; a cell showing only a picture reads as its image.
void DescribeTable(HWND control, std::ostream& out) {
  const Viewed<CListCtrl> table(control);
  int columns = 0;
  LVCOLUMN column;
  while (table.GetColumn(columns, &column)) ++columns;
  out << "table " << ::GetDlgCtrlID(control) << ", " << table.GetItemCount() << " rows";
  for (int row = 0; row < table.GetItemCount(); ++row) {
    out << "\n   ";
    for (int c = 0; c < columns; ++c) {
      std::string cell = table.GetItemText(row, c);
      LVITEM image;
      image.mask = LVIF_IMAGE;
      image.iItem = row;
      image.iSubItem = c;
      // Only an empty cell asks for its image index.
      if (cell.empty() && table.GetItem(&image)) cell = "image " + std::to_string(image.iImage);
      out << (c == 0 ? " " : " | ") << cell;
    }
  }
}

// Empty for a control that shows nothing to read.
std::string DescribeControl(HWND control) {
  const std::string kind = ::GetClassName(control);
  std::ostringstream out;
  if (kind == framework::kButtonClass) {
    DescribeButton(control, out);
  } else if (kind == framework::kStaticClass) {
    if (!::GetWindowText(control).empty()) out << "text " << Quoted(::GetWindowText(control));
  } else if (kind == framework::kEditClass) {
    out << "field " << ::GetDlgCtrlID(control) << ' ' << Quoted(::GetWindowText(control));
  } else if (kind == framework::kComboBoxClass || kind == framework::kComboBoxExClass) {
    DescribeList(control, out);
  } else if (kind == framework::kListViewClass) {
    DescribeTable(control, out);
  } else if (kind == framework::kProgressClass) {
    const Viewed<CProgressCtrl> bar(control);
    int lower = 0;
    int upper = 0;
    bar.GetRange(lower, upper);
    out << "bar " << ::GetDlgCtrlID(control) << ' ' << bar.GetPos() << " of " << upper;
  }
  // tellp above zero means something was written, so the disabled mark goes only on controls that
  // were described.
  if (out.tellp() > 0 && !::IsWindowEnabled(control)) out << " (disabled)";
  return out.str();
}

}  // namespace

// Each item is written on its own line, indented two blanks under "Menu:".
void DescribeMenu(const std::vector<std::string>& items, std::ostream& out) {
  out << "Menu:\n";
  for (const std::string& item : items) out << "  " << item << '\n';
}

void DescribeWindow(HWND window, std::ostream& out) {
  out << Quoted(::GetWindowText(window)) << ":\n";
  for (const HWND control : framework::GetChildren(window)) {
    // Hidden children are skipped; the others are read in the order GetChildren returns them, one
    // line each.
    if (!::IsWindowVisible(control)) continue;
    if (const std::string line = DescribeControl(control); !line.empty()) out << "  " << line << '\n';
  }
}

}  // namespace app::script

// Data exchange: texts, numbers and check boxes between controls and values.
#include "framework/data_exchange.h"

#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/cwnd.h"
#include "framework/message_box.h"

namespace {

// The framework's own texts for a refused number.
constexpr std::string_view kEnterInteger = "Please enter an integer.";
// Shown by Refuse before the exchange fails.
constexpr std::string_view kEnterNumber = "Please enter a number.";

// Strips spaces and tabs only; "  12\t" becomes "12", and an all-blank text becomes empty.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Base 10 over the whole trimmed text: "12abc" stops at 'a', *end isn't '\0', and it fails. The
// range check keeps values that fit in a wider long out of int, so "3000000000" is refused.
bool ParseInteger(const std::string& text, int& out) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(t.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

// Overflow reported through errno, leftover text, and infinity or NaN are all refused.
bool ParseNumber(const std::string& text, double& out) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(t.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
  out = value;
  return true;
}

void Refuse(CDataExchange* dx, std::string_view message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

}  // namespace

// After a failure every later call returns null, so the remaining exchanges are skipped;
// lastControl_ is stored even when null, which makes Fail move no focus.
HWND CDataExchange::PrepareCtrl(int id) {
  if (failed_) return HWND();
  lastControl_ = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!lastControl_) failed_ = true;
  return lastControl_;
}

void CDataExchange::Fail() {
  failed_ = true;
  // EM_SETSEL with 0 and -1 selects the whole text, so the refused entry can be typed over.
  if (::IsWindow(lastControl_)) {
    ::SetFocus(lastControl_);
    ::SendMessage(lastControl_, EM_SETSEL, 0, -1);
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;  // bound once, on the first exchange
  const HWND hwnd = dx->PrepareCtrl(id);
  // A missing control fails the exchange and leaves the object unbound.
  if (hwnd) control.SubclassWindow(hwnd);
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
  const HWND hwnd = dx->PrepareCtrl(id);
  if (!hwnd) return;
  if (dx->m_bSaveAndValidate) {
    value = ::GetWindowText(hwnd);
  } else {
    ::SetWindowText(hwnd, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  const HWND hwnd = dx->PrepareCtrl(id);
  if (!hwnd) return;
  if (!dx->m_bSaveAndValidate) {
    ::SetWindowText(hwnd, std::to_string(value));
  } else if (int parsed = 0; ParseInteger(::GetWindowText(hwnd), parsed)) {
    value = parsed;
  } else {
    // The member keeps its old value when the text is refused.
    Refuse(dx, kEnterInteger);
  }
}

// Numbers are shown with the digits their type holds, so a value shown and taken back is unchanged.
template <class Number>
void ExchangeNumber(CDataExchange* dx, int id, Number& value, int digits) {
  const HWND hwnd = dx->PrepareCtrl(id);
  if (!hwnd) return;
  if (!dx->m_bSaveAndValidate) {
    // 40 characters hold any %g form of a double at these digit counts, sign and exponent
    // included.
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    ::SetWindowText(hwnd, text);
  } else if (double parsed = 0; ParseNumber(::GetWindowText(hwnd), parsed)) {
    // A float goes through double and is cast back, so text beyond float's range becomes an
    // out-of-range float.
    value = static_cast<Number>(parsed);
  } else {
    Refuse(dx, kEnterNumber);
  }
}

void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeNumber(dx, id, value, DBL_DIG); }
void DDX_Text(CDataExchange* dx, int id, float& value) { ExchangeNumber(dx, id, value, FLT_DIG); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
  const HWND hwnd = dx->PrepareCtrl(id);
  if (!hwnd) return;
  if (dx->m_bSaveAndValidate) {
    // BM_GETCHECK answers 0 unchecked, 1 checked, 2 indeterminate; the value is stored as is.
    value = static_cast<int>(::SendMessage(hwnd, BM_GETCHECK, 0, 0));
  } else {
    ::SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  const HWND hwnd = dx->PrepareCtrl(id);
  if (!hwnd) return;
  if (dx->m_bSaveAndValidate) {
    // CB_GETCURSEL answers -1 when nothing is selected.
    index = static_cast<int>(::SendMessage(hwnd, CB_GETCURSEL, 0, 0));
  } else {
    ::SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

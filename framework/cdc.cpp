// Text layout and drawing calls of the device context.
#include "framework/cdc.h"

#include <utility>
#include <vector>

#include "framework/canvas.h"
#include "framework/resource_module.h"
#include "framework/text_metrics.h"
#include "framework/window_system.h"

namespace {

// Breaks a text into lines no wider than `width` at blanks (and at line breaks); a word wider
// than the line stands on a line of its own.
std::vector<std::string> WrapLines(const std::string& text, int width, bool bold) {
  // The loop splits the text at line breaks into paragraphs and fills each paragraph greedily with
  // words. Because the test is `<=`, an empty text, or one that ends in a line break, still yields
  // a final empty line: "ab\n" gives "ab" and "".
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    std::string paragraph = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
    // Drops the carriage return of a "\r\n" break, so it is neither measured nor drawn.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      const std::size_t blank = paragraph.find(' ', pos);
      const std::string word = paragraph.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
      const std::string candidate = line.empty() ? word : line + " " + word;
      // A word moves to a new line only when the current line already holds something. So a word
      // wider than `width` lands alone on its own line and never leaves an empty line behind.
      // Example: with a width of 50, if "one two three" measures over 50, "one two" is pushed and
      // "three" starts the next line.
      if (!line.empty() && framework::TextWidth(candidate, bold) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      // After the last word, `pos` jumps to the paragraph's end and the loop stops. After a blank,
      // it skips just that one blank, so two blanks in a row yield an empty word.
      pos = blank == std::string::npos ? paragraph.size() : blank + 1;
    }
    // Each paragraph contributes at least one line, even an empty one, so blank lines keep their
    // height.
    lines.push_back(line);
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace

// The CDC lives inside the handle's object; a null handle gives no CDC.
CDC* CDC::FromHandle(HDC hdc) { return hdc != nullptr ? &hdc->Dc() : nullptr; }

// Each setter returns the previous value, so callers can restore it later.
COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }
int CDC::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }

CFont* CDC::SelectObject(CFont* font) {
  // A null font, or one that does not exist, leaves the selection as it is. The call then returns
  // the font already selected.
  if (font == nullptr || !font->Exists()) return font_;
  return std::exchange(font_, font);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
  canvas_->FillRect(rect, color);
  // Filling also changes the background colour, so later opaque text uses this colour.
  bkColor_ = color;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) { FillSolidRect(RECT{x, y, x + cx, y + cy}, color); }

void CDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left edges stop one pixel short of the far corners, while the bottom and right
  // edges run the full length. So the bottom-right colour owns the top-right and bottom-left
  // corner pixels.
  canvas_->FillRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  canvas_->FillRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  canvas_->FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  canvas_->FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void CDC::DrawFocusRect(const RECT& rect) { canvas_->FocusRect(rect); }

CSize CDC::GetTextExtent(std::string_view text) const {
  // Only boldness affects the width, and the height is always one line height, even for an empty
  // text.
  const bool bold = font_ != nullptr && font_->IsBold();
  return {framework::TextWidth(text, bold), framework::kLineHeight};
}

int CDC::DrawText(std::string_view rawText, RECT* rect, UINT format) {
  if (rect == nullptr) return 0;
  const bool bold = font_ != nullptr && font_->IsBold();
  // Unless DT_NOPREFIX is given, mnemonic markers are removed before the text is measured and
  // drawn.
  const std::string text = (format & DT_NOPREFIX) != 0 ? std::string(rawText) : framework::WithoutMnemonics(rawText);
  const CRect box(*rect);
  std::vector<std::string> lines;
  if ((format & DT_SINGLELINE) != 0) {
    lines.push_back(text);
  } else if ((format & DT_WORDBREAK) != 0) {
    lines = WrapLines(text, box.Width(), bold);
  } else {
    // Without DT_SINGLELINE or DT_WORDBREAK, the text still splits at line breaks. With a width of
    // 1 << 20 pixels, though, words never wrap.
    lines = WrapLines(text, 1 << 20, bold);
  }
  if ((format & DT_END_ELLIPSIS) != 0) {
    for (std::string& line : lines) {
      // Lines that fit are kept whole. A line too wide loses trailing characters until it and
      // "..." fit; if even "..." is too wide, the line becomes just "...".
      if (framework::TextWidth(line, bold) <= box.Width()) continue;
      while (!line.empty() && framework::TextWidth(line + "...", bold) > box.Width()) line.pop_back();
      line += "...";
    }
  }
  const int height = static_cast<int>(lines.size()) * framework::kLineHeight;
  // DT_CALCRECT only measures. The rectangle keeps its left and top and is resized to the widest
  // line and the total height; nothing is drawn.
  if ((format & DT_CALCRECT) != 0) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, framework::TextWidth(line, bold));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  int top = box.top;
  // Vertical placement applies only to single-line text; wrapped text always starts at the top. If
  // both DT_VCENTER and DT_BOTTOM are given, DT_BOTTOM wins because it is applied last.
  if ((format & DT_SINGLELINE) != 0 && (format & DT_VCENTER) != 0) top = box.top + (box.Height() - height) / 2;
  if ((format & DT_SINGLELINE) != 0 && (format & DT_BOTTOM) != 0) top = box.bottom - height;
  Canvas::TextStyle style{textColor_, bold, Canvas::Anchor::kStart};
  for (const std::string& line : lines) {
    const int width = framework::TextWidth(line, bold);
    int x = box.left;
    if ((format & DT_CENTER) != 0) x = box.left + (box.Width() - width) / 2;
    // DT_RIGHT is tested after DT_CENTER, so it wins when both are given.
    if ((format & DT_RIGHT) != 0) x = box.right - width;
    // In opaque mode, only each line's own extent is filled, not the whole box.
    if (bkMode_ == OPAQUE) canvas_->FillRect({x, top, x + width, top + framework::kLineHeight}, bkColor_);
    // Text is placed by its baseline, which is the line's top plus the font ascent.
    canvas_->Text(x, top + framework::kFontAscent, line, style);
    top += framework::kLineHeight;
  }
  // The return value is the height of all lines, whether or not they fit the box.
  return height;
}

BOOL CDC::DrawState(CPoint point, CSize size, HICON icon, UINT flags) {
  const std::string_view picture = framework::IconPicture(icon);
  // An icon without a picture draws nothing and reports FALSE.
  if (picture.empty()) return FALSE;
  canvas_->Picture(CRect(point, size), picture, (flags & DSS_DISABLED) != 0,
                   {{"data-icon", std::to_string(framework::IconResourceId(icon))}});
  return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  // The system icon width is used for both sides of the square.
  const int size = ::GetSystemMetrics(SM_CXICON);
  return DrawState(CPoint(x, y), CSize(size, size), icon, DST_ICON | DSS_NORMAL);
}

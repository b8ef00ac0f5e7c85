// Cell buffer semantics: wrapping with a pending wrap at column 80 (a line break right after
// a full row advances once), scrolling of rows 1-24 only, tabs.
#include "console/screen.hpp"

#include <algorithm>
#include <cassert>

namespace mixmate {

// The colour members already have their defaults here, so the first clear fills with 11 on 1.
Screen::Screen() { clear(); }

// Cells lie row after row: (2, 1) is index 80. The range is checked by assert only, so callers
// must keep to it.
const Cell& Screen::at(int row, int column) const {
  assert(row >= 1 && row <= kRows && column >= 1 && column <= kColumns);
  return cells_[static_cast<size_t>((row - 1) * kColumns + (column - 1))];
}

Cell& Screen::at(int row, int column) {
  assert(row >= 1 && row <= kRows && column >= 1 && column <= kColumns);
  return cells_[static_cast<size_t>((row - 1) * kColumns + (column - 1))];
}

std::string Screen::row_text(int row) const { return text_at(row, 1, kColumns); }

std::string Screen::text_at(int row, int column, int length) const {
  std::string out;
  // Length counts cells, not bytes, and a run past column 80 is cut there.
  for (int c = column; c < column + length && c <= kColumns; ++c) append_utf8(out, at(row, c).ch);
  return out;
}

// Clamping to column 80 also cancels a pending wrap.
void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

// The limit is 31 and not 15, because 16-31 are the blinking colours.
void Screen::set_foreground(int fg) { fg_ = static_cast<uint8_t>(std::clamp(fg, 0, 31)); }
void Screen::set_background(int bg) { bg_ = static_cast<uint8_t>(std::clamp(bg, 0, 15)); }

void Screen::clear() {
  cells_.fill(Cell{U' ', fg_, bg_});
  row_ = 1;
  column_ = 1;
}

void Screen::put(std::string_view utf8) {
  for (char32_t ch : decode_utf8(utf8)) put_char(ch);
}

void Screen::put_char(char32_t ch) {
  // The wrap waits for the next character, so filling row 24 exactly does not scroll yet.
  if (column_ > kColumns) {
    if (row_ == kRows) return;  // row 25 never wraps onto another row
    line_break();
  }
  at(row_, column_) = Cell{ch, fg_, bg_};
  // May leave column_ at 81, the pending wrap; the next write must settle it before using at().
  ++column_;
}

// On row 25 neither branch applies: the position only returns to column 1.
void Screen::line_break() {
  column_ = 1;
  if (row_ < kLastScrollingRow) {
    ++row_;
  } else if (row_ == kLastScrollingRow) {
    scroll_up();
  }
}

void Screen::tab(int column) {
  column = std::clamp(column, 1, kColumns);
  // After a full row column_ is 81, beyond any clamped target, so a tab then breaks the line.
  if (column_ > column) line_break();
  // Only the position moves; the cells passed over keep their contents.
  column_ = column;
}

// Row 25 stays outside the copied range. Copying forwards is right for the overlap, as each row
// moves to a lower index; the freed row 24 takes the current colours.
void Screen::scroll_up() {
  auto first = cells_.begin();
  auto scrolling_end = first + kLastScrollingRow * kColumns;
  std::copy(first + kColumns, scrolling_end, first);
  std::fill(scrolling_end - kColumns, scrolling_end, Cell{U' ', fg_, bg_});
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of bytes that follow; 4 marks a byte that cannot
    // start a character.
    size_t extra = byte < 0x80           ? 0
                   : (byte >> 5) == 0x6  ? 1
                   : (byte >> 4) == 0xE  ? 2
                   : (byte >> 3) == 0x1E ? 3
                                         : 4;
    // Only one byte is skipped, so decoding resumes at the very next one.
    if (extra == 4 || i + extra >= text.size()) {
      out.push_back(U'?');  // a stray or cut-off byte
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
    char32_t ch = extra == 0 ? byte : byte & (0x3Fu >> extra);
    for (size_t k = 1; k <= extra; ++k)
      ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    out.push_back(ch);
    i += extra + 1;
  }
  return out;
}

// Each later byte carries six bits: U+00E9 becomes C3 A9.
void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

// A newline is a control too and becomes '?', so Printer::line_break adds its own after this step.
char32_t visible_form(char32_t ch) {
  const bool control = ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
  const bool no_character = (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF;
  return control || no_character ? U'?' : ch;
}

std::string visible_text(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t ch : decode_utf8(utf8)) append_utf8(out, visible_form(ch));
  return out;
}

}  // namespace mixmate

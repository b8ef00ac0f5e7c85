// The 25 x 80 cell buffer every program draws into, with the position, colours and cursor.
// It owns the console's text semantics: printing, wrapping, tabs and the scrolling rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mixmate {

struct Cell {
  char32_t ch = U' ';
  uint8_t fg = 11;  // 0-15, or 16-31 for blinking fg-16
  uint8_t bg = 1;   // 0-15; 8-15 show as bg-8
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cursor shape as the first and last scan line of a character cell.
struct CursorShape {
  int start = 7;
  int end = 8;
  bool is_block() const { return start <= 1; }
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kLastScrollingRow = 24;  // a line break on this row scrolls rows 1-24

  Screen();

  // Cells, 1-based (row, column).
  const Cell& at(int row, int column) const;
  Cell& at(int row, int column);

  // Text of a row (or part of it) as UTF-8.
  std::string row_text(int row) const;
  std::string text_at(int row, int column, int length) const;

  // Position and colours.
  int row() const { return row_; }
  int column() const { return column_ > kColumns ? kColumns : column_; }
  // Column after the last character written; kColumns + 1 when a wrap is pending.
  int next_column() const { return column_; }
  void locate(int row, int column);
  uint8_t foreground() const { return fg_; }
  uint8_t background() const { return bg_; }
  void set_foreground(int fg);
  void set_background(int bg);

  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  CursorShape cursor_shape() const { return shape_; }
  void set_cursor_shape(CursorShape shape) { shape_ = shape; }

  // Fills every cell with blanks in the current colours; position (1, 1).
  void clear();
  // Writes UTF-8 text at the position in the current colours, wrapping after column 80.
  void put(std::string_view utf8);
  void put_char(char32_t ch);
  // Line break: next row, column 1; on row 24 rows 1-24 scroll up instead. Row 25 never scrolls.
  void line_break();
  // Moves to column n of the row, or of the next row when the position is already past n.
  void tab(int column);

 private:
  void scroll_up();
  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  int column_ = 1;
  uint8_t fg_ = 11;
  uint8_t bg_ = 1;
  bool cursor_visible_ = false;
  CursorShape shape_{};
};

// UTF-8 helpers shared by the screen and the terminal backend.
std::u32string decode_utf8(std::string_view text);
void append_utf8(std::string& out, char32_t ch);

// How a character goes out to the terminal or the printer: controls (C0, DEL, C1) and what is
// no character at all show as '?', so text read from a file or typed never drives the device.
// Cells and stored values keep the character itself.
char32_t visible_form(char32_t ch);
// UTF-8 text with every character in its visible form.
std::string visible_text(std::string_view utf8);

}  // namespace mixmate

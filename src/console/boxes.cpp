// Box drawing in the two border styles, and tables of fixed screen texts.
#include "console/boxes.hpp"

#include "console/console.hpp"
#include "console/screen.hpp"

namespace mixmate {

namespace {

// Each row of a box is put together as one string and written through Console::write_at, which
// locates, sets the pair and prints. Both draw_box overloads forward to one template, so an
// initializer list and a vector of strings give the same box. Widths are counted in characters,
// because the border pieces take several bytes each in UTF-8.
struct Border {
  std::string_view top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

constexpr Border kDouble{"╔", "═", "╗", "║", "╚", "╝"};
constexpr Border kSingle{"┌", "─", "┐", "│", "└", "┘"};

std::string repeated(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

int text_width(std::string_view text) { return static_cast<int>(decode_utf8(text).size()); }

// Pads to the columns between the borders; an odd blank goes to the right. With width 20 and
// "Hello" the room is 18, so centring gives 13 / 2 = 6 blanks on the left and 7 on the right. A
// line longer than the room is neither padded nor cut, so it pushes the right border outwards.
std::string inside(std::string_view line, int width, BoxAlign align) {
  const int room = width - 2;
  const int length = text_width(line);
  const int left = align == BoxAlign::centred ? std::max(0, (room - length) / 2) : 0;
  const int right = std::max(0, room - length - left);
  return std::string(static_cast<size_t>(left), ' ') + std::string(line) +
         std::string(static_cast<size_t>(right), ' ');
}

template <typename Lines>
void draw_any_box(Console& con, int row, int column, int width, BoxStyle style, Pair pair,
                  const Lines& lines, BoxAlign align) {
  const Border& b = style == BoxStyle::double_line ? kDouble : kSingle;
  con.write_at(
      row, column, pair,
      std::string(b.top_left) + repeated(b.horizontal, width - 2) + std::string(b.top_right));
  // The bottom border lands on whatever row follows the last line, so an empty list puts it
  // directly under the top border.
  int r = row + 1;
  for (const auto& line : lines) {
    con.write_at(r++, column, pair,
                 std::string(b.vertical) + inside(line, width, align) + std::string(b.vertical));
  }
  con.write_at(
      r, column, pair,
      std::string(b.bottom_left) + repeated(b.horizontal, width - 2) + std::string(b.bottom_right));
}

}  // namespace

void draw_box(Console& con, int row, int column, int width, BoxStyle style, Pair pair,
              std::initializer_list<std::string_view> lines, BoxAlign align) {
  draw_any_box(con, row, column, width, style, pair, lines, align);
}

void draw_box(Console& con, int row, int column, int width, BoxStyle style, Pair pair,
              const std::vector<std::string>& lines, BoxAlign align) {
  draw_any_box(con, row, column, width, style, pair, lines, align);
}

// Texts are written in table order, so a later entry overwrites an earlier one where they overlap.
void draw_texts(Console& con, std::span<const ScreenText> texts) {
  for (const ScreenText& text : texts) con.write_at(text.row, text.column, text.pair, text.text);
}

}  // namespace mixmate

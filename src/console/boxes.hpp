// Boxes and fixed screen texts, drawn from tables of (row, column, pair, text).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/colours.hpp"

namespace mixmate {

class Console;

enum class BoxStyle { double_line, single_line };
// centred: each line centred between the borders; as_given: written after the left border
// and padded with blanks to the right border.
enum class BoxAlign { centred, as_given };

// Draws a box `width` columns wide (borders included) from (row, column): a top border, one
// row per line, a bottom border. The pair stays in force afterwards.
void draw_box(Console& con, int row, int column, int width, BoxStyle style, Pair pair,
              std::initializer_list<std::string_view> lines, BoxAlign align = BoxAlign::centred);
void draw_box(Console& con, int row, int column, int width, BoxStyle style, Pair pair,
              const std::vector<std::string>& lines, BoxAlign align = BoxAlign::centred);

struct ScreenText {
  int row;
  int column;
  Pair pair;
  std::string_view text;
};

// Writes each text at its place in its pair, without line breaks.
void draw_texts(Console& con, std::span<const ScreenText> texts);

}  // namespace mixmate

// The restrictions screen: draws the positions and the restricted list, reads a position
// 1 to N and its choice of restriction and limit, until 0 ends it.
#include "larder/restrictions_screen.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "formats/limits.hpp"
#include "larder/restricted_list.hpp"

namespace mixmate::larder {

namespace {

constexpr int kPositionsPerRow = 5;
constexpr int kFieldWidth = 15;
constexpr int kShownNameLength = static_cast<int>(formats::kNameWidth);
const std::string kBlankRow(79, ' ');
constexpr float kWholeRation = 1000;  // g/kg of dry matter
constexpr std::string_view kLimitRange = "THE LIMIT MUST LIE ABOVE 0 AND AT MOST 1000 g/kg";

constexpr ScreenText kInstructions[] = {
    {22, 1, Pair::label, " TO CHANGE THE RESTRICTION STATUS OF AN INGREDIENT           "},
    {23, 1, Pair::label, " TYPE ITS INDEX NUMBER (TYPE <0> TO END) THEN PRESS <RETURN> "},
};

constexpr ScreenText kChoiceLabel[] = {{23, 49, Pair::label, " Enter Choice "}};

void draw_positions(Console& con, const ChosenSet& chosen) {
  for (int i = 1; i <= kChosenCapacity; ++i) {
    const int row = 5 + (i - 1) / kPositionsPerRow;
    const int column = kFieldWidth * ((i - 1) % kPositionsPerRow) + 1;
    const std::string number = std::to_string(i);
    con.write_at(row, column + 3 - static_cast<int>(number.size()), Pair::normal,
                 number + ") " + chosen.at(i).name.substr(0, kShownNameLength));
  }
}

void draw_restrictions_screen(Console& con, const ChosenSet& chosen) {
  con.cursor_normal_start();
  con.colours(Pair::normal);
  con.clear();
  draw_box(con, 1, 28, 24, BoxStyle::double_line, Pair::title, {"SELECTED INGREDIENTS"});
  draw_positions(con, chosen);
  draw_restricted_list(con, chosen);
  draw_texts(con, kInstructions);
  con.colours(Pair::normal);
}

void blank_rows(Console& con, int first, int last) {
  for (int row = first; row <= last; ++row) con.write_at(row, 1, Pair::normal, kBlankRow);
}

// The number typed after the instructions (0 ends the screen).
float read_position(Console& con) {
  con.locate(23, 62, true);
  return con.input_number(" ", Prompt::alone);
}

// The position nearest to the number typed, or 0 when no chosen position lies there.
int position_typed(float typed, int count) {
  if (!(typed >= 0.5f && typed < static_cast<float>(count) + 0.5f)) return 0;
  return static_cast<int>(std::lround(typed));
}

// The limit of a restriction, asked until it lies above 0 and at most 1000 g/kg (a share of
// the ration's dry matter); a refused answer leaves the range under the prompt. An answer
// that is not a number leaves "?Redo from start" and the prompt again on rows 22 and 23,
// which are cleared before the range is written.
float read_limit(Console& con) {
  for (;;) {
    blank_rows(con, 21, 21);
    con.locate(21, 10);
    con.colours(Pair::highlight);
    const float limit = con.input_number("WHAT IS THE LIMIT (g/kg) ");
    if (limit > 0 && limit <= kWholeRation) return limit;
    blank_rows(con, 22, 23);
    con.write_at(22, 10, Pair::highlight, kLimitRange);
    con.beep();
  }
}

// Asks for the kind of restriction of position i and its limit, and stores it.
void change_restriction(Console& con, ChosenIngredient& position) {
  blank_rows(con, 22, 23);
  draw_box(con, 19, 17, 47, BoxStyle::single_line, Pair::menu,
           {" (1)  INGREDIENT MUST BE LESS THAN THE LIMIT",
            " (2)  INGREDIENT MUST BE MORE THAN THE LIMIT", " (3)  CANCEL THE RESTRICTION"},
           BoxAlign::as_given);
  draw_texts(con, kChoiceLabel);
  con.colours(Pair::normal);
  const int choice = con.choice(3);
  blank_rows(con, 19, 23);
  if (choice == 3) {
    position.restriction = 0;
    return;
  }
  const float limit = read_limit(con);
  position.restriction = choice == 1 ? -limit : limit;
  blank_rows(con, 21, 23);
}

}  // namespace

void run_restrictions_screen(Console& con, ChosenSet& chosen) {
  for (;;) {
    draw_restrictions_screen(con, chosen);
    const float typed = read_position(con);
    if (typed == 0) break;
    const int position = position_typed(typed, chosen.ingredient_count);
    if (position == 0) {
      con.beep();
      continue;
    }
    change_restriction(con, chosen.at(position));
    chosen.recount();
  }
  chosen.recount();
  con.colours(Pair::normal);
}

}  // namespace mixmate::larder

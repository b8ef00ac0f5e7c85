// The question screen of the dialogue: title box, description lines, heading box, the
// question position; and the choice boxes drawn beside the question.
#include "gauge/question_screen.hpp"

#include <array>
#include <string>

#include "console/boxes.hpp"

namespace mixmate::gauge {

namespace {

// Draws the screen behind each question and overlays choice boxes and messages on it.
// draw_question_screen clears everything and leaves the cursor at the question position, so it has
// to come before the prompt. ask_choice and say_on_question_row write at fixed places over what is
// already there and clear nothing beyond their own cells.
constexpr std::array<ScreenText, 6> kFixedTexts{{
    {1, 12, Pair::title, "╔══════════════════════════════════════════════════════╗"},
    {2, 12, Pair::title, "║ ROUTINE TO CALCULATE THE FEED REQUIREMENTS OF CATTLE ║"},
    {3, 12, Pair::title, "╚══════════════════════════════════════════════════════╝"},
    {10, 10, Pair::label, "╔══════════════════════════════════════════════════════════╗"},
    {11, 10, Pair::label, "║ GIVE DETAILS OF THE CATTLE AND THEIR EXPECTED PRODUCTION ║"},
    {12, 10, Pair::label, "╚══════════════════════════════════════════════════════════╝"},
}};

constexpr int kBoxRow = 14;
constexpr int kBoxColumn = 50;
constexpr std::string_view kEnterChoice = " Enter Choice ";

// An empty line A means nothing is drawn. Without line B, lines C and D move up to rows 6 and 7
// instead of 7 and 8.
void draw_lines(Console& con, const DescriptionLines& lines) {
  if (lines[line_a].empty()) return;
  con.write_at(5, 12, Pair::normal, lines[line_a]);
  int row = 6;
  if (!lines[line_b].empty()) con.write_at(row++, 12, Pair::normal, lines[line_b]);
  con.write_at(row++, 12, Pair::normal, lines[line_c]);
  con.write_at(row, 12, Pair::normal, lines[line_d]);
}

// Counts characters, not bytes: a box-drawing character takes three bytes in UTF-8, so size()
// would put the label too far right.
int display_width(std::string_view text) { return static_cast<int>(decode_utf8(text).size()); }

}  // namespace

void draw_question_screen(Console& con, const DescriptionLines& lines) {
  con.clear();
  draw_texts(con, kFixedTexts);
  draw_lines(con, lines);
  con.colours(Pair::highlight);
  con.locate(kQuestionRow, kQuestionColumn);
}

int ask_choice(Console& con, std::initializer_list<std::string_view> box_rows) {
  int row = kBoxRow;
  int width = 0;
  for (const std::string_view text : box_rows) {
    con.write_at(row++, kBoxColumn, Pair::menu, text);
    // The last row's width is the one that stays, since the label goes on the bottom border.
    width = display_width(text);
  }
  // Ends the label flush with the box: a border 24 wide gives 50 + 24 - 14 = 60, so the label
  // fills columns 60 to 73.
  const int label_column = kBoxColumn + width - static_cast<int>(kEnterChoice.size());
  con.write_at(row - 1, label_column, Pair::label, kEnterChoice);
  con.colours(Pair::normal);
  // The first and last rows are borders, not options: five rows allow choices 1 to 3.
  return con.choice(static_cast<int>(box_rows.size()) - 2);
}

void say_on_question_row(Console& con, std::string_view text, Pair pair) {
  // Blanked first so that a shorter message leaves no remains of the prompt or answer.
  con.write_at(kQuestionRow, kQuestionColumn, pair,
               std::string(static_cast<size_t>(Screen::kColumns - kQuestionColumn + 1), ' '));
  con.write_at(kQuestionRow, kQuestionColumn, pair, text);
}

}  // namespace mixmate::gauge

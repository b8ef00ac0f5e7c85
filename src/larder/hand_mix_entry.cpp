// The hand-mix entry screen: the chosen positions two to a row with their weights, a cursor
// on the weight fields moved with the arrow keys, and the weight entry.
#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "core/number_forms.hpp"
#include "formats/limits.hpp"
#include "larder/hand_mix_screens.hpp"

namespace mixmate::larder {

namespace {

constexpr int kFirstRow = 7;
constexpr int kLeftWeight = 24;   // weight field of odd positions
constexpr int kRightWeight = 59;  // weight field of even positions
constexpr int kEntryWidth = 13;
constexpr int kLastRow = 25;
constexpr size_t kShownNameLength = formats::kNameWidth;

struct WeightCursor {
  int row = kFirstRow;
  int column = kLeftWeight;
  int position() const { return 2 * (row - 6) - (column == kLeftWeight ? 1 : 0); }
};

int position_row(int i) { return 6 + (i + 1) / 2; }
int weight_column(int i) { return i % 2 == 1 ? kLeftWeight : kRightWeight; }

void draw_weight(Console& con, int row, int column, float weight) {
  con.write_at(row, column, Pair::normal, picture_form(weight, "####.#"));
}

void draw_position(Console& con, const ChosenSet& chosen, const FreshWeights& weights, int i) {
  const int field = i % 2 == 1 ? 1 : 36;
  const std::string number = std::to_string(i);
  con.write_at(position_row(i), field + 3 - static_cast<int>(number.size()), Pair::highlight,
               number);
  con.write_at(position_row(i), field + 5, Pair::highlight,
               chosen.at(i).name.substr(0, kShownNameLength));
  const float w = weights[static_cast<size_t>(i)];
  if (w != 0) draw_weight(con, position_row(i), weight_column(i), w);
}

// The instruction rows follow the list; with a full list the second one takes row 25.
void draw_instructions(Console& con, int count) {
  const int r = count / 2 + 1;
  con.write_at(r + 8, 9, Pair::label,
               " MOVE CURSOR TO DESIRED INGREDIENT AND ENTER THE FRESH WEIGHT ");
  con.write_at(std::min(r + 10, kLastRow), 39, Pair::label, " Press `E' TO START CALCULATION ");
}

void draw_entry_screen(Console& con, const ChosenSet& chosen, const FreshWeights& weights) {
  con.colours(Pair::normal);
  con.clear();
  draw_box(con, 1, 24, 33, BoxStyle::double_line, Pair::title, {"LIST OF AVAILABLE INGREDIENTS"});
  for (int i = 1; i <= chosen.ingredient_count; ++i) draw_position(con, chosen, weights, i);
  draw_instructions(con, chosen.ingredient_count);
  con.colours(Pair::normal);
}

bool is_backspace(const Key& key) { return key.is_char(keys::backspace) || key.is_char(127); }

// Appends a digit or a point to the weight text; refused (a beep) when the entry area is
// full or for a second point.
void append_to_weight(Console& con, std::string& text, char ch) {
  const bool second_point = ch == '.' && text.find('.') != std::string::npos;
  if (static_cast<int>(text.size()) == kEntryWidth || second_point) return con.beep();
  text.push_back(ch);
  con.print(std::string(1, ch));
}

// Removes the last character of the weight text; the first one stays (a beep).
void rub_out_weight(Console& con, const WeightCursor& at, std::string& text) {
  if (text.size() == 1) return con.beep();
  text.pop_back();
  const int column = at.column + static_cast<int>(text.size());
  con.write_at(at.row, column, Pair::highlight, " ");
  con.locate(at.row, column);
}

// Reads a weight whose first character is `first` and shows it with its picture.
float read_weight(Console& con, const WeightCursor& at, char first) {
  con.write_at(at.row, at.column, Pair::normal, std::string(kEntryWidth, ' '));
  con.cursor_shape(Cursor::low_bar);
  std::string text(1, first);
  con.write_at(at.row, at.column, Pair::highlight, text);
  for (Key key = con.read_key(); !key.is_char(keys::enter); key = con.read_key()) {
    if (key.is_digit() || key.is_char('.')) append_to_weight(con, text, key.ch);
    if (is_backspace(key)) rub_out_weight(con, at, text);
  }
  float weight = 0;
  if (!parse_number(text, weight)) weight = 0;  // a lone "." reads as 0
  con.write_at(at.row, at.column, Pair::normal, std::string(kEntryWidth, ' '));
  draw_weight(con, at.row, at.column, weight);
  return weight;
}

// Moves the cursor for an arrow key, or beeps where no position lies that way.
void move_weight_cursor(Console& con, WeightCursor& at, KeyCode arrow, int count) {
  WeightCursor next = at;
  if (arrow == KeyCode::right) next.column = kRightWeight;
  if (arrow == KeyCode::left) next.column = kLeftWeight;
  if (arrow == KeyCode::up) --next.row;
  if (arrow == KeyCode::down) ++next.row;
  const bool stays = next.row == at.row && next.column == at.column;
  if (stays || next.row < kFirstRow || next.position() > count) {
    con.beep();
    return;
  }
  at = next;
}

}  // namespace

void run_hand_mix_entry(Console& con, const ChosenSet& chosen, FreshWeights& weights) {
  draw_entry_screen(con, chosen, weights);
  WeightCursor at;
  for (;;) {
    con.cursor_shape(Cursor::tall_block);
    con.locate(at.row, at.column, true);
    const Key key = con.read_key();
    if (key.is_digit() || key.is_char('.')) {
      weights[static_cast<size_t>(at.position())] = read_weight(con, at, key.ch);
    } else if (key.is_char('E') || key.is_char('e')) {
      break;
    } else if (key.is_arrow()) {
      move_weight_cursor(con, at, key.code, chosen.ingredient_count);
    } else {
      con.beep(2);
    }
  }
  con.cursor(false);
  con.cursor_normal_start();
  con.colours(Pair::normal);
}

}  // namespace mixmate::larder

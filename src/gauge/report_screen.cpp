// The report screen, drawn row by row from the top: lines A to D, the heading on row 6, the
// items on rows 8 to 16 and the intake sentence on row 19.
#include "gauge/report_screen.hpp"

#include <string>

#include "gauge/report_rows.hpp"

namespace mixmate::gauge {

namespace {

// Lays out the report by letting the cursor run down the screen, with fixed positions only for the
// first line, the heading and the first item. The message helpers write on the finished report at
// given rows, so they can be called repeatedly without redrawing it.
constexpr int kHeadingRow = 6;
constexpr int kHeadingColumn = 35;
constexpr int kFirstItemRow = 8;
constexpr int kMessageRow = 24;

// Writes on whatever row the cursor is on and moves to the next, so callers must place the cursor
// first.
void print_at_column(Console& con, std::string_view text) {
  con.tab(kLabelColumn);
  con.print_line(text);
}

void draw_description(Console& con, const DescriptionLines& lines) {
  con.locate(1, kLabelColumn);
  con.print_line(lines[line_a]);
  // An empty line B takes no row, so the description ends on row 3 instead of 4.
  if (!lines[line_b].empty()) print_at_column(con, lines[line_b]);
  print_at_column(con, lines[line_c]);
  print_at_column(con, lines[line_d]);
}

void draw_items(Console& con, const RequirementSet& set) {
  con.locate(kFirstItemRow, 1);
  for (size_t item = 0; item < kItemCount; ++item) {
    con.tab(kLabelColumn);
    con.colours(Pair::highlight);
    con.print(padded_label(item));
    con.tab(kNumberColumn);
    // Set again for each item, which also leaves normal colours for the intake sentence.
    con.colours(Pair::normal);
    con.print_line(item_numbers(set, item));
  }
}

}  // namespace

void draw_report(Console& con, const RequirementSet& set) {
  con.colours(Pair::highlight);
  con.clear();
  draw_description(con, set.animal_description);
  con.write_at(kHeadingRow, kHeadingColumn, Pair::highlight, kColumnHeading);
  draw_items(con, set);
  // The ninth item on row 16 leaves the cursor on row 17; two breaks bring it to row 19.
  con.line_break();
  con.line_break();
  print_at_column(con, intake_sentence(set.dm_intake));
}

// The given column is blanked too, hence the + 1; it must lie on the screen, as the count is cast
// to an unsigned size.
void blank_to_end_of_row(Console& con, int row, int column) {
  con.write_at(row, column, Pair::normal,
               std::string(static_cast<size_t>(Screen::kColumns - column + 1), ' '));
}

void say_on_message_row(Console& con, std::string_view text) {
  blank_to_end_of_row(con, kMessageRow, 1);
  const size_t room = static_cast<size_t>(Screen::kColumns - kLabelColumn + 1);
  // Cut to the columns left from column 10, so a long reason stays on its row.
  con.write_at(kMessageRow, kLabelColumn, Pair::highlight, text.substr(0, room));
  con.colours(Pair::normal);
}

}  // namespace mixmate::gauge

// Drawing the FEED FORMULATION screen: legend, help lines, title, the heading of names or
// column numbers, the shown problem rows with relations and requirements, and "DM cost".
#include <algorithm>
#include <array>
#include <string>

#include "blend/problem_grid_parts.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"

namespace mixmate::blend {

namespace {

constexpr std::string_view kCellPicture = "####.#";
// Cells stand ten columns apart, so a width of nine keeps one blank column between neighbours.
constexpr int kCellWidth = 9;
constexpr int kRelationColumn = 60;

// The legend stands on rows 24 and 25 because the grid can reach down to row 23, where "DM cost"
// stays once 15 or more problem rows are shown.
constexpr std::array<ScreenText, 5> kFixedTexts = {{
    {24, 1, Pair::title, " Metabolisable Energy in MJ/kg Dry Weight     "},
    {25, 1, Pair::title, " Cost in c/kg & Components in g/kg Dry Weight "},
    {1, 25, Pair::label, " Use Cursor (ARROW) Keys to move about Database         "},
    {2, 25, Pair::label, " To edit a value, position cursor and type in new value "},
    {3, 25, Pair::label, " Press '\\' to calculate least cost feed                 "},
}};

int first_column(const ProblemGrid& grid) { return kProblemPaging.first_on_page(grid.page); }

void draw_heading(const GridView& view) {
  Console& con = view.con;
  const int first = first_column(view.grid);
  // Numbers go down first and names are written over them, so an ingredient without a name keeps
  // its number as its heading. On a page starting at 6, the numbers 6 to 10 stand at columns 10 to
  // 50.
  for (int k = 0; k < kColumnsPerPage; ++k)
    con.write_at(6, 10 * (k + 1), Pair::highlight, plain_form(first + k));
  for (int k = 0; k < kColumnsPerPage; ++k) {
    const std::string& name = view.problem.ingredient_name[first + k];
    if (!name.empty()) con.write_at(6, 10 * (k + 1), Pair::highlight, name.substr(0, kCellWidth));
  }
  con.write_at(6, kRelationColumn, Pair::highlight, "REQUIREMENTS");
}

// The values of one line on this page: blank where 0 or below.
void draw_values(const GridView& view, int screen_row,
                 const std::array<float, kMaxIngredients + 1>& values) {
  const int first = first_column(view.grid);
  for (int k = 0; k < kColumnsPerPage; ++k) {
    // A skipped value writes nothing at all, so the blank cell depends on draw_grid having cleared
    // the screen first.
    if (values[first + k] > 0)
      view.con.write_at(screen_row, 10 * (k + 1), Pair::normal,
                        picture_form(values[first + k], kCellPicture));
  }
}

// The row must lie in the visible window, since its place is counted from the first shown row: row
// 5 with first shown row 3 lands on screen row 10.
void draw_problem_row(const GridView& view, int r) {
  Console& con = view.con;
  const FormulationProblem& problem = view.problem;
  const int screen_row = screen_row_of_line(view, r);
  con.write_at(screen_row, 1, Pair::highlight, problem.row_label[r]);
  draw_values(view, screen_row, problem.composition[r]);
  con.write_at(screen_row, kRelationColumn, Pair::normal,
               relation_marker(row_relation(problem, r)));
  // The requirement is written even when it is 0, unlike the composition values.
  con.write_at(screen_row, kRequirementColumn, Pair::normal,
               picture_form(problem.requirement[r], kCellPicture));
}

}  // namespace

// Draws from the grid state as it stands, so move_to updates page, line and scroll position before
// calling it.
void draw_grid(const GridView& view) {
  Console& con = view.con;
  con.colours(Pair::normal);
  con.clear();
  draw_texts(con, kFixedTexts);
  draw_box(con, 1, 1, 18, BoxStyle::double_line, Pair::title, {"FEED FORMULATION"});
  draw_heading(view);
  // With 18 shown rows the window is 1 to 15 at the top and 4 to 18 when fully scrolled.
  const int last =
      std::min(shown_rows(view.problem), view.grid.first_shown_row + kVisibleProblemRows - 1);
  for (int r = view.grid.first_shown_row; r <= last; ++r) draw_problem_row(view, r);
  const int dm_row = screen_row_of_line(view, dm_cost_line(view));
  con.write_at(dm_row, 1, Pair::highlight, "DM cost");
  draw_values(view, dm_row, view.problem.dm_cost);
  con.colours(Pair::normal);
  // The cursor is placed last, so that none of the writes above decides where it ends up.
  place_cursor(view);
}

// The tall block marks moving about; show_entry changes it to a low bar while a number is typed,
// and enter_number calls this to restore it.
void place_cursor(const GridView& view) {
  view.con.locate(screen_row_of_line(view, view.grid.line), view.grid.cursor_column);
  view.con.cursor_shape(Cursor::tall_block);
}

void draw_cell_value(const GridView& view, float value) {
  Console& con = view.con;
  const int row = screen_row_of_line(view, view.grid.line);
  // The cell is blanked first, as the new number may not cover everything the typed entry left
  // there.
  con.write_at(row, view.grid.cursor_column, Pair::normal, std::string(kCellWidth, ' '));
  con.write_at(row, view.grid.cursor_column, Pair::normal, picture_form(value, kCellPicture));
}

}  // namespace mixmate::blend

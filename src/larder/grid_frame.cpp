// The grid editor's frame: legends, title box, instruction lines, names, labels and the
// values of the current page, and the block cursor on the active cell.
#include <algorithm>

#include "console/boxes.hpp"
#include "core/number_forms.hpp"
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

// The trailing blanks are part of the layout: they bring this legend to the 47 characters of the
// third, so the coloured bars end in the same column.
constexpr std::string_view kFirstLegend = " Cost of Ingredients in $/tonne Fresh Weight   ";
constexpr std::string_view kThirdLegend = " Components (other than DM) in g/kg Dry Weight ";
// Both instructions are 56 characters long and start in column 25, so they end exactly in column
// 80.
constexpr std::string_view kFirstInstruction =
    " Use Cursor (ARROW) Keys to move about Database         ";
constexpr std::string_view kSecondInstruction =
    " To edit a value, position cursor and type in new value ";

void draw_fixed_texts(GridEditor& editor) {
  const ScreenText texts[] = {
      {23, 1, Pair::title, kFirstLegend},
      {24, 1, Pair::title, editor.shape.second_legend},
      {25, 1, Pair::title, kThirdLegend},
      {1, 25, Pair::label, kFirstInstruction},
      {2, 25, Pair::label, kSecondInstruction},
      {3, 25, Pair::label, editor.shape.third_instruction},
  };
  draw_texts(editor.con, texts);
  draw_box(editor.con, 1, 1, editor.shape.title_width, BoxStyle::double_line, Pair::title,
           {editor.shape.title});
}

void draw_labels_and_names(GridEditor& editor) {
  for (int c = 1; c <= kComponentCount; ++c) {
    // Component c stands on row c + 9, so component 1 is on row 10. Value entry goes back from row
    // to component with the same 9, so the two must change together.
    editor.con.write_at(c + 9, 1, Pair::highlight, component_label(c));
  }
  const PagedGridShape& paging = editor.paging();
  const int first = paging.first_on_page(editor.place().page) - 1;
  // If the page starts at slot 8, first is 7, and j = 2 puts slot 8 at column 11, one to the right
  // of cursor column 10. The second condition stops the loop at the grid's last column.
  for (int j = 2; j <= paging.per_page + 1 && first + j - 1 <= paging.columns; ++j) {
    const int column = 10 * j - 9;
    // A name is cut only at the screen edge, not at its ten-column cell; drawing from left to
    // right lets the next name cover an overrun as far as it reaches.
    editor.con.write_at(kNameRow, column, Pair::highlight,
                        fit_to_row(cell_name(editor, first + j - 1), column));
  }
}

void draw_values(GridEditor& editor) {
  const PagedGridShape& paging = editor.paging();
  const int first = paging.first_on_page(editor.place().page) - 1;
  for (int j = 2; j <= paging.per_page + 1 && first + j - 1 <= paging.columns; ++j) {
    for (int c = 1; c <= kComponentCount; ++c) {
      const float v = cell_value(editor, c, first + j - 1);
      // Zeros are left blank and nothing is written over the cell, so this relies on draw_frame
      // having cleared the screen.
      if (v == 0) continue;
      const int column = 10 * j - 9;
      const std::string shown = picture_form(v, c == component::fw_cost ? "####.##" : "####.#");
      editor.con.write_at(c + 9, column, Pair::normal, fit_to_row(shown, column));
    }
  }
}

}  // namespace

std::string fit_to_row(std::string_view text, int column) {
  // Column 71 leaves 80 + 1 - 71 = 10 characters. Past the right edge the difference is negative,
  // and without the max the cast to size_t would turn it into a huge length.
  const size_t room = static_cast<size_t>(std::max(0, Screen::kColumns + 1 - column));
  return std::string(text.substr(0, room));
}

// Redraws everything for the current page and form but leaves the cursor alone; run_grid_editor
// calls show_cursor afterwards.
void draw_frame(GridEditor& editor) {
  editor.con.colours(Pair::normal);
  editor.con.clear();
  draw_fixed_texts(editor);
  draw_labels_and_names(editor);
  draw_values(editor);
  editor.con.colours(Pair::normal);
}

// Entries leave a low bar cursor after the typed text, so this has to run after each of them to
// bring the block back to the active cell.
void show_cursor(GridEditor& editor) {
  editor.con.locate(editor.place().cursor_row, editor.place().cursor_column, true);
  editor.con.cursor_shape(Cursor::tall_block);
}

}  // namespace mixmate::larder

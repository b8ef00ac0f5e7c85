// Cursor moves of the grid editor: the four arrows, the Home jumps and the far jumps. Moves
// along a row come from the paged grid; a page change redraws the frame.
#include <optional>

#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

void go_to_page(GridEditor& editor, GridSpot spot) {
  editor.place().page = spot.page;
  editor.place().cursor_column = spot.cursor_column;
  draw_frame(editor);
}

GridSpot spot(GridEditor& editor) { return {editor.place().page, editor.place().cursor_column}; }

// Takes a move along the row: beeps when refused, redraws when the page changes.
void move_along(GridEditor& editor, std::optional<GridSpot> to) {
  if (!to) return editor.con.beep();
  if (to->page != editor.place().page) return go_to_page(editor, *to);
  editor.place().cursor_column = to->cursor_column;
}

void move_up(GridEditor& editor) {
  GridPlace& place = editor.place();
  if (place.cursor_row == kNameRow) {
    editor.con.beep();
  } else {
    place.cursor_row = place.cursor_row == kFirstComponentRow ? kNameRow : place.cursor_row - 1;
  }
}

void move_down(GridEditor& editor) {
  GridPlace& place = editor.place();
  if (place.cursor_row == kLastComponentRow) {
    editor.con.beep();
  } else {
    place.cursor_row = place.cursor_row == kNameRow ? kFirstComponentRow : place.cursor_row + 1;
  }
}

void to_row(GridEditor& editor, int row) {
  if (editor.place().cursor_row == row) {
    editor.con.beep(2);
  } else {
    editor.place().cursor_row = row;
  }
}

void home_arrow(GridEditor& editor, KeyCode arrow) {
  switch (arrow) {
    case KeyCode::up:
      to_row(editor, kFirstComponentRow);
      break;
    case KeyCode::down:
      to_row(editor, kLastComponentRow);
      break;
    case KeyCode::left:
      move_along(editor, home_left(spot(editor)));
      break;
    default:
      move_along(editor, home_right(editor.paging(), spot(editor), false));
      break;
  }
}

// To the first free column after the active ingredient; the cursor stays on the last one.
void far_right(GridEditor& editor) {
  const int active = editor.active();
  if (active == editor.paging().columns) return;
  const int target = first_free_after(editor.paging(), active,
                                      [&editor](int k) { return column_is_free(editor, k); });
  go_to_page(editor, spot_of(editor.paging(), target));
}

}  // namespace

void move_arrow(GridEditor& editor, KeyCode arrow) {
  switch (arrow) {
    case KeyCode::up:
      move_up(editor);
      break;
    case KeyCode::down:
      move_down(editor);
      break;
    case KeyCode::left:
      move_along(editor, step_left(editor.paging(), spot(editor), false));
      break;
    case KeyCode::right:
      move_along(editor, step_right(editor.paging(), spot(editor), false));
      break;
    default:
      break;
  }
  show_cursor(editor);
}

void run_jump(GridEditor& editor, KeyCode first) {
  const GridJumps jumps{
      [&editor](KeyCode arrow) { home_arrow(editor, arrow); },
      [&editor] { go_to_page(editor, first_spot()); },
      [&editor] { far_right(editor); },
  };
  mixmate::run_jump(editor.con, editor.keys, first, jumps);
  show_cursor(editor);
}

}  // namespace mixmate::larder

// Cursor moves of the grid editor: the four arrows, the Home jumps and the far jumps.
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

void go_to_page(GridEditor& g, int page, int cursor_column) {
  g.place().page = page;
  g.place().cursor_column = cursor_column;
  draw_frame(g);
}

void move_up(GridEditor& g) {
  GridPlace& p = g.place();
  if (p.cursor_row == kNameRow) {
    g.con.beep();
  } else {
    p.cursor_row = p.cursor_row == kFirstComponentRow ? kNameRow : p.cursor_row - 1;
  }
}

void move_down(GridEditor& g) {
  GridPlace& p = g.place();
  if (p.cursor_row == kLastComponentRow) {
    g.con.beep();
  } else {
    p.cursor_row = p.cursor_row == kNameRow ? kFirstComponentRow : p.cursor_row + 1;
  }
}

void move_left(GridEditor& g) {
  GridPlace& p = g.place();
  if (p.cursor_column > kFirstCursorColumn) {
    p.cursor_column -= 10;
  } else if (p.page == 1) {
    g.con.beep();
  } else {
    go_to_page(g, p.page - 1, g.shape.last_cursor_column());
  }
}

void move_right(GridEditor& g) {
  GridPlace& p = g.place();
  if (p.cursor_column < g.shape.last_cursor_column()) {
    p.cursor_column += 10;
  } else if (p.page == g.shape.pages()) {
    g.con.beep();
  } else {
    go_to_page(g, p.page + 1, kFirstCursorColumn);
  }
}

// Home Left and Home Right: to the page's edge, or across it to the next page.
void home_left(GridEditor& g) {
  GridPlace& p = g.place();
  if (p.cursor_column != kFirstCursorColumn) {
    p.cursor_column = kFirstCursorColumn;
  } else if (p.page == 1) {
    g.con.beep();
  } else {
    go_to_page(g, p.page - 1, kFirstCursorColumn);
  }
}

void home_right(GridEditor& g) {
  GridPlace& p = g.place();
  if (p.cursor_column != g.shape.last_cursor_column()) {
    p.cursor_column = g.shape.last_cursor_column();
  } else if (p.page == g.shape.pages()) {
    g.con.beep();
  } else {
    go_to_page(g, p.page + 1, kFirstCursorColumn);
  }
}

void to_row(GridEditor& g, int row) {
  if (g.place().cursor_row == row) {
    g.con.beep(2);
  } else {
    g.place().cursor_row = row;
  }
}

// The next extended key; ordinary keys are ignored while a jump waits.
Key next_extended(GridEditor& g) {
  for (;;) {
    const Key key = g.keys.jump_key();
    if (key.is_extended()) return key;
  }
}

void far_right(GridEditor& g) {
  const int k = g.active();
  if (k == g.shape.columns) return;
  const int target = first_free_after(g, k);
  go_to_page(g, (target - 1) / g.shape.per_page + 1, ((target - 1) % g.shape.per_page + 1) * 10);
}

void far_jump(GridEditor& g) {
  const Key key = next_extended(g);
  if (key.code == KeyCode::left) go_to_page(g, 1, kFirstCursorColumn);
  if (key.code == KeyCode::right) far_right(g);
}

void home_jump(GridEditor& g) {
  switch (next_extended(g).code) {
    case KeyCode::up:
      to_row(g, kFirstComponentRow);
      break;
    case KeyCode::down:
      to_row(g, kLastComponentRow);
      break;
    case KeyCode::left:
      home_left(g);
      break;
    case KeyCode::right:
      home_right(g);
      break;
    case KeyCode::home:
      far_jump(g);
      break;
    default:
      g.con.beep();
      break;
  }
}

}  // namespace

void move_arrow(GridEditor& g, KeyCode arrow) {
  switch (arrow) {
    case KeyCode::up:
      move_up(g);
      break;
    case KeyCode::down:
      move_down(g);
      break;
    case KeyCode::left:
      move_left(g);
      break;
    case KeyCode::right:
      move_right(g);
      break;
    default:
      break;
  }
  show_cursor(g);
}

void run_jump(GridEditor& g, const Key& first) {
  if (first.code == KeyCode::home) {
    home_jump(g);
  } else {
    far_jump(g);
  }
  show_cursor(g);
}

}  // namespace mixmate::larder

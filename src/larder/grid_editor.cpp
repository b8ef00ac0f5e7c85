// The grid editor's key loop: arrows act at once, extended keys start jumps, "\" leaves,
// and any other key starts a name or value entry on the active cell.
#include "larder/grid_editor.hpp"

#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

constexpr int kNoticeRow = 22;

void show_notice(Console& con, std::string_view notice) {
  if (notice.empty()) return;
  const int column = (Screen::kColumns - static_cast<int>(notice.size())) / 2 + 1;
  con.write_at(kNoticeRow, column, Pair::label, notice);
  con.colours(Pair::normal);
}

// Acts on one key that is not an arrow; the cursor is on the active cell again afterwards.
void handle_key(GridEditor& g, const Key& key) {
  if (key.is_extended()) {
    run_jump(g, key);
  } else if (g.place().cursor_row == kNameRow) {
    name_entry(g, key);
  } else {
    value_entry(g, key);
  }
  show_cursor(g);
}

}  // namespace

void run_grid_editor(Console& con, LarderSession& session, GridForm form) {
  run_grid_editor(con, session, form, {});
}

void run_grid_editor(Console& con, LarderSession& session, GridForm form, std::string_view notice) {
  GridEditor g{con, session, form, grid_shape(form), GridKeys(con)};
  g.place().cursor_row = kFirstComponentRow;
  g.place().cursor_column = kFirstCursorColumn;
  draw_frame(g);
  show_notice(con, notice);
  show_cursor(g);
  for (;;) {
    const Key key = g.keys.wait([&g](KeyCode arrow) { move_arrow(g, arrow); });
    if (key.is_char('\\')) break;
    handle_key(g, key);
  }
  con.cursor_normal_start();
}

}  // namespace mixmate::larder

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

// Starts the entry of the active cell's row; the cursor is on the active cell again afterwards.
void start_entry(GridEditor& editor, const Key& key) {
  if (editor.place().cursor_row == kNameRow) {
    name_entry(editor, key);
  } else {
    value_entry(editor, key);
  }
  show_cursor(editor);
}

}  // namespace

void run_grid_editor(Console& con, LarderSession& session, GridForm form) {
  run_grid_editor(con, session, form, {});
}

void run_grid_editor(Console& con, LarderSession& session, GridForm form, std::string_view notice) {
  GridEditor editor{con, session, form, grid_shape(form), GridKeys(con)};
  editor.place().cursor_row = kFirstComponentRow;
  editor.place().cursor_column = kCellStep;
  draw_frame(editor);
  show_notice(con, notice);
  show_cursor(editor);
  const GridKeyHandlers handlers{
      [&editor](KeyCode arrow) { move_arrow(editor, arrow); },
      [&editor](KeyCode first) { run_jump(editor, first); },
      [&editor](const Key& key) { start_entry(editor, key); },
  };
  run_grid_keys(con, editor.keys, handlers);
}

}  // namespace mixmate::larder

// Start-up of larder, its ingredients menu and its database menu, and the flow between them
// and the grid editor, the selection menu and hub.
#include "larder/larder_menus.hpp"

#include <string>

#include "console/boxes.hpp"
#include "formats/plausible_values.hpp"
#include "larder/column_commands.hpp"
#include "larder/database_keeping.hpp"
#include "larder/grid_editor.hpp"
#include "larder/implausible_notice.hpp"
#include "larder/matrix_screens.hpp"
#include "larder/selection_menu.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::larder {

namespace {

constexpr int kLoadNoticeRow = 11;  // the middle row of the loading box, blank once loaded

void draw_title(Console& con) {
  draw_box(con, 1, 14, 51, BoxStyle::double_line, Pair::title,
           {" ROUTINE TO STORE DETAILS OF FEEDS AND TO SELECT ",
            "      INGREDIENTS TO INCLUDE IN FEED MIX         "},
           BoxAlign::as_given);
}

void draw_ingredients_menu(Console& con) {
  draw_box(con, 10, 30, 20, BoxStyle::double_line, Pair::title, {"INGREDIENTS MENU"});
  draw_box(con, 15, 26, 27, BoxStyle::single_line, Pair::menu,
           {" (1) INGREDIENT DATABASE", " (2) SELECT INGREDIENTS", " (3) RETURN TO MAIN MENU"},
           BoxAlign::as_given);
  con.write_at(19, 40, Pair::label, "Choose Option");
  con.colours(Pair::normal);
  con.cursor(false);
}

void draw_database_menu(Console& con, const LarderSession& session) {
  // Blanks columns 24 to 80 (24 + 57 - 1) of the top rows. The screen is not cleared, so the grid
  // stays visible around the menu boxes.
  for (int row = 1; row <= 3; ++row) con.write_at(row, 24, Pair::normal, std::string(57, ' '));
  draw_box(con, 9, 24, 32, BoxStyle::double_line, Pair::title, {"MENU FOR INGREDIENT DATABASE"});
  draw_box(con, 14, 17, 46, BoxStyle::single_line, Pair::menu,
           {" (1) REPLACE DATABASE WITH CURRENT DATABASE", " (2) INSERT COLUMN TO LEFT OF CURSOR",
            " (3) DELETE COLUMN BELOW CURSOR", " (4) DISPLAY THE DATABASE",
            " (5) RETURN TO INGREDIENTS MENU"},
           BoxAlign::as_given);
  con.write_at(20, 48, Pair::label, " Choose Option ");
  con.colours(Pair::normal);
  // Leaves the cursor in row 7, just above the name row, over the grid column that the insert and
  // delete options refer to; a cursor column of 20 gives 23.
  con.locate(7, session.grid.cursor_column + 3, true);
}

}  // namespace

void run(Console& con) {
  LarderSession session;
  start_larder(con, session);
  run_ingredients_menu(con, session);
}

// The order matters: the load blanks its box before the notice uses the middle row of it, and
// mark_stored comes after the load so that the database just read counts as saved. A missing
// MATRIX only makes has_database false; other read failures leave here as an exception.
void start_larder(Console& con, LarderSession& session) {
  con.colours(Pair::normal);
  con.clear();
  draw_title(con);
  session.grid = GridPlace{};
  session.database = IngredientDatabase{};
  session.has_database = load_database(con, session.database, session.matrix);
  show_implausible_values(con, kLoadNoticeRow, formats::database_warnings(session.database));
  mark_stored(session);
}

void run_ingredients_menu(Console& con, LarderSession& session) {
  for (bool first = true;; first = false) {
    if (!first) {
      con.colours(Pair::normal);
      con.clear();
    }
    draw_ingredients_menu(con);
    switch (con.choice(3)) {
      case 1:
        // Without a database the user must begin an empty one or go back to hub. This relies on
        // hand_over not returning, as run_database would otherwise follow. Option 2 has no such
        // check.
        if (!session.has_database && !begin_empty_database(con, session)) hand_over("hub");
        run_database(con, session);
        break;
      case 2:
        run_selection_menu(con, session);
        break;
      default:
        // When leaving is refused the loop goes round and draws the menu again on a cleared
        // screen.
        if (may_leave_larder(con, session)) hand_over("hub");
    }
  }
}

// Each round runs the grid editor first and then draws the menu over it, so option 4 needs no code
// of its own: going round the loop displays the database.
void run_database(Console& con, LarderSession& session) {
  std::string notice;
  for (;;) {
    run_grid_editor(con, session, GridForm::database, notice);
    // Cleared once the editor has had it, so a notice from insert_column reaches a single run of
    // the grid.
    notice.clear();
    draw_database_menu(con, session);
    switch (con.choice(5)) {
      case 1:
        // A save that is refused or fails does not reach mark_stored, so the edits still count as
        // unsaved when the user leaves.
        if (save_database(con, session.database, session.matrix)) mark_stored(session);
        break;
      case 2:
        notice = insert_column(con, session);
        break;
      case 3:
        delete_column(con, session);
        break;
      case 4:
        break;
      default:
        con.colours(Pair::normal);
        con.clear();
        return;
    }
  }
}

}  // namespace mixmate::larder

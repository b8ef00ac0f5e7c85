// The selection menu: its title box and option box, the grid page set back to 1 each time
// it is shown, and the dispatch of options 1 to 6.
#include "larder/selection_menu.hpp"

#include "console/boxes.hpp"
#include "larder/choose_screen.hpp"
#include "larder/chosen_files_screen.hpp"
#include "larder/grid_editor.hpp"
#include "larder/hand_mix.hpp"
#include "larder/restrictions_screen.hpp"

namespace mixmate::larder {

namespace {

// Draws the menu, waits for an option and runs its screen, round after round until the return
// option is chosen. A screen runs to its end inside the dispatch call and the loop then redraws
// the whole menu, so no screen has to restore it. The session passed in by reference carries the
// chosen ingredients from one option to the next.
constexpr int kReturnOption = 7;

constexpr ScreenText kMenuLabel[] = {{22, 47, Pair::label, " Choose Option "}};

void draw_selection_menu(Console& con) {
  con.colours(Pair::normal);
  con.clear();
  con.cursor(false);
  draw_box(con, 8, 22, 37, BoxStyle::double_line, Pair::title,
           {"MENU FOR SELECTION OF INGREDIENTS"});
  draw_box(
      con, 14, 20, 42, BoxStyle::single_line, Pair::menu,
      {" (1) CHOOSE INGREDIENTS FROM DATABASE", " (2) DISPLAY CHOSEN INGREDIENTS",
       " (3) SAVE CHOSEN INGREDIENTS", " (4) LOAD PREVIOUSLY CHOSEN INGREDIENTS",
       " (5) EDIT RESTRICTIONS", " (6) CALCULATE A 'HAND-MIX'", " (7) RETURN TO INGREDIENTS MENU"},
      BoxAlign::as_given);
  draw_texts(con, kMenuLabel);
  con.colours(Pair::normal);
}

void handle_selection_option(Console& con, LarderSession& session, int option) {
  switch (option) {
    case 1:
      return run_choose_screen(con, session);
    case 2:
      return run_grid_editor(con, session, GridForm::chosen);
    case 3:
      return save_chosen_ingredients(con, session);
    case 4:
      return load_chosen_ingredients(con, session);
    case 5:
      // This screen gets the chosen set alone, so the rest of the session is out of its reach.
      return run_restrictions_screen(con, session.chosen);
    case 6:
      return run_hand_mix(con, session);
    default:
      return;
  }
}

}  // namespace

void run_selection_menu(Console& con, LarderSession& session) {
  for (;;) {
    draw_selection_menu(con);
    // Set before the option is read, so a page left by an earlier visit does not carry over.
    session.grid.page = 1;
    // One constant both bounds the choice and ends the loop; a new option must move it together
    // with the box text and the cases.
    const int option = con.choice(kReturnOption);
    if (option == kReturnOption) break;
    handle_selection_option(con, session, option);
  }
  con.colours(Pair::normal);
}

}  // namespace mixmate::larder

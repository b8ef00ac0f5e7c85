// The main menu screen and its key rule: 1 larder, 2 gauge, 3 blend, 4 leaves the system.
#include "shell/hub.hpp"

#include "console/boxes.hpp"
#include "console/console.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::shell {

namespace {

// The prompt label lies on the bottom border of the menu box in row 21, so it is listed after that
// border.
constexpr ScreenText kMenuScreen[] = {
    {3, 24, Pair::title, "╔═════════════════════════════╗"},
    {4, 24, Pair::title, "║ LEAST COST FEED FORMULATION ║"},
    {5, 24, Pair::title, "║         FOR  CATTLE         ║"},
    {6, 24, Pair::title, "╚═════════════════════════════╝"},
    {10, 32, Pair::title, "╔═════════════╗"},
    {11, 32, Pair::title, "║  MAIN MENU  ║"},
    {12, 32, Pair::title, "╚═════════════╝"},
    {16, 21, Pair::menu, "┌───────────────────────────────────┐"},
    {17, 21, Pair::menu, "│ (1)  ENTER AND SELECT INGREDIENTS │"},
    {18, 21, Pair::menu, "│ (2)  DETERMINE DIET REQUIREMENTS  │"},
    {19, 21, Pair::menu, "│ (3)  FORMULATE DIET               │"},
    {20, 21, Pair::menu, "│ (4)  QUIT                         │"},
    {21, 21, Pair::menu, "└───────────────────────────────────┘"},
    {21, 44, Pair::label, " Enter Choice "},
};

// The order follows menu entries 1 to 3; renumbering the menu means changing this table too.
constexpr const char* kTargets[] = {"larder", "gauge", "blend"};

}  // namespace

// Both ways out throw HandOver, so control leaves through the program runner and never returns
// here.
void run_hub(Console& con) {
  con.colours(Pair::normal);
  con.cursor(false);
  con.clear();
  draw_texts(con, kMenuScreen);
  con.colours(Pair::normal);
  const int choice = con.choice(4);
  // Quitting has to be dealt with first: choice 4 would index entry 3, past the end of the three
  // targets. Choice 2 takes entry 1, "gauge".
  if (choice == 4) leave_system();
  hand_over(kTargets[choice - 1]);
}

}  // namespace mixmate::shell

// larder: the ingredient database, the choice of ingredients and the hand-mix calculator.
// Hands back to hub from its ingredients menu.
#include "console/console.hpp"
#include "larder/larder_menus.hpp"
#include "shell/program_main.hpp"

int main() {
  return mixmate::run_program("larder", [](mixmate::Console& con) { mixmate::larder::run(con); });
}

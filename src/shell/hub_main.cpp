// hub: the main menu program.
#include "console/console.hpp"
#include "shell/hub.hpp"
#include "shell/program_main.hpp"

int main() {
  return mixmate::run_program("hub", [](mixmate::Console& con) { mixmate::shell::run_hub(con); });
}

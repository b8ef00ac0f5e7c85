// gate: the start-up notice, then the main menu.
#include "console/console.hpp"
#include "shell/gate.hpp"
#include "shell/program_main.hpp"

int main() {
  return mixmate::run_program("gate", [](mixmate::Console& con) { mixmate::shell::run_gate(con); });
}

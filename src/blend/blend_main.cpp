// The blend program: the least-cost formulation on the real terminal and printer.
#include "blend/blend.hpp"
#include "shell/program_main.hpp"

int main() {
  return mixmate::run_program("blend", [](mixmate::Console& con) { mixmate::blend::run(con); });
}

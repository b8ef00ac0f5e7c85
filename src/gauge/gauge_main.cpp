// The gauge program: the requirement calculator on the real terminal and printer.
#include "gauge/gauge.hpp"
#include "shell/program_main.hpp"

int main() {
  return mixmate::run_program("gauge", [](mixmate::Console& con) { mixmate::gauge::run(con); });
}

// Fuzzes blend's reader of chosen-ingredient files: any bytes either give a problem, which
// then builds its model and solves without fault, or are refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "blend/problem_file.hpp"
#include "blend/simplex.hpp"
#include "console/error_condition.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mixmate::blend::FormulationProblem problem;
  try {
    mixmate::blend::read_ingredient_file(std::string(reinterpret_cast<const char*>(data), size), problem);
  } catch (const mixmate::ErrorCondition&) {
    return 0;
  } catch (const mixmate::blend::ProblemRefused&) {
    return 0;
  }
  mixmate::blend::construct_model(problem);
  mixmate::blend::Tableau tableau;
  mixmate::blend::solve(problem, tableau);
  return 0;
}

// Fuzzes blend's loader of chosen-ingredient files: any bytes either give a problem, which
// then builds its model and solves without fault, or are refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formulation/problem_file.hpp"
#include "formulation/simplex.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mixmate::formulation::FormulationProblem problem;
  try {
    mixmate::formulation::read_ingredient_file(
        std::string(reinterpret_cast<const char*>(data), size), problem);
  } catch (const mixmate::formulation::FileRefused&) {
    return 0;
  }
  mixmate::formulation::construct_model(problem);
  mixmate::formulation::Tableau tableau;
  mixmate::formulation::solve(problem, tableau);
  return 0;
}

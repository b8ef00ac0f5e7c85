// Fuzzes blend's reader of requirement files: any bytes either read or raise an error
// condition.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formulation/problem_file.hpp"
#include "core/error_condition.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mixmate::formulation::FormulationProblem problem;
  problem.max_restriction_count = size > 0 ? data[0] % 10 : 0;  // the rows the values go to move with it
  try {
    mixmate::formulation::read_requirement_file(std::string(reinterpret_cast<const char*>(data), size), problem);
  } catch (const mixmate::ErrorCondition&) {
  }
  return 0;
}

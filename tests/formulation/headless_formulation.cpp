// A program that links the formulation and requirement libraries and no console code: it
// solves a three-feed problem and checks the least cost, so a layering slip fails the link
// and a broken solve fails the test.
#include <cmath>
#include <cstdio>

#include "formulation/formulate.hpp"
#include "formulation/formulation_problem.hpp"

using namespace mixmate::formulation;

int main() {
  FormulationProblem problem;
  problem.ingredient_count = 2;
  problem.ingredient_name = {"", "HAY", "MAIZ"};
  problem.dm_cost = {0, 10, 20};
  problem.dry_matter = {0, 900, 880};
  problem.le_row_count = 0;
  problem.ge_row_count = 1;
  problem.eq_row_count = 1;
  problem.row_count = 2;
  problem.composition[1] = {0, 8, 13};  // ME
  problem.requirement[1] = 10;
  problem.composition[2] = {0, 1, 1};  // the shares add up to the whole
  problem.requirement[2] = 1;
  problem.dm_intake = 10;
  const FormulationResult result = formulate(problem);
  if (!result.has_ration()) return std::puts("no sound optimum"), 1;
  // 0.6 HAY + 0.4 MAIZ meets ME 10 at 14 c/kg DM
  if (std::fabs(result.minimum_dm_cost - 14) > 1e-4f) return std::puts("wrong cost"), 1;
  return 0;
}

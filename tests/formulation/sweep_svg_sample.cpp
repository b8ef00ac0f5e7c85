// Writes to standard output the SVG of the small ration's map of the price of soya and of
// its CP requirement (the latter with names XML must escape), one after the other, for the
// check that each parses as XML with one line per ingredient.
#include <iostream>

#include "diet_problems.hpp"
#include "formulation/parametric.hpp"
#include "formulation/sweep_output.hpp"

int main(int argc, char** argv) {
  using namespace mixmate::formulation;
  const FormulationProblem p = mixmate::testing::load_problem(mixmate::testing::ration_feeds(),
                                                              mixmate::testing::ration_needs());
  SweepMap map = argc > 1 && std::string(argv[1]) == "requirement"
                     ? sweep_requirement(p, "CP", 0, 600)
                     : sweep_price(p, "Soya", 0, 400);
  if (map.kind == SweepKind::requirement)
    map.ingredient_names = {"Hay & <straw>", "Ma\"i\"ze", "So'ya\x1b", "Lime\xff"};
  std::cout << sweep_svg(map);
}

// Writes to standard output the SVG of the small ration's map of the price of soya (with a
// feed too dear to enter anywhere on it) and of its CP requirement (the latter with names XML
// must escape), for the check that each parses, labels what it shows and renders.
#include <iostream>

#include "diet_problems.hpp"
#include "formulation/parametric.hpp"
#include "formulation/sweep_output.hpp"

int main(int argc, char** argv) {
  using namespace mixmate::formulation;
  std::vector<mixmate::testing::Feed> feeds = mixmate::testing::ration_feeds();
  const bool requirement = argc > 1 && std::string(argv[1]) == "requirement";
  if (!requirement) feeds.push_back({"Caviar", 0, 9000, 900, 20, {13, 500, 330, 170, 3, 7, 3, 60}});
  const FormulationProblem p =
      mixmate::testing::load_problem(feeds, mixmate::testing::ration_needs());
  SweepMap map = requirement ? sweep_requirement(p, "CP", 0, 600) : sweep_price(p, "Soya", 0, 400);
  if (requirement) map.ingredient_names = {"Hay & <straw>", "Ma\"i\"ze", "So'ya\x1b", "Lime\xff"};
  std::cout << sweep_svg(map, "Ration of HERD.NGR and STEER.req");
}

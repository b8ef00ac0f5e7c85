// The nutrient rows stand after Fat and the maximum restriction rows, in the fixed order ME to
// Fibre, which is the order of the components from ME on.
#include "formulation/problem_plausibility.hpp"

#include "formats/plausible_values.hpp"

namespace mixmate::formulation {

namespace {

int first_nutrient_row(const FormulationProblem& p) { return p.max_restriction_count + 2; }

}  // namespace

std::vector<std::string> ingredient_warnings(const FormulationProblem& p) {
  std::vector<std::string> out;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    std::array<float, formats::kComponentCount + 1> value{};
    value[formats::component::fat] = p.composition[1][static_cast<size_t>(j)];
    for (int g = 0; g < formats::kNutrientGroups; ++g)
      value[static_cast<size_t>(formats::component::me + g)] =
          p.composition[static_cast<size_t>(first_nutrient_row(p) + g)][static_cast<size_t>(j)];
    for (std::string& w :
         formats::implausible_values(p.ingredient_name[static_cast<size_t>(j)], value))
      out.push_back(std::move(w));
  }
  return out;
}

std::vector<std::string> requirement_warnings(const FormulationProblem& p) {
  formats::RequirementFile file;
  for (int g = 0; g < formats::kNutrientGroups; ++g)
    file.requirement[static_cast<size_t>(g)] =
        p.requirement[static_cast<size_t>(first_nutrient_row(p) + g)];
  return formats::requirement_warnings(file);
}

}  // namespace mixmate::formulation

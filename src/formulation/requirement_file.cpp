// The requirement file's values in the problem: right-hand sides of the fat row and the
// eight nutrient rows, the dry-matter intake and the animal description.
#include "formulation/problem_file.hpp"

namespace mixmate::formulation {

void add_requirements(const formats::RequirementFile& file, FormulationProblem& p) {
  p.requirement[1] = file.fat_maximum;
  const int first_nutrient_row = p.max_restriction_count + 2;
  for (int g = 0; g < kNutrientGroups; ++g)
    p.requirement[first_nutrient_row + g] = file.requirement[static_cast<size_t>(g)];
  p.dm_intake = file.dm_intake;
  for (int line = 1; line <= kDescriptionLines; ++line)
    p.animal_description[line] = file.description[static_cast<size_t>(line - 1)];
}

void read_requirement_file(std::string_view contents, FormulationProblem& problem) {
  add_requirements(formats::read_requirement_file(contents), problem);
}

}  // namespace mixmate::formulation

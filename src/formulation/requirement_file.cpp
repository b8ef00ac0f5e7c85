// Reading a requirement file: right-hand sides of the fat row and the eight nutrient rows,
// the dry-matter intake and the animal description.
#include "formulation/problem_file.hpp"
#include "core/item_reader.hpp"

namespace mixmate::formulation {

void read_requirement_file(const std::string& contents, FormulationProblem& p) {
  ItemReader in(contents);
  p.requirement[1] = in.number();
  const int first_nutrient_row = p.max_restriction_count + 2;
  for (int r = first_nutrient_row; r < first_nutrient_row + kNutrientGroups; ++r)
    p.requirement[r] = in.number();
  p.dm_intake = in.number();
  for (int line = 1; line <= kDescriptionLines; ++line) p.animal_description[line] = in.text();
}

}  // namespace mixmate::formulation

// The printed list of every ingredient considered with its fresh-weight cost, three to a
// line, and the names of the two files the problem came from.
#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

namespace {

constexpr int kPerLine = 3;

// An ingredient in slot `slot` (0, 1, 2) of its line: the name at 15, 35 or 55, the cost
// ten columns further.
void print_ingredient(Printer& pr, const IngredientCost& ingredient, int slot) {
  print_at(pr, 15 + 20 * slot, ingredient.name);
  print_at(pr, 25 + 20 * slot, picture_form(ingredient.fresh_weight_cost, "####.##"));
}

}  // namespace

void print_ingredients_considered(Printer& pr, const BlendSession& session) {
  const std::vector<IngredientCost>& ingredients = session.result.ingredients;
  const int count = static_cast<int>(ingredients.size());
  print_line_at(pr, 15, "These were the ingredients which were considered");
  print_line_at(pr, 15, "for inclusion in the diet together with their costs");
  pr.line_break();
  print_at(pr, 27, "Cost");
  print_at(pr, 47, "Cost");
  print_line_at(pr, 67, "Cost");
  print_at(pr, 24, "($/tonne)");
  print_at(pr, 44, "($/tonne)");
  print_line_at(pr, 64, "($/tonne)");
  for (int first = 0; first < count; first += kPerLine) {
    for (int slot = 0; slot < kPerLine && first + slot < count; ++slot)
      print_ingredient(pr, ingredients[static_cast<size_t>(first + slot)], slot);
    pr.line_break();
  }
  pr.line_break();
  const FormulationProblem& problem = session.problem;
  print_line_at(pr, 15, "Ingredients specified were from file " + problem.ingredient_file_name);
  print_line_at(pr, 15, "Animal requirements were from file   " + problem.requirement_file_name);
}

}  // namespace mixmate::blend

// The printed list of every ingredient considered with its fresh-weight cost, three to a
// line, and the names of the two files the problem came from.
#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "core/number_forms.hpp"

namespace mixmate::blend {

namespace {

constexpr int kPerLine = 3;

// $ per tonne of fresh weight from c per kg of dry matter and g of dry matter per kg.
float fresh_weight_cost(const FormulationProblem& p, int j) { return p.dm_cost[j] * p.dry_matter[j] / 100; }

// Ingredient j in slot `slot` (0, 1, 2) of its line: the name at 15, 35 or 55, the cost
// ten columns further.
void print_ingredient(Printer& pr, const FormulationProblem& p, int j, int slot) {
  print_at(pr, 15 + 20 * slot, p.ingredient_name[j]);
  print_at(pr, 25 + 20 * slot, picture_form(fresh_weight_cost(p, j), "####.##"));
}

}  // namespace

void print_ingredients_considered(Printer& pr, const BlendSession& s) {
  const FormulationProblem& p = s.problem;
  print_line_at(pr, 15, "These were the ingredients which were considered");
  print_line_at(pr, 15, "for inclusion in the diet together with their costs");
  pr.line_break();
  print_at(pr, 27, "Cost");
  print_at(pr, 47, "Cost");
  print_line_at(pr, 67, "Cost");
  print_at(pr, 24, "($/tonne)");
  print_at(pr, 44, "($/tonne)");
  print_line_at(pr, 64, "($/tonne)");
  for (int j = 1; j <= p.ingredient_count; j += kPerLine) {
    for (int slot = 0; slot < kPerLine && j + slot <= p.ingredient_count; ++slot) print_ingredient(pr, p, j + slot, slot);
    pr.line_break();
  }
  pr.line_break();
  print_line_at(pr, 15, "Ingredients specified were from file " + p.ingredient_file_name);
  print_line_at(pr, 15, "Animal requirements were from file   " + p.requirement_file_name);
}

}  // namespace mixmate::blend

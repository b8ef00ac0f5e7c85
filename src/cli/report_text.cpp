// The text form, within 80 columns: the description, the mix, the costs, the rows beside
// what the ration supplies, the prices; for an infeasible problem the
// lists that explain it, filled to the width given.
#include "cli/explanation_lists.hpp"
#include "cli/report_formats.hpp"
#include "core/number_forms.hpp"
#include "core/text_columns.hpp"

namespace mixmate::cli {

namespace {

std::string fixed(double value, int width, int decimals) {
  return fixed_form(value, decimals, width);
}

std::string optional_price(const std::optional<double>& value) {
  return value ? fixed(*value, 10, 2) : std::string("         -");
}

std::string description(const FormulationProblem& p) {
  std::string out;
  for (int line = 1; line <= formulation::kDescriptionLines; ++line)
    if (!p.animal_description[line].empty()) out += p.animal_description[line] + "\n";
  return out + "\n";
}

std::string explanation(const FormulationProblem& p, const FormulationResult& r, size_t width) {
  const std::string lists = explanation_lists(p, r.infeasibility, width);
  return lists.empty() ? "" : "\n" + lists;
}

// The ingredients in the ration in the order of the file, each with its true share; one
// under a tenth of a g/kg to four decimals, flagged as too small to weigh.
std::string mix(const FormulationResult& r) {
  std::string out = "INGREDIENT      g/kg DM  g/kg fresh  kg fresh/head/day\n";
  for (int j = 1; j <= static_cast<int>(r.ingredients.size()); ++j) {
    const formulation::ResultEntry* e = r.entry_of(j);
    if (!e) continue;
    const bool listed = r.listed(j);
    out += padded(e->name, 14) + fixed(e->dm_proportion, 9, listed ? 1 : 4) +
           fixed(e->fresh_proportion, 12, listed ? 1 : 4) +
           fixed(e->fresh_amount, 19, listed ? 3 : 6) + (listed ? "" : "  too small to weigh") +
           "\n";
  }
  out += "\nCost of ration: " + fixed(r.minimum_dm_cost, 0, 2) + " c/kg DM, " +
         fixed(r.minimum_fresh_cost, 0, 2) + " c/kg fresh, " + fixed(r.daily_cost, 0, 1) +
         " c/head/day\n";
  return out + "Intake: " + fixed(r.dm_intake, 0, 2) + " kg DM, " +
         fixed(r.total_fresh_intake, 0, 3) + " kg fresh per head per day\n\n";
}

std::string rows(const FormulationResult& r) {
  std::string out = "ROW        REQUIREMENT    SUPPLIED  SHADOW COST (c/kg DM per unit)\n";
  for (const formulation::RowContent& f : r.row_contents) {
    const char* state = f.binding ? "   binding" : f.over_supplied ? "   over-supplied" : "";
    out += padded(f.label, 6) + padded(formulation::relation_marker(f.relation), 3) +
           fixed(f.requirement, 10, 2) + fixed(f.content, 12, 2) +
           (f.binding ? fixed(f.shadow_cost, 10, 3) : std::string(10, ' ')) + state + "\n";
  }
  return out + "\n";
}

std::optional<double> fresh(const std::optional<formulation::Price>& price) {
  return price ? std::optional<double>(price->fresh_cost) : std::nullopt;
}

// The low end of a price range: the words when there is none above 0.
std::string range_low(const formulation::IngredientRange& range) {
  if (!formulation::has_positive_low_end(range)) return "any lower price";
  return fixed(range.lowest->fresh_cost, 15, 2);
}

// An ingredient out of the ration that never enters, or enters only at a price of 0 or
// below, has the words in place of its figures, as has a range that could not be checked.
std::string price_line(const FormulationResult& r, size_t k) {
  const formulation::IngredientRange& range = r.price_ranges[k];
  const std::string start = padded(r.ingredients[k].name, 14) +
                            fixed(static_cast<float>(range.price.fresh_cost), 10, 2) + "  ";
  if (!range.refused.empty()) return start + "could not be checked: " + range.refused + "\n";
  if (range.never_enters) return start + "never at any price\n";
  if (formulation::enters_at_no_positive_price(range)) return start + "not at any positive price\n";
  if (!range.in_ration) return start + optional_price(fresh(range.lowest)) + "\n";
  return start + optional_price(std::nullopt) + " " + range_low(range) + "  " +
         optional_price(fresh(range.highest)) +
         (r.entry_of(range.ingredient) ? "  in the ration" : "") + "\n";
}

std::string prices(const FormulationResult& r) {
  std::string out = "INGREDIENT     $/t fresh  break-even        range low  range high\n";
  for (size_t k = 0; k < r.price_ranges.size(); ++k) out += price_line(r, k);
  return out;
}

}  // namespace

std::string report_text(const FormulationProblem& problem, const FormulationResult& r,
                        size_t width) {
  std::string out = description(problem);
  switch (r.outcome) {
    case formulation::SolveOutcome::optimal:
      break;
    case formulation::SolveOutcome::iteration_limit:
      return out + "NO SOLUTION FOUND AFTER 500 ITERATIONS\n";
    case formulation::SolveOutcome::unbounded:
      return out + "SOLUTION UNBOUNDED\n";
    case formulation::SolveOutcome::infeasible:
      return out + "NO FEASIBLE SOLUTION FOUND\n" + explanation(problem, r, width);
  }
  out += mix(r) + rows(r) + prices(r);
  return out;
}

}  // namespace mixmate::cli

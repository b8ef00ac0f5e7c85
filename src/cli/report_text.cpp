// The text form, within 80 columns: the description, the mix, the costs, the rows beside
// what the ration supplies, the prices, and the mixer sheet; for an infeasible problem the
// lines that explain it.
#include "cli/report_formats.hpp"
#include "core/number_forms.hpp"

namespace mixmate::cli {

namespace {

std::string fixed(double value, int width, int decimals) {
  return fixed_form(value, decimals, width);
}

std::string padded(std::string text, size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string optional_price(const std::optional<double>& value) {
  return value ? fixed(*value, 10, 2) : std::string("         -");
}

std::string description(const RationReport& r) {
  std::string out;
  for (const std::string& line : r.description)
    if (!line.empty()) out += line + "\n";
  return out + "\n";
}

std::string explanation(const RationReport& r) {
  std::string out = r.explanation.empty() ? "" : "\n";
  for (const std::string& line : r.explanation) out += line + "\n";
  return out;
}

std::string mix(const RationReport& r) {
  std::string out = "INGREDIENT      g/kg DM  g/kg fresh  kg fresh/head/day\n";
  for (const IngredientFigures& f : r.ingredients)
    if (f.used)
      out += padded(f.name, 14) + fixed(f.share_g_per_kg_dm, 9, 1) +
             fixed(f.share_g_per_kg_fresh, 12, 1) + fixed(f.fresh_kg_per_head_per_day, 19, 3) +
             "\n";
  out += "\nCost of ration: " + fixed(r.cost_per_kg_dm, 0, 2) + " c/kg DM, " +
         fixed(r.cost_per_kg_fresh, 0, 2) + " c/kg fresh, " + fixed(r.cost_per_head_per_day, 0, 1) +
         " c/head/day\n";
  return out + "Intake: " + fixed(r.dm_intake, 0, 2) + " kg DM, " +
         fixed(r.fresh_kg_per_head_per_day, 0, 3) + " kg fresh per head per day\n\n";
}

std::string rows(const RationReport& r) {
  std::string out = "ROW        REQUIREMENT    SUPPLIED  SHADOW COST (c/kg DM per unit)\n";
  for (const RowFigures& f : r.rows) {
    const char* state = f.binding ? "   binding" : f.over_supplied ? "   over-supplied" : "";
    out += padded(f.label, 6) + padded(formulation::relation_marker(f.relation), 3) +
           fixed(f.requirement, 10, 2) +
           (f.supplied ? fixed(*f.supplied, 12, 2) : std::string(12, ' ')) +
           (f.binding ? fixed(f.shadow_cost, 10, 3) : std::string(10, ' ')) + state + "\n";
  }
  return out + "\n";
}

// An ingredient out of the ration's basis whose break-even is 0 or below has the words in
// place of its figures.
std::string price_line(const IngredientFigures& f) {
  const std::string start = padded(f.name, 14) + fixed(f.price_fresh_per_tonne, 10, 2) + "  ";
  const auto& break_even = f.break_even_fresh_per_tonne;
  if (break_even && *break_even <= 0) return start + "not at any positive price\n";
  const auto& range = f.price_range_fresh_per_tonne;
  return start + optional_price(break_even) + " " +
         optional_price(range ? (*range)[0] : std::nullopt) + "  " +
         optional_price(range ? (*range)[1] : std::nullopt) + (f.used ? "  in the ration" : "") +
         "\n";
}

std::string prices(const RationReport& r) {
  std::string out = "INGREDIENT     $/t fresh  break-even  range low  range high\n";
  for (const IngredientFigures& f : r.ingredients) out += price_line(f);
  return out;
}

std::string load(const std::string& title, const std::vector<LoadLine>& lines) {
  std::string out = title + "\n";
  for (const LoadLine& line : lines)
    out += "  " + padded(line.name, 14) + fixed(line.kg, 10, 1) + " kg\n";
  return out;
}

std::string mixer(const MixerSheet& s) {
  std::string out = "\nMIXER SHEET for " + std::to_string(s.head) +
                    " head: " + fixed(s.day_kg, 0, 1) + " kg fresh a day";
  if (s.capacity_kg <= 0) return out + "\n" + load("The day's feed:", s.last_load);
  out += " in loads of " + fixed(s.capacity_kg, 0, 1) + " kg\n";
  if (s.full_loads > 0)
    out += load(std::to_string(s.full_loads) + " full load(s), each:", s.full_load);
  if (!s.last_load.empty()) out += load("Last load:", s.last_load);
  return out;
}

}  // namespace

std::string report_text(const RationReport& r, const std::optional<MixerSheet>& sheet) {
  std::string out = description(r);
  switch (r.outcome) {
    case formulation::SolveOutcome::optimal:
      break;
    case formulation::SolveOutcome::iteration_limit:
      return out + "NO SOLUTION FOUND AFTER 500 ITERATIONS\n";
    case formulation::SolveOutcome::unbounded:
      return out + "SOLUTION UNBOUNDED\n";
    case formulation::SolveOutcome::infeasible:
      return out + "NO FEASIBLE SOLUTION FOUND\n" + explanation(r);
  }
  out += mix(r) + rows(r) + prices(r);
  if (sheet) out += mixer(*sheet);
  return out;
}

}  // namespace mixmate::cli

// The CSV form: one row per ingredient of the file, empty cells where a figure is not known;
// a problem without a ration gives only the row that names its outcome.
#include "cli/report_formats.hpp"
#include "core/number_forms.hpp"
#include "formats/csv_text.hpp"

namespace mixmate::cli {

namespace {

std::string cell(double value) { return shortest_form(value); }

std::string cell(float value) { return shortest_form(value); }

// An unknown figure leaves the cell empty, while a known 0 is written as a number.
std::string cell(const std::optional<double>& value) {
  return value ? cell(*value) : std::string();
}

std::optional<double> fresh(const std::optional<formulation::Price>& price) {
  return price ? std::optional<double>(price->fresh_cost) : std::nullopt;
}

}  // namespace

// Without a ration the record has no header row, and out_of_range takes precedence over the
// outcome's own word.
std::string report_csv(const FormulationResult& r, formats::LineEnd end) {
  if (!r.has_ration())
    return formats::csv_record(
        {"outcome", r.out_of_range ? "out_of_range" : outcome_word(r.outcome)}, end);
  std::string out =
      formats::csv_record({"name", "dm_g_per_kg", "share_g_per_kg_dm", "fresh_kg_per_head_per_day",
                           "price_fresh_per_tonne", "break_even_fresh_per_tonne", "price_range_low",
                           "price_range_high"},
                          end);
  for (size_t k = 0; k < r.ingredients.size(); ++k) {
    const formulation::IngredientCost& f = r.ingredients[k];
    // Ingredients are numbered from 1 in entry_of but from 0 in the vectors; price_ranges runs
    // parallel to ingredients.
    const formulation::ResultEntry* entry = r.entry_of(static_cast<int>(k) + 1);
    std::optional<double> break_even, low, high;
    const formulation::IngredientRange& range = r.price_ranges[k];
    // `lowest` has two meanings: the low end of the range for an ingredient in the ration, the
    // break-even price for one outside it. So a row never fills both break_even and the range
    // cells.
    if (range.in_ration && formulation::has_positive_low_end(range)) low = fresh(range.lowest);
    if (!range.in_ration) break_even = fresh(range.lowest);
    if (range.in_ration) high = fresh(range.highest);
    // An ingredient without an entry gets a share and fresh amount of 0, not empty cells, since
    // its absence from the mix is known.
    out +=
        formats::csv_record({f.name, cell(f.dry_matter), cell(entry ? entry->dm_proportion : 0.0f),
                             cell(entry ? entry->fresh_amount : 0.0f), cell(f.price.fresh_cost),
                             cell(break_even), cell(low), cell(high)},
                            end);
  }
  return out;
}

}  // namespace mixmate::cli

// The CSV form of a ration file's answer: one row per feed, the columns of an .NGR's answer,
// empty cells where a figure is not known.
#include "cli/ration_views.hpp"
#include "core/number_forms.hpp"
#include "formats/csv_text.hpp"

namespace mixmate::cli {

namespace {

std::string cell(double value) { return shortest_form(value); }

std::string cell(const std::optional<double>& value) {
  return value ? cell(*value) : std::string();
}

}  // namespace

std::string ration_csv(const formulation::RationResult& r, formats::LineEnd end) {
  std::string out =
      formats::csv_record({"name", "dm_g_per_kg", "share_g_per_kg_dm", "fresh_kg_per_head_per_day",
                           "price_fresh_per_tonne", "break_even_fresh_per_tonne", "price_range_low",
                           "price_range_high"},
                          end);
  for (const formulation::RationFeedFigures& f : r.feeds) {
    const auto& range = f.price_range_fresh_per_tonne;
    out += formats::csv_record(
        {f.name, cell(f.dm_g_per_kg), cell(f.share_g_per_kg_dm), cell(f.fresh_kg_per_head_per_day),
         cell(f.price_fresh_per_tonne), cell(f.break_even_fresh_per_tonne),
         cell(range ? (*range)[0] : std::nullopt), cell(range ? (*range)[1] : std::nullopt)},
        end);
  }
  return out;
}

}  // namespace mixmate::cli

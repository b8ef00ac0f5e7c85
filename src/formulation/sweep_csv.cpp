// The map as CSV: a header line and one line per interval, every cell written by the one CSV
// writer of the formats layer (quoting, text marks for spreadsheets, the line end).
#include <string>
#include <vector>

#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

std::vector<std::string> header(const SweepMap& map) {
  std::vector<std::string> fields{"from", "to", "cost_from", "cost_to"};
  for (const std::string& name : map.ingredient_names) fields.push_back(printable(name));
  if (map.kind == SweepKind::requirement)
    for (const std::string& name : map.ingredient_names)
      fields.push_back(printable(name) + " (to)");
  return fields;
}

void add_shares(const std::vector<double>& shares, size_t count, std::vector<std::string>& fields) {
  for (size_t j = 0; j < count; ++j)
    fields.push_back(shares.empty() ? std::string() : number_text(shares[j]));
}

std::vector<std::string> line(const SweepMap& map, const SweepInterval& v) {
  std::vector<std::string> fields{number_text(v.from), number_text(v.to)};
  fields.push_back(v.has_ration ? number_text(v.cost_from) : std::string());
  fields.push_back(v.has_ration ? number_text(v.cost_to) : std::string());
  add_shares(v.share_from, map.ingredient_names.size(), fields);
  if (map.kind == SweepKind::requirement)
    add_shares(v.share_to, map.ingredient_names.size(), fields);
  return fields;
}

}  // namespace

std::string sweep_csv(const SweepMap& map, formats::LineEnd end) {
  std::string text = formats::csv_record(header(map), end);
  for (const SweepInterval& v : map.intervals) text += formats::csv_record(line(map, v), end);
  return text;
}

}  // namespace mixmate::formulation

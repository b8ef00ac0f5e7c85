// The map as CSV: a header line and one line per interval, every cell written by the one CSV
// writer of the formats layer (quoting, text marks for spreadsheets, the line end).
#include <string>
#include <vector>

#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

void add_shares(const std::vector<double>& shares, size_t count, std::vector<std::string>& fields) {
  for (size_t j = 0; j < count; ++j)
    fields.push_back(shares.empty() ? std::string() : number_text(shares[j]));
}

// What a map of the new kinds says of itself, in its last column(s).
bool says_problem(const SweepMap& map) { return map.integer || map.curved; }
std::string problem_word(const SweepMap& map) { return map.integer ? "integer" : "linear"; }

// A curved map: a line per solved point, headed by its piece's ends.
std::vector<std::string> curved_header(const SweepMap& map) {
  std::vector<std::string> fields{"from", "to", "at", "cost"};
  for (const std::string& name : map.ingredient_names) fields.push_back(printable(name));
  fields.push_back("between_points");
  fields.push_back("problem");
  return fields;
}

std::vector<std::string> curved_line(const SweepMap& map, const SweepInterval& v,
                                     const SweepPoint* p) {
  std::vector<std::string> fields{number_text(v.from), number_text(v.to)};
  fields.push_back(p ? number_text(p->at) : std::string());
  fields.push_back(p ? number_text(p->cost) : std::string());
  add_shares(p ? p->share : std::vector<double>{}, map.ingredient_names.size(), fields);
  fields.push_back(p ? "curved" : "");
  fields.push_back(problem_word(map));
  return fields;
}

std::string curved_csv(const SweepMap& map, formats::LineEnd end) {
  std::string text = formats::csv_record(curved_header(map), end);
  for (const SweepInterval& v : map.intervals) {
    if (v.points.empty()) text += formats::csv_record(curved_line(map, v, nullptr), end);
    for (const SweepPoint& p : v.points) text += formats::csv_record(curved_line(map, v, &p), end);
  }
  return text;
}

std::vector<std::string> header(const SweepMap& map) {
  std::vector<std::string> fields{"from", "to", "cost_from", "cost_to"};
  for (const std::string& name : map.ingredient_names) fields.push_back(printable(name));
  if (map.kind == SweepKind::requirement)
    for (const std::string& name : map.ingredient_names)
      fields.push_back(printable(name) + " (to)");
  if (says_problem(map)) fields.push_back("problem");
  return fields;
}

std::vector<std::string> line(const SweepMap& map, const SweepInterval& v) {
  std::vector<std::string> fields{number_text(v.from), number_text(v.to)};
  fields.push_back(v.has_ration ? number_text(v.cost_from) : std::string());
  fields.push_back(v.has_ration ? number_text(v.cost_to) : std::string());
  add_shares(v.share_from, map.ingredient_names.size(), fields);
  if (map.kind == SweepKind::requirement)
    add_shares(v.share_to, map.ingredient_names.size(), fields);
  if (says_problem(map)) fields.push_back(problem_word(map));
  return fields;
}

}  // namespace

std::string sweep_csv(const SweepMap& map, formats::LineEnd end) {
  if (map.curved) return curved_csv(map, end);
  std::string text = formats::csv_record(header(map), end);
  for (const SweepInterval& v : map.intervals) text += formats::csv_record(line(map, v), end);
  return text;
}

}  // namespace mixmate::formulation

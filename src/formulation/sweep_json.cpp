// The map as JSON, numbers to ten significant digits.
#include <nlohmann/json.hpp>

#include "formats/json_text.hpp"
#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

using nlohmann::json;

// Call it only for an interval with a ration: without one share_from and share_to are empty, and
// indexing them by ingredient would read past their end.
json mix(const SweepMap& map, const SweepInterval& v) {
  json entries = json::array();
  for (size_t j = 0; j < map.ingredient_names.size(); ++j)
    entries.push_back({{"name", map.ingredient_names[j]},
                       {"share_from", rounded(v.share_from[j])},
                       {"share_to", rounded(v.share_to[j])}});
  return entries;
}

json point(const SweepMap& map, const SweepPoint& p) {
  json entries = json::array();
  for (size_t j = 0; j < map.ingredient_names.size(); ++j)
    entries.push_back({{"name", map.ingredient_names[j]}, {"share", rounded(p.share[j])}});
  // Each inner pair starts with a string, so the braces build a JSON object, not an array of
  // arrays.
  return {{"at", rounded(p.at)}, {"cost", rounded(p.cost)}, {"mix", entries}};
}

json interval(const SweepMap& map, const SweepInterval& v) {
  json entry = {{"from", rounded(v.from)}, {"to", rounded(v.to)}, {"ration", v.has_ration}};
  // Null keeps a stretch without a ration apart from a cost of 0; both arms are wrapped in json
  // because a double and nullptr share no type.
  entry["cost_from"] = v.has_ration ? json(rounded(v.cost_from)) : json(nullptr);
  entry["cost_to"] = v.has_ration ? json(rounded(v.cost_to)) : json(nullptr);
  entry["mix"] = v.has_ration ? mix(map, v) : json(nullptr);
  // The key is left out altogether on a map that is not curved, so readers must test for it.
  if (map.curved) {
    json points = json::array();
    for (const SweepPoint& p : v.points) points.push_back(point(map, p));
    entry["points"] = points;
  }
  return entry;
}

// What a map of the new kinds says of itself: the problem it is of, the cost between points.
void add_kind(const SweepMap& map, json& out) {
  // The three keys come together or not at all; a plain map's notes are not written.
  if (!map.integer && !map.curved) return;
  out["problem"] = map.integer ? "integer" : "linear";
  out["between_points"] = map.curved ? "curved" : "straight";
  out["notes"] = map.notes;
}

}  // namespace

std::string sweep_json(const SweepMap& map) {
  json out = {{"kind", map.kind == SweepKind::price ? "price" : "requirement"},
              {"subject", map.subject},
              {"unit", map.unit},
              {"cost_unit", "c/kg DM"},
              {"share_unit", "g/kg DM"},
              {"ingredients", map.ingredient_names}};
  // Relies on the intervals being in increasing order; the test also keeps front() off an empty
  // vector.
  out["from"] = map.intervals.empty() ? json(nullptr) : json(rounded(map.intervals.front().from));
  out["to"] = map.intervals.empty() ? json(nullptr) : json(rounded(map.intervals.back().to));
  json breakpoints = json::array();
  // Starts at 1 because the first interval's start is the map's end, not a change: intervals
  // 10-20, 20-35 and 35-50 give [20, 35], a single one gives [].
  for (size_t k = 1; k < map.intervals.size(); ++k)
    breakpoints.push_back(rounded(map.intervals[k].from));
  out["breakpoints"] = breakpoints;
  json intervals = json::array();
  for (const SweepInterval& v : map.intervals) intervals.push_back(interval(map, v));
  out["intervals"] = intervals;
  add_kind(map, out);
  return formats::json_text(out);
}

}  // namespace mixmate::formulation

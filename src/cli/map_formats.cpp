/*
 * Writes a finished PriceMap as text, one interval after another in the order they are stored.
 * Shares are matched to `names` by position alone, so `names` must list the ingredients in the
 * order of share_from and share_to. The CSV takes its share columns from the start of each
 * interval, while the JSON carries both ends.
 */
#include "cli/map_formats.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/csv.hpp"

namespace mixmate::cli {

namespace {

std::string cell(double value) {
  char text[32];
  // to_chars gives the shortest digits that read back as the same double, with a point in every
  // locale. It writes no terminator, so the string ends at `ptr`; 32 characters hold any double in
  // this form.
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

std::string map_csv(const PriceMap& map, const std::vector<std::string>& names) {
  std::vector<std::string> header{"from", "to", "cost_from", "cost_to"};
  header.insert(header.end(), names.begin(), names.end());
  std::string out = csv_record(header);
  for (const MapInterval& x : map.intervals) {
    std::vector<std::string> fields{cell(x.from), cell(x.to), cell(x.cost_from), cell(x.cost_to)};
    for (const double share : x.share_from) fields.push_back(cell(share));
    out += csv_record(fields);
  }
  return out;
}

std::string map_json(const PriceMap& map, const std::vector<std::string>& names,
                     const std::string& unit) {
  nlohmann::ordered_json out;
  out[map.price ? "price" : "requirement"] = map.swept;
  out["unit"] = unit;
  out["pivots"] = map.pivots;
  out["infeasible_beyond"] = map.infeasible_beyond;
  out["intervals"] = nlohmann::ordered_json::array();
  for (const MapInterval& x : map.intervals) {
    nlohmann::ordered_json mix = nlohmann::ordered_json::array();
    for (size_t j = 0; j < names.size(); ++j)
      mix.push_back(
          {{"name", names[j]}, {"share_from", x.share_from[j]}, {"share_to", x.share_to[j]}});
    out["intervals"].push_back({{"from", x.from},
                                {"to", x.to},
                                {"cost_from", x.cost_from},
                                {"cost_to", x.cost_to},
                                {"mix", mix}});
  }
  // The `replace` handler puts a replacement character for bytes that are not valid UTF-8; the
  // default would throw on such a name.
  return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace mixmate::cli

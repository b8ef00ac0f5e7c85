// The map as CSV (RFC 4180): a header line and one line per interval.
#include <string>

#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

// A field quoted when it holds a comma, a quote or a line end, its quotes doubled.
std::string field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string header(const SweepMap& map) {
  std::string line = "from,to,cost_from,cost_to";
  for (const std::string& name : map.ingredient_names)
    line.append(",").append(field(printable(name)));
  if (map.kind == SweepKind::requirement)
    for (const std::string& name : map.ingredient_names)
      line.append(",").append(field(printable(name) + " (to)"));
  return line + "\r\n";
}

void add_shares(const std::vector<double>& shares, size_t count, std::string& line) {
  for (size_t j = 0; j < count; ++j)
    line.append(",").append(shares.empty() ? std::string() : number_text(shares[j]));
}

std::string line(const SweepMap& map, const SweepInterval& v) {
  std::string text = number_text(v.from) + "," + number_text(v.to) + ",";
  if (v.has_ration)
    text += number_text(v.cost_from) + "," + number_text(v.cost_to);
  else
    text += ",";
  add_shares(v.share_from, map.ingredient_names.size(), text);
  if (map.kind == SweepKind::requirement) add_shares(v.share_to, map.ingredient_names.size(), text);
  return text + "\r\n";
}

}  // namespace

std::string sweep_csv(const SweepMap& map) {
  std::string text = header(map);
  for (const SweepInterval& v : map.intervals) text += line(map, v);
  return text;
}

}  // namespace mixmate::formulation

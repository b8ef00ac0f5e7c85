// Reading a farm file through toml++: the keys of each table checked, each value against its
// kind and range, names of pens and stocks unique, each fault with its line.
#include "formats/farm_file.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mixmate::formats {

namespace {

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

[[noreturn]] void refuse(const toml::node& node, const std::string& reason) {
  throw RationRefused(line_of(node), reason);
}

// Upper-cases byte by byte so that names compare case-blind. The cast to unsigned char is needed
// because std::toupper is undefined for negative values, and a TOML escape in an ASCII file can
// still put bytes above 127 in a name.
std::string folded(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Stops at the first key not in `valid` and gives that key's own line, so a misspelt optional key
// is refused instead of being passed over as absent.
void check_keys(const toml::table& table, const std::string& where,
                const std::vector<std::string>& valid) {
  for (auto&& [key, node] : table)
    if (std::find(valid.begin(), valid.end(), std::string(key.str())) == valid.end()) {
      std::string names;
      for (const std::string& name : valid) names += (names.empty() ? "" : ", ") + name;
      throw RationRefused(
          static_cast<int>(key.source().begin.line),
          "unknown key \"" + std::string(key.str()) + "\" in " + where + "; valid keys: " + names);
    }
}

double number_at(const toml::node& node, const std::string& what, double low, double high) {
  const std::optional<double> value = node.is_number() ? node.value<double>() : std::nullopt;
  // TOML allows inf and nan as floats. A nan compares false with both bounds, so the range test
  // alone would let it through.
  if (!value || !std::isfinite(*value)) refuse(node, what + " must be a finite number");
  if (*value < low || *value > high)
    refuse(node, what + " must be " + std::to_string(static_cast<long>(low)) + " to " +
                     std::to_string(static_cast<long>(high)));
  return *value;
}

// The range is checked before the cast, so the value fits an int. 7.0 passes as 7; 7.5 is refused.
int whole_at(const toml::node& node, const std::string& what, int low, int high) {
  const double value = number_at(node, what, low, high);
  if (value != std::floor(value)) refuse(node, what + " must be a whole number");
  return static_cast<int>(value);
}

std::string text_at(const toml::node& node, const std::string& what) {
  if (!node.is_string()) refuse(node, what + " must be a text in double quotes");
  std::string text = *node.value<std::string>();
  if (text.empty()) refuse(node, what + " must not be empty");
  return text;
}

// An absent key gives an empty text, while a key given as "" is refused in text_at, so read_pen
// can take empty to mean not given.
std::string optional_text(const toml::table& table, const char* key, const std::string& what) {
  const toml::node* node = table.get(key);
  return node == nullptr ? std::string() : text_at(*node, what + " " + key);
}

FarmPen read_pen(const toml::node& node, int number) {
  if (!node.is_table()) refuse(node, "each [[pen]] must be a table");
  const toml::table& t = *node.as_table();
  check_keys(t, "[[pen]]", {"name", "ration", "feeds", "requirements", "head"});
  FarmPen pen;
  pen.line = line_of(node);
  const toml::node* name = t.get("name");
  // The third pen, if it has no name, becomes "pen 3". read_farm_file compares this name like a
  // typed one, so it clashes with another pen called "PEN 3".
  pen.name = name ? text_at(*name, "pen name") : "pen " + std::to_string(number);
  const std::string what = "pen " + pen.name + ":";
  pen.ration = optional_text(t, "ration", what);
  pen.feeds = optional_text(t, "feeds", what);
  pen.needs = optional_text(t, "requirements", what);
  // The sides are equal when nothing is given (true, true) or when ration comes with feeds or
  // requirements (false, false). Feeds alone passes here and is caught by the next test.
  if (pen.ration.empty() == (pen.feeds.empty() && pen.needs.empty()))
    throw RationRefused(pen.line, what +
                                      " give ration = a ration file, or feeds = an .NGR with "
                                      "requirements = a .req");
  if (pen.ration.empty() && (pen.feeds.empty() || pen.needs.empty()))
    throw RationRefused(pen.line, what + " feeds and requirements go together");
  const toml::node* head = t.get("head");
  if (head == nullptr) throw RationRefused(pen.line, what + " no head");
  pen.head = whole_at(*head, what + " head", 1, kMostPenHead);
  return pen;
}

// Runs before the parser, so it counts the lines itself, from 1.
void check_ascii(std::string_view text) {
  int line = 1;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80)
      throw RationRefused(line, "a character beyond ASCII: a farm file is ASCII");
    line += c == '\n' ? 1 : 0;
  }
}

}  // namespace

FarmFile read_farm_file(std::string_view text) {
  check_ascii(text);
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& e) {
    throw RationRefused(static_cast<int>(e.source().begin.line), std::string(e.description()));
  }
  check_keys(root, "the farm file", {"days", "pen", "stock"});
  FarmFile farm;
  const toml::node* days = root.get("days");
  if (days == nullptr) throw RationRefused(0, "no days: the days the stock must last");
  farm.days = whole_at(*days, "days", 1, kMostFarmDays);
  const toml::node* pens = root.get("pen");
  // A single [pen] is a table, not an array, and is refused here at its own line.
  if (pens == nullptr || !pens->is_array() || pens->as_array()->empty())
    throw RationRefused(pens ? line_of(*pens) : 0, "no [[pen]]: name at least one pen");
  for (const toml::node& node : *pens->as_array()) {
    FarmPen pen = read_pen(node, static_cast<int>(farm.pens.size()) + 1);
    for (const FarmPen& other : farm.pens)
      if (folded(other.name) == folded(pen.name))
        throw RationRefused(pen.line, "two pens named " + pen.name);
    farm.pens.push_back(std::move(pen));
    // The pen is added first, so 200 pens pass and the 201st is refused at its own line.
    if (farm.pens.size() > static_cast<size_t>(kMostPens))
      refuse(node, "more than " + std::to_string(kMostPens) + " pens");
  }
  if (const toml::node* stock = root.get("stock")) {
    if (!stock->is_table()) refuse(*stock, "[stock] must be a table of FEED = tonnes");
    for (auto&& [key, node] : *stock->as_table()) {
      const std::string feed(key.str());
      // The parser already refuses a key repeated letter for letter, so this finds those that
      // differ in case, such as Barley and BARLEY.
      for (const FarmStock& other : farm.stock)
        if (folded(other.feed) == folded(feed)) refuse(node, "[stock] names " + feed + " twice");
      farm.stock.push_back({feed, number_at(node, "stock of " + feed, 0, 1e9), line_of(node)});
    }
  }
  return farm;
}

}  // namespace mixmate::formats

// Reading a ration file through toml++: every key checked against the keys its table
// takes, every value against its kind and range, each fault with its line.
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "formats/ration_file.hpp"
#include "formats/ration_file_keys.hpp"

namespace mixmate::formats {

namespace {

// Turns the text of a ration file into a RationFile, or throws RationRefused at the first fault
// found. The bytes are checked before toml++ parses them; read_ration_file then checks the
// top-level keys and gives each table to its own reader, which checks the keys before the values.
// The helpers ending in _at convert a node or refuse it with its line, so readers can use their
// results directly. Feeds have to be read before the names in groups and in the practical
// exceptions can be checked against them.
int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

template <typename Names>
std::string joined(const Names& names) {
  std::string out;
  for (const auto& name : names) out.append(out.empty() ? "" : ", ").append(name);
  return out;
}

[[noreturn]] void refuse(const toml::node& node, const std::string& reason) {
  throw RationRefused(line_of(node), reason);
}

// Keys must match exactly, case included, unlike feed names. An unknown key is refused rather than
// passed over, so a misspelt limit cannot silently drop out of the problem.
void check_keys(const toml::table& table, const std::string& where,
                std::span<const std::string_view> valid) {
  for (auto&& [key, node] : table) {
    bool known = false;
    for (const std::string_view name : valid) known = known || key.str() == name;
    if (!known)
      throw RationRefused(static_cast<int>(key.source().begin.line),
                          "unknown key \"" + std::string(key.str()) + "\" in " + where +
                              "; valid keys: " + joined(valid));
  }
}

const toml::table& table_at(const toml::node& node, const std::string& what) {
  if (!node.is_table()) refuse(node, what + " must be a table");
  return *node.as_table();
}

// Whole numbers and decimals are both taken. TOML also has inf and nan; nan has to stop here,
// because the range checks of the callers use < and >, which are false for nan and would let it
// through.
double number_at(const toml::node& node, const std::string& what) {
  const std::optional<double> value = node.is_number() ? node.value<double>() : std::nullopt;
  if (!value || !std::isfinite(*value)) refuse(node, what + " must be a finite number");
  return *value;
}

// The result is never empty, so an empty string in a field filled only from here means that its
// key was absent.
std::string text_at(const toml::node& node, const std::string& what) {
  if (!node.is_string()) refuse(node, what + " must be a text in double quotes");
  const std::string text = *node.value<std::string>();
  if (text.empty()) refuse(node, what + " must not be empty");
  return text;
}

std::vector<std::string> texts_at(const toml::node& node, const std::string& what) {
  if (!node.is_array()) refuse(node, what + " must be a list of names, e.g. [\"A\", \"B\"]");
  std::vector<std::string> out;
  for (const toml::node& item : *node.as_array()) out.push_back(text_at(item, what + " entry"));
  return out;
}

// An absent key gives no bound, which differs from a bound of 0: max = 0 is a real limit.
Bound bound_at(const toml::table& table, const char* key, const std::string& what) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return std::nullopt;
  return number_at(*node, what + " " + key);
}

// min and max of one item: at least one given, min not above max, and within [low, high].
void check_bounds(const toml::table& table, Bound min, Bound max, const std::string& what,
                  double low, double high) {
  // A bound has a value only if its key is in the table, so the lookup in the message can be
  // dereferenced; min and max must therefore come from this same table. Callers that need at least
  // one bound test for that before calling, while a feed may have neither.
  for (const char* key : {"min", "max"}) {
    const Bound value = std::string(key) == "min" ? min : max;
    if (value && (*value < low || *value > high))
      refuse(*table.get(key), what + " " + key + " " + number_text(*value) + " is outside " +
                                  number_text(low) + " to " + number_text(high));
  }
  // Equal bounds pass, so min = 200 with max = 200 fixes the amount.
  if (min && max && *min > *max)
    refuse(*table.get("min"),
           what + ": min " + number_text(*min) + " is above max " + number_text(*max));
}

const toml::table& item_table(const toml::node& node, const std::string& what) {
  return table_at(node, what);
}

// A missing key has no node to take a line from, so the caller passes the line of the table.
void need(const toml::table& table, const char* key, const std::string& what, int line) {
  if (table.get(key) == nullptr) throw RationRefused(line, what + " needs the key \"" + key + "\"");
}

}  // namespace

// ---- the file's parts -------------------------------------------------------------------

namespace {

RationFeed read_feed(const toml::key& key, const toml::node& node) {
  RationFeed feed;
  feed.name = std::string(key.str());
  feed.line = static_cast<int>(key.source().begin.line);
  const std::string what = "feed " + feed.name;
  const toml::table& t = table_at(node, what + " (write {} for a feed without limits)");
  check_keys(t, what, ration_keys::feed);
  feed.min = bound_at(t, "min", what);
  feed.max = bound_at(t, "max", what);
  feed.min_share = bound_at(t, "min_share", what);
  check_bounds(t, feed.min, feed.max, what, 0, 1000);
  if (feed.min_share && (*feed.min_share < 0 || *feed.min_share > 1000))
    refuse(*t.get("min_share"), what + " min_share must be 0 to 1000 g/kg DM");
  // A feed in the ration has to reach min_share, so min_share 80 with max 50 would leave no amount
  // it could enter at. A min_share above min is accepted.
  if (feed.min_share && feed.max && *feed.min_share > *feed.max)
    refuse(*t.get("min_share"), what + ": min_share " + number_text(*feed.min_share) +
                                    " is above max " + number_text(*feed.max));
  return feed;
}

// The feeds in the order the file gives them (a TOML table keeps its keys sorted).
void read_feeds(const toml::node& node, RationFile& file) {
  const toml::table& t = table_at(node, "[feeds]");
  // The pointers lead into the parsed tree, which must outlive this list; read_ration_file holds
  // it as root.
  std::vector<std::pair<const toml::key*, const toml::node*>> entries;
  for (auto&& [key, value] : t) entries.emplace_back(&key, &value);
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    const toml::source_position &p = a.first->source().begin, &q = b.first->source().begin;
    // The column decides between feeds on one line, so an inline table { B = {}, A = {} } gives B,
    // then A.
    return p.line != q.line ? p.line < q.line : p.column < q.column;
  });
  for (const auto& [key, value] : entries) {
    RationFeed feed = read_feed(*key, *value);
    // TOML itself refuses a repeated key, but "Hay" and "hay" are two keys to it. Compared
    // case-blind they are one feed, and the message names both lines.
    for (const RationFeed& other : file.feeds)
      if (folded(other.name) == folded(feed.name))
        throw RationRefused(feed.line, "feed " + feed.name + " is listed twice (also line " +
                                           std::to_string(other.line) + ")");
    file.feeds.push_back(std::move(feed));
  }
}

template <typename Item, typename Read>
void read_items(const toml::node& node, const std::string& what, std::vector<Item>& items,
                Read read) {
  // A plain [limit] table in place of [[limit]] is refused here, so the loop below meets only
  // tables.
  if (!node.is_array_of_tables())
    refuse(node, what + " must be written as [[" + what + "]] tables");
  for (const toml::node& item : *node.as_array()) items.push_back(read(item_table(item, what)));
}

NutrientLimit read_limit(const toml::table& t) {
  NutrientLimit limit;
  limit.line = line_of(t);
  check_keys(t, "[[limit]]", ration_keys::limit);
  need(t, "nutrient", "[[limit]]", limit.line);
  // Whether the feed table has this nutrient cannot be told from the ration file, so the name is
  // kept as written.
  limit.nutrient = text_at(*t.get("nutrient"), "[[limit]] nutrient");
  const std::string what = "limit on " + limit.nutrient;
  limit.min = bound_at(t, "min", what);
  limit.max = bound_at(t, "max", what);
  if (!limit.min && !limit.max) throw RationRefused(limit.line, what + " needs min, max or both");
  // The unit depends on the nutrient, so the range is wide and admits negative limits; shares and
  // ratios start at 0.
  check_bounds(t, limit.min, limit.max, what, -1e9, 1e9);
  return limit;
}

NutrientRatio read_ratio(const toml::table& t) {
  NutrientRatio ratio;
  ratio.line = line_of(t);
  check_keys(t, "[[ratio]]", ration_keys::ratio);
  need(t, "numerator", "[[ratio]]", ratio.line);
  need(t, "denominator", "[[ratio]]", ratio.line);
  ratio.numerator = text_at(*t.get("numerator"), "[[ratio]] numerator");
  ratio.denominator = text_at(*t.get("denominator"), "[[ratio]] denominator");
  const std::string what = "ratio " + ratio.numerator + ":" + ratio.denominator;
  // The comparison ignores case, so Ca to ca is refused as well.
  if (folded(ratio.numerator) == folded(ratio.denominator))
    refuse(*t.get("denominator"), what + " is a nutrient to itself");
  ratio.min = bound_at(t, "min", what);
  ratio.max = bound_at(t, "max", what);
  if (!ratio.min && !ratio.max) throw RationRefused(ratio.line, what + " needs min, max or both");
  check_bounds(t, ratio.min, ratio.max, what, 0, 1e9);
  return ratio;
}

FeedGroup read_group(const toml::table& t) {
  FeedGroup group;
  group.line = line_of(t);
  check_keys(t, "[[group]]", ration_keys::group);
  need(t, "name", "[[group]]", group.line);
  need(t, "feeds", "[[group]]", group.line);
  group.name = text_at(*t.get("name"), "[[group]] name");
  const std::string what = "group " + group.name;
  // The names are only collected here; read_ration_file checks them against the chosen feeds
  // afterwards.
  group.feeds = texts_at(*t.get("feeds"), what + " feeds");
  if (group.feeds.empty()) refuse(*t.get("feeds"), what + " names no feed");
  group.min = bound_at(t, "min", what);
  group.max = bound_at(t, "max", what);
  if (!group.min && !group.max) throw RationRefused(group.line, what + " needs min, max or both");
  check_bounds(t, group.min, group.max, what, 0, 1000);
  return group;
}

// A key that is absent leaves its field empty, so whoever uses the levels can tell "not given"
// from a value.
void read_practical(const toml::node& node, PracticalLevels& p) {
  const toml::table& t = table_at(node, "[practical]");
  p.line = line_of(t);
  check_keys(t, "[practical]", ration_keys::practical);
  if (const toml::node* n = t.get("min_share")) {
    p.min_share = number_at(*n, "min_share");
    p.min_share_line = line_of(*n);
    if (*p.min_share < 0 || *p.min_share > 1000) refuse(*n, "min_share must be 0 to 1000 g/kg DM");
  }
  if (const toml::node* n = t.get("except")) p.except = texts_at(*n, "except");
  if (const toml::node* n = t.get("max_feeds")) {
    // The integer test comes first, so 3.0 is refused. The value is held in 64 bits until its
    // range is known, so 4294967297 is refused instead of being narrowed to another number by the
    // cast.
    const std::optional<int64_t> k = n->is_integer() ? n->value<int64_t>() : std::nullopt;
    if (!k || *k < 1 || *k > 100000) refuse(*n, "max_feeds must be a whole number of 1 or more");
    p.max_feeds = static_cast<int>(*k);
    p.max_feeds_line = line_of(*n);
  }
  if (const toml::node* n = t.get("fill_max_fresh_kg")) {
    p.fill_max_fresh_kg = number_at(*n, "fill_max_fresh_kg");
    p.fill_line = line_of(*n);
    if (*p.fill_max_fresh_kg <= 0) refuse(*n, "fill_max_fresh_kg must be above 0");
  }
  if (const toml::node* n = t.get("node_limit")) {
    const std::optional<int64_t> k = n->is_integer() ? n->value<int64_t>() : std::nullopt;
    if (!k || *k < 1 || *k > 100000000)
      refuse(*n, "node_limit must be a whole number, 1 to 100000000");
    p.node_limit = static_cast<int>(*k);
  }
  if (const toml::node* n = t.get("time_limit")) {
    p.time_limit = number_at(*n, "time_limit");
    if (*p.time_limit <= 0 || *p.time_limit > 86400)
      refuse(*n, "time_limit must be above 0 and at most 86400 seconds");
  }
}

}  // namespace

// ---- requirements ------------------------------------------------------------------------

namespace {

AnimalAnswers read_animal(const toml::node& node) {
  const toml::table& t = table_at(node, "[animal]");
  check_keys(t, "[animal]", ration_keys::animal);
  AnimalAnswers a;
  a.line = line_of(t);
  // Both helpers leave the field untouched when the key is absent, and refuse a value of the wrong
  // kind when it is present.
  const auto word = [&t](const char* key, std::string& into) {
    if (const toml::node* n = t.get(key)) into = text_at(*n, std::string("[animal] ") + key);
  };
  const auto number = [&t](const char* key, Bound& into) {
    if (const toml::node* n = t.get(key)) into = number_at(*n, std::string("[animal] ") + key);
  };
  word("breed", a.breed);
  word("roughage", a.roughage);
  word("sex", a.sex);
  word("parity", a.parity);
  number("weight", a.weight);
  number("gain", a.gain);
  number("pregnant", a.pregnant);
  number("milk", a.milk);
  number("milk_fat", a.milk_fat);
  number("fat_max", a.fat_max);
  number("fibre_min", a.fibre_min);
  // These five answers are required of any animal. The test follows the reading, so a value of the
  // wrong kind is reported before a missing key.
  for (const char* key : {"breed", "roughage", "sex", "weight", "gain"})
    need(t, key, "[animal]", a.line);
  return a;
}

TypedRequirements read_typed(const toml::table& t) {
  // The labels themselves are the keys, so they must be written as matrix_nutrients spells them:
  // "Fat", not "fat", and "Fibr". The views point into its static list and stay valid.
  std::vector<std::string_view> valid(matrix_nutrients().begin(), matrix_nutrients().end());
  valid.push_back("intake");
  valid.push_back("description");
  check_keys(t, "[requirements]", valid);
  TypedRequirements typed;
  typed.line = line_of(t);
  // Walking the labels instead of the table fixes the order of the values: a file that gives CP
  // before ME still yields ME, then CP. Nutrients not given are left out, not set to 0.
  for (const std::string& label : matrix_nutrients())
    if (const toml::node* n = t.get(label))
      typed.values.emplace_back(label, number_at(*n, "requirement " + label));
  need(t, "intake", "[requirements]", typed.line);
  typed.intake = number_at(*t.get("intake"), "intake");
  if (typed.intake <= 0) refuse(*t.get("intake"), "intake must be above 0 kg DM per head per day");
  if (const toml::node* n = t.get("description")) {
    typed.description = texts_at(*n, "description");
    if (typed.description.size() > 4) refuse(*n, "description holds at most four lines");
  }
  return typed;
}

void read_requirements(const toml::table& root, RationFile& file) {
  const toml::node* named = root.get("requirements");
  const toml::node* animal = root.get("animal");
  // The conflict is tested first, since either branch below would otherwise quietly ignore the
  // other source.
  if (named != nullptr && animal != nullptr)
    refuse(*animal, "give the requirements once: requirements or [animal], not both");
  if (animal != nullptr) {
    file.requirements = read_animal(*animal);
  } else if (named == nullptr) {
    throw RationRefused(0,
                        "no requirements: give requirements = \"FILE.req\", a [requirements] "
                        "table or an [animal] table");
  } else if (named->is_table()) {
    file.requirements = read_typed(*named->as_table());
  } else {
    // Whatever is not a table must be a file name; text_at refuses a number or a list.
    file.requirements = RequirementFileName{text_at(*named, "requirements"), line_of(*named)};
  }
}

void check_feed_names(const RationFile& file, const std::vector<std::string>& names, int line,
                      const std::string& what) {
  for (const std::string& name : names) {
    bool chosen = false;
    // Names match case-blind, so a group may write "hay" for the feed Hay. The group's own
    // spelling is not changed, so later lookups have to fold the names too.
    for (const RationFeed& feed : file.feeds) chosen = chosen || folded(feed.name) == folded(name);
    if (!chosen) {
      std::vector<std::string> choices;
      for (const RationFeed& feed : file.feeds) choices.push_back(feed.name);
      throw RationRefused(line, what + " names " + name +
                                    ", which is not in [feeds]; the feeds: " + joined(choices));
    }
  }
}

// Where a quoted text starting at `at` ends (just past its closing quote), or npos when it is
// not closed (the parser then says so). Basic
// texts ("...", """...""") take backslash escapes, literal ones ('...', '''...''') none.
size_t text_end(std::string_view text, size_t at) {
  const char quote = text[at];
  // An empty text has two quotes, not three, so it counts as single-line: opened at 5, its closing
  // quote is found at 6 and the result is 7.
  const bool multi_line = text.substr(at, 3) == std::string(3, quote);
  const std::string close(multi_line ? 3 : 1, quote);
  for (size_t k = at + close.size(); k < text.size(); ++k) {
    // The character after a backslash is stepped over, so an escaped quote does not close the
    // text.
    if (quote == '"' && text[k] == '\\') {
      ++k;
    } else if (text.substr(k, close.size()) == close) {
      return k + close.size();
    } else if (!multi_line && text[k] == '\n') {
      // A single-line text cannot run past its line, so a newline before the closing quote means
      // that it is not closed.
      break;
    }
  }
  return std::string_view::npos;
}

// A ration file is ASCII outside its comments, as every name and text the system keeps is;
// toml++ mishandles some bytes beyond ASCII elsewhere, so none reaches it there. Quoted
// texts are skipped whole, so a "#" in one starts no comment.
void check_ascii_outside_comments(std::string_view text) {
  int line = 1;
  const auto refuse_beyond_ascii = [&line](char c) {
    if (static_cast<unsigned char>(c) >= 0x80)
      throw RationRefused(line,
                          "a character beyond ASCII: names and texts in a ration file are "
                          "ASCII (comments may hold any)");
  };
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '#') {
      // Stops one short of the newline, so that the loop's own step lands on it and the line is
      // counted below. A comment that ends the file without a newline ends the loop.
      k = std::min(text.find('\n', k), text.size()) - 1;
      continue;
    }
    refuse_beyond_ascii(text[k]);
    if (text[k] == '\n') ++line;
    if (text[k] != '"' && text[k] != '\'') continue;
    size_t end = text_end(text, k);
    if (end == std::string_view::npos) end = text.size();  // unclosed: the rest is in it
    // The outer loop jumps over the text, so its bytes are checked and its newlines counted here;
    // otherwise the lines reported after a multi-line text would be too low.
    for (size_t j = k; j < end; ++j) {
      refuse_beyond_ascii(text[j]);
      line += text[j] == '\n' ? 1 : 0;
    }
    // The loop's step then goes to the character just past the closing quote.
    k = end - 1;
  }
}

toml::table parsed(std::string_view text) {
  // This has to come before the parse, because its purpose is to keep such bytes from the parser.
  check_ascii_outside_comments(text);
  try {
    return toml::parse(text);
  } catch (const toml::parse_error& e) {
    // Syntax faults are rethrown as RationRefused, so they reach the caller in the same form as
    // faults in keys and values.
    throw RationRefused(static_cast<int>(e.source().begin.line), std::string(e.description()));
  }
}

}  // namespace

RationFile read_ration_file(std::string_view text) {
  const toml::table root = parsed(text);
  check_keys(root, "the ration file", ration_keys::top);
  RationFile file;
  if (const toml::node* n = root.get("table")) {
    file.table = text_at(*n, "table");
    file.table_line = line_of(*n);
  }
  // The requirements are read before the feeds, so when both are at fault the requirements are
  // reported.
  read_requirements(root, file);
  const toml::node* feeds = root.get("feeds");
  if (feeds == nullptr) throw RationRefused(0, "no [feeds] table: name the feeds to choose from");
  read_feeds(*feeds, file);
  if (file.feeds.empty()) refuse(*feeds, "[feeds] names no feed");
  if (const toml::node* n = root.get("limit")) read_items(*n, "limit", file.limits, read_limit);
  if (const toml::node* n = root.get("ratio")) read_items(*n, "ratio", file.ratios, read_ratio);
  if (const toml::node* n = root.get("group")) read_items(*n, "group", file.groups, read_group);
  if (const toml::node* n = root.get("practical")) read_practical(*n, file.practical);
  // Needs the complete feed list. The parsed tree is looked up by key, so a [[group]] may stand
  // above [feeds] in the file.
  for (const FeedGroup& group : file.groups)
    check_feed_names(file, group.feeds, group.line, "group " + group.name);
  // Without a [practical] table the list is empty and this call checks nothing.
  check_feed_names(file, file.practical.except, file.practical.line, "[practical] except");
  return file;
}

}  // namespace mixmate::formats

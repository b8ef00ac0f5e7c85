// Writing a ration file: the values it holds, and for each kind of limit it does not hold a
// commented example in its place, so a person sees where to add one.
#include <cctype>
#include <cstdio>

#include "formats/ration_file.hpp"
#include "formats/ration_file_keys.hpp"

namespace mixmate::formats {

namespace {

// Builds the TOML text of a ration file by joining pieces, each made by a helper that returns its
// own part and shares no state with the others. ration_file_text puts them in order: top-level
// keys, the requirements, the feeds, then limits, ratios, groups and practical levels. The order
// matters, because in TOML a key belongs to the last table header above it. Strings pass through
// an escaping step, and absent bounds leave no line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable.
      out += c;
    }
  }
  return out + "\"";
}

// A bare key where TOML allows one, a quoted key otherwise.
std::string key_text(std::string_view name) {
  // An empty name can't stand bare and comes out as a pair of quotes.
  bool bare = !name.empty();
  for (const char c : name)
    bare = bare && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
  return bare ? std::string(name) : quoted(name);
}

// The separator goes before every name but the first, and no names give "[]".
std::string list_text(const std::vector<std::string>& names) {
  std::string out = "[";
  for (size_t k = 0; k < names.size(); ++k) out += (k ? ", " : "") + quoted(names[k]);
  return out + "]";
}

// The test is for presence, not for size, so a bound of 0 is still written.
void add_bound(std::string& out, const char* key, const Bound& value) {
  if (value) out += std::string(key) + " = " + number_text(*value) + "\n";
}

// The first bound present opens with a space and later ones with a comma: min 50 and max 200 give
// "{ min = 50, max = 200 }", and max alone gives "{ max = 200 }".
std::string inline_bounds(const RationFeed& feed) {
  std::string inside;
  const auto add = [&inside](const char* key, const Bound& value) {
    if (value)
      inside += (inside.empty() ? " " : ", ") + std::string(key) + " = " + number_text(*value);
  };
  add("min", feed.min);
  add("max", feed.max);
  add("min_share", feed.min_share);
  return inside.empty() ? "{}" : "{" + inside + " }";
}

// One of the two is filled and the other left empty, so the caller can write both without asking
// which kind of source it has.
struct RequirementsText {
  std::string line;   // a top-level key, before every table
  std::string table;  // or a table of its own
};

RequirementsText requirements_text(const RequirementSource& source) {
  if (const auto* named = std::get_if<RequirementFileName>(&source))
    return {"requirements = " + quoted(named->name) + "   # a .req file, as gauge writes it\n", ""};
  if (const auto* typed = std::get_if<TypedRequirements>(&source)) {
    std::string t =
        "[requirements]                   # per kg DM: Fat at most, the rest at least\n";
    // Labels go in without quoting, so each has to be a valid bare key.
    for (const auto& [label, value] : typed->values) t += label + " = " + number_text(value) + "\n";
    t += "intake = " + number_text(typed->intake) + "   # kg DM per head per day\n";
    if (!typed->description.empty()) t += "description = " + list_text(typed->description) + "\n";
    return {"", t + "\n"};
  }
  // With the two other kinds ruled out above, this get throws if the source holds anything but
  // animal answers.
  const auto& a = std::get<AnimalAnswers>(source);
  std::string t = "[animal]                         # the answers of mixmate requirements\n";
  // An unanswered question is an empty string and gets no line.
  const auto word = [&t](const char* key, const std::string& value) {
    if (!value.empty()) t += std::string(key) + " = " + quoted(value) + "\n";
  };
  word("breed", a.breed);
  word("roughage", a.roughage);
  word("sex", a.sex);
  add_bound(t, "weight", a.weight);
  add_bound(t, "gain", a.gain);
  add_bound(t, "pregnant", a.pregnant);
  word("parity", a.parity);
  add_bound(t, "milk", a.milk);
  add_bound(t, "milk_fat", a.milk_fat);
  add_bound(t, "fat_max", a.fat_max);
  add_bound(t, "fibre_min", a.fibre_min);
  return {"", t + "\n"};
}

// The example is all comment lines, so a parser sees no limit. Once one limit exists the example
// is dropped and each limit gets its own [[limit]] header, which TOML collects into a list in this
// order.
std::string limits_text(const RationFile& file) {
  if (file.limits.empty())
    return "# [[limit]]                      # any nutrient of the table, per kg of ration DM\n"
           "# nutrient = \"CP\"\n# min = 150\n# max = 180\n\n";
  std::string out;
  for (const NutrientLimit& limit : file.limits) {
    out += "[[limit]]\nnutrient = " + quoted(limit.nutrient) + "\n";
    add_bound(out, "min", limit.min);
    add_bound(out, "max", limit.max);
    out += "\n";
  }
  return out;
}

std::string ratios_text(const RationFile& file) {
  if (file.ratios.empty())
    return "# [[ratio]]                      # numerator : denominator between min and max\n"
           "# numerator = \"Ca\"\n# denominator = \"Phos\"\n# min = 1.5\n# max = 2.5\n\n";
  std::string out;
  for (const NutrientRatio& ratio : file.ratios) {
    out += "[[ratio]]\nnumerator = " + quoted(ratio.numerator) +
           "\ndenominator = " + quoted(ratio.denominator) + "\n";
    add_bound(out, "min", ratio.min);
    add_bound(out, "max", ratio.max);
    out += "\n";
  }
  return out;
}

// A group's feeds are written as quoted strings, while the same names under [feeds] are keys and
// may stand bare.
std::string groups_text(const RationFile& file) {
  if (file.groups.empty())
    return "# [[group]]                      # g/kg of the ration DM from these feeds together\n"
           "# name = \"forage\"\n# feeds = [\"MAIZESIL\", \"VELDHAY\"]\n# min = 400\n\n";
  std::string out;
  for (const FeedGroup& group : file.groups) {
    out += "[[group]]\nname = " + quoted(group.name) + "\nfeeds = " + list_text(group.feeds) + "\n";
    add_bound(out, "min", group.min);
    add_bound(out, "max", group.max);
    out += "\n";
  }
  return out;
}

std::string practical_text(const PracticalLevels& p) {
  // This has to name every field written below. One left out here would be lost whenever it is the
  // only one set, since the example would be returned instead.
  const bool any = p.min_share || !p.except.empty() || p.max_feeds || p.fill_max_fresh_kg ||
                   p.node_limit || p.time_limit;
  if (!any)
    return "# [practical]\n"
           "# min_share = 10                 # a feed in the ration is there at 10 g/kg DM or "
           "more,\n"
           "# except = [\"LIMESTON\"]          # except these\n"
           "# max_feeds = 5                  # at most this many feeds\n"
           "# fill_max_fresh_kg = 40         # fresh weight eaten per head per day at most\n"
           "# node_limit = 100000            # the search for the levels stops after so many\n"
           "# time_limit = 10                # nodes or seconds, with its best ration\n";
  std::string out = "[practical]\n";
  add_bound(out, "min_share", p.min_share);
  if (!p.except.empty()) out += "except = " + list_text(p.except) + "\n";
  if (p.max_feeds) out += "max_feeds = " + std::to_string(*p.max_feeds) + "\n";
  add_bound(out, "fill_max_fresh_kg", p.fill_max_fresh_kg);
  if (p.node_limit) out += "node_limit = " + std::to_string(*p.node_limit) + "\n";
  add_bound(out, "time_limit", p.time_limit);
  return out;
}

}  // namespace

std::string ration_file_text(const RationFile& file) {
  // Made first because its two parts land in different places: the line beside the table key, the
  // table after it.
  const RequirementsText requirements = requirements_text(file.requirements);
  std::string out =
      "# A ration for mixmate formulate. Shares and limits are per kg of ration dry matter.\n\n"
      "table = " +
      quoted(file.table) + "   # the feed table: MATRIX or a CSV feed table\n" + requirements.line +
      "\n" + requirements.table +
      "[feeds]                          # each feed may have a min and a max share, g/kg DM\n";
  // A feed without bounds is still written, as "NAME = {}", because the key itself puts it in the
  // ration's list.
  for (const RationFeed& feed : file.feeds)
    out += key_text(feed.name) + " = " + inline_bounds(feed) + "\n";
  out += "\n";
  return out + limits_text(file) + ratios_text(file) + groups_text(file) +
         practical_text(file.practical);
}

}  // namespace mixmate::formats

// The comparison of two saved rations as text (80 columns, what changed by section), as
// JSON and as CSV (one row per figure, the costs first).
#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/ration_comparison.hpp"
#include "core/number_forms.hpp"
#include "formats/json_text.hpp"

namespace mixmate::cli {

namespace {

using Json = nlohmann::ordered_json;

// Headings for the text view only; JSON and CSV take the words of section_word. There is no
// default case, so a compiler that warns about switches can point out an enumerator added without
// a heading.
const char* section_heading(ComparedSection section) {
  switch (section) {
    case ComparedSection::cost:
      return "COST";
    case ComparedSection::prices:
      return "PRICES ($/t fresh)";
    case ComparedSection::analyses:
      return "ANALYSES (per kg DM)";
    case ComparedSection::limits:
      return "REQUIREMENTS AND LIMITS";
    case ComparedSection::shares:
      return "SHARES (g/kg DM)";
  }
  return "";
}

// A missing figure is a dash in the last of 12 columns, so that it lines up under the figures
// formatted to width 12.
std::string value(const std::optional<double>& v, int decimals) {
  return v ? fixed_form(*v, decimals, 12) : std::string(11, ' ') + "-";
}

// "+0.42" or "-1.20", right-aligned in `width` (0: as it is).
std::string signed_form(double value, int decimals, size_t width) {
  // Formatted without its sign, so that the sign can be chosen from the rounded digits: -0.004 at
  // 2 decimals leaves only zeros and becomes "+0.00", not "-0.00".
  const std::string digits = fixed_form(std::abs(value), decimals, 0);
  std::string text(value < 0 && digits.find_first_not_of("0.") != std::string::npos ? "-" : "+");
  text += digits;
  // Text that fills or exceeds the width is returned whole; this also keeps the subtraction below
  // from wrapping round.
  if (width <= text.size()) return text;
  std::string out(width - text.size(), ' ');
  out += text;
  return out;
}

// The first `width` characters of `text`, right-aligned in `width`.
std::string right(const std::string& text, size_t width) {
  // One column is held back, so in a width of 12 at most 11 characters of a name are kept and a
  // blank always parts two neighbouring names. The width must be at least 1.
  const std::string cut = text.substr(0, width - 1);
  std::string out(width - cut.size(), ' ');
  out += cut;
  return out;
}

// Exactly `width` bytes: a longer label is cut, a shorter one filled with blanks on the right.
std::string padded(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  text.resize(width, ' ');
  return text;
}

// Two blanks, a 28-column label and 12 columns for each figure, 66 in all with the change. No line
// end is added, since comparison_text may still append the effect.
std::string line(const ComparedFigure& c) {
  std::string out = "  " + padded(c.label, 28) + value(c.a, c.decimals) + value(c.b, c.decimals);
  if (c.change) out += signed_form(*c.change, c.decimals, 12);
  return out;
}

std::string names_line(const std::string& record, const std::vector<std::string>& names) {
  if (names.empty()) return "";
  std::string out = "Feeds only in " + record + ":";
  for (const std::string& name : names) out += " " + name;
  return out + "\n";
}

// Both branches are made Json explicitly, because the conditional operator needs one common type.
Json or_null(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

Json figure_json(const ComparedFigure& c) {
  return {{"a", or_null(c.a)}, {"b", or_null(c.b)}, {"change", or_null(c.change)}};
}

// A missing figure is an empty cell, distinct from a 0.
std::string cell(const std::optional<double>& value) {
  return value ? shortest_form(*value) : std::string();
}

// The order must stay that of the header record in comparison_csv.
std::vector<std::string> figure_cells(const ComparedFigure& c) {
  return {section_word(c.section), c.label, cell(c.a), cell(c.b), cell(c.change), cell(c.effect),
          c.marked ? "yes" : "no"};
}

}  // namespace

const char* section_word(ComparedSection section) {
  switch (section) {
    case ComparedSection::cost:
      return "cost";
    case ComparedSection::prices:
      return "prices";
    case ComparedSection::analyses:
      return "analyses";
    case ComparedSection::limits:
      return "limits";
    case ComparedSection::shares:
      return "shares";
  }
  return "";
}

std::string comparison_text(const RationComparison& c) {
  std::string out = "COMPARED " + c.a_name + " (saved " + c.a_saved + ")\n    WITH " + c.b_name +
                    " (saved " + c.b_saved + ")\n";
  out += "\n";
  // The blanks cover the indent and label of line(), 2 + 28 columns, so the names stand over their
  // figures.
  out += std::string(30, ' ');
  out += right(c.a_name, 12);
  out += right(c.b_name, 12);
  out += "      change\n";
  out += "COST\n" + line(c.cost_per_kg_dm) + "\n" + line(c.cost_per_head_per_day) + "\n";
  for (size_t k = 0; k < c.changes.size(); ++k) {
    const ComparedFigure& change = c.changes[k];
    // A heading is written whenever the section differs from the previous entry's: prices, prices,
    // limits gives two headings. The changes must therefore come grouped by section, or a heading
    // would repeat.
    if (k == 0 || c.changes[k - 1].section != change.section)
      out += std::string(section_heading(change.section)) + "\n";
    out += line(change);
    // The effect is dereferenced unchecked, so a marked figure must carry one.
    if (change.marked) out += "  * " + signed_form(*change.effect, 2, 0);
    out += "\n";
  }
  if (c.changes.empty()) out += "No price, analysis, requirement or share changed.\n";
  out += names_line(c.a_name, c.only_in_a) + names_line(c.b_name, c.only_in_b);
  if (c.any_marked())
    out += "* moved the cost most: the estimated effect in c/kg DM, from " + c.a_name +
           "'s shares\n  and shadow costs\n";
  return out;
}

std::string comparison_text(const formats::SavedRation& a, const formats::SavedRation& b) {
  return comparison_text(compare_rations(a, b));
}

std::string comparison_json(const RationComparison& c) {
  Json out;
  out["a"] = {{"name", c.a_name}, {"saved", c.a_saved}};
  out["b"] = {{"name", c.b_name}, {"saved", c.b_saved}};
  out["cost_per_kg_dm"] = figure_json(c.cost_per_kg_dm);
  out["cost_per_head_per_day"] = figure_json(c.cost_per_head_per_day);
  Json changes = Json::array();
  for (const ComparedFigure& change : c.changes) {
    Json entry = {{"section", section_word(change.section)}, {"label", change.label}};
    // Merges a, b and change into the entry; the ordered Json keeps them after section and label.
    entry.update(figure_json(change));
    entry["effect_c_per_kg_dm"] = or_null(change.effect);
    entry["moved_cost_most"] = change.marked;
    changes.push_back(entry);
  }
  out["changes"] = changes;
  out["feeds_only_in_a"] = c.only_in_a;
  out["feeds_only_in_b"] = c.only_in_b;
  return formats::json_text(out);
}

std::string comparison_csv(const RationComparison& c, formats::LineEnd end) {
  std::string out = formats::csv_record(
      {"section", "label", "a", "b", "change", "effect_c_per_kg_dm", "moved_cost_most"}, end);
  // Both costs are written even when they did not change, so the table has at least these two rows
  // below its header.
  out += formats::csv_record(figure_cells(c.cost_per_kg_dm), end);
  out += formats::csv_record(figure_cells(c.cost_per_head_per_day), end);
  for (const ComparedFigure& change : c.changes)
    out += formats::csv_record(figure_cells(change), end);
  return out;
}

}  // namespace mixmate::cli

// One table of ceilings serves feeds and requirements alike: a ration is a mix of feeds, so
// no requirement per kg DM can be met above the most any feed holds.
#include "formats/plausible_values.hpp"

#include <cmath>

#include "core/number_forms.hpp"

namespace mixmate::formats {

namespace {

// Holds component values against fixed ceilings and words each excess as one line of text; it
// refuses nothing. Databases, chosen sets, chosen files and feed tables all go through
// implausible_values, which takes an array indexed by component number, while requirements are
// compared with the ceilings directly. An imported table gets further checks on its protein split,
// its extra columns and its DM. warning_line then squeezes a list of warnings into one screen row.
constexpr float kDryMatterLooksLikePercent = 100;  // g/kg fresh
constexpr float kProteinSplitTolerance = 0.10f;    // RDP + UDP against CP

std::string unit_of(int c) {
  return c == component::me ? "MJ/kg DM" : c == component::dm ? "g/kg" : "g/kg DM";
}

std::string past_ceiling(std::string_view subject, int c, float value) {
  return std::string(subject) + " " + std::string(component_label(c)) + " " + number_digits(value) +
         " " + unit_of(c) + ", but no feed has over " + number_digits(plausible_ceiling(c));
}

// A row counts as unused while it has its slot's placeholder name and DM 0. A feed that was named
// but given no DM is therefore used, and draws the DM warning.
bool is_used(const TableFeed& feed) {
  return feed.name != placeholder_name(feed.slot) || feed.value[component::dm] != 0;
}

void protein_split(const TableFeed& feed, std::vector<std::string>& out) {
  const float cp = feed.value[component::cp];
  const float split = feed.value[component::rdp] + feed.value[component::udp];
  if (cp == 0 && split == 0) return;
  // The tolerance is a share of CP: at CP 200 a split of 185 passes and 170 is reported. At CP 0
  // there is no tolerance, so a split without CP is reported too.
  if (std::fabs(split - cp) <= kProteinSplitTolerance * cp) return;
  out.push_back(feed.name + ": RDP + UDP " + number_digits(split) + " differs from CP " +
                number_digits(cp) + " by more than 10 %");
}

void extra_values(const FeedTable& table, const TableFeed& feed, std::vector<std::string>& out) {
  for (size_t e = 0; e < table.extra_columns.size() && e < feed.extra.size(); ++e) {
    const ExtraColumn& column = table.extra_columns[e];
    // The unit's text picks the ceiling, and 0 stands for a unit that has none, so such a column
    // is left unchecked.
    const float ceiling = column.unit == "g/kg DM" ? 1000 : column.unit.starts_with('%') ? 100 : 0;
    if (ceiling != 0 && feed.extra[e] > ceiling)
      out.push_back(feed.name + ": " + column.name + " " + number_digits(feed.extra[e]) + " " +
                    column.unit + ", but no feed has over " + number_digits(ceiling));
  }
}

void dry_matter(const FeedTable& table, std::vector<std::string>& out) {
  size_t used = 0, low = 0;
  for (const TableFeed& feed : table.feeds) {
    if (!is_used(feed)) continue;
    ++used;
    if (feed.value[component::dm] < kDryMatterLooksLikePercent) ++low;
  }
  // When all used feeds are low, one warning about the unit replaces a line per feed. A single
  // used feed shows no pattern, so it gets its own line below.
  if (used > 1 && low == used) {
    out.push_back("every feed's DM is under 100 g/kg: it looks like percentages (88 % is 880)");
    return;
  }
  for (const TableFeed& feed : table.feeds)
    if (is_used(feed) && feed.value[component::dm] < kDryMatterLooksLikePercent)
      out.push_back(feed.name + ": DM " + number_digits(feed.value[component::dm]) +
                    " g/kg is under 100; a percentage? (88 % is 880)");
}

}  // namespace

float plausible_ceiling(int component) {
  switch (component) {
    case component::fw_cost:
    case component::dm:
      return 0;
    case component::me:
      return 50;
    case component::cp:
    case component::rdp:
      return 3000;
    default:
      return 1000;
  }
}

std::vector<std::string> implausible_values(std::string_view name,
                                            const std::array<float, kComponentCount + 1>& value) {
  std::vector<std::string> out;
  // Starts at ME because price and DM have ceiling 0, which this comparison would take for a real
  // limit. A value equal to its ceiling passes.
  for (int c = component::me; c <= kComponentCount; ++c)
    if (value[static_cast<size_t>(c)] > plausible_ceiling(c))
      out.push_back(past_ceiling(std::string(name) + ":", c, value[static_cast<size_t>(c)]));
  return out;
}

std::vector<std::string> database_warnings(const IngredientDatabase& db) {
  std::vector<std::string> out;
  for (int k = 1; k <= kSlotCount; ++k) {
    if (db.is_free(k)) continue;
    for (std::string& w : implausible_values(db.name(k), db.slot[static_cast<size_t>(k)].value))
      out.push_back(std::move(w));
  }
  return out;
}

std::vector<std::string> chosen_set_warnings(const ChosenSet& chosen) {
  std::vector<std::string> out;
  for (int i = 1; i <= chosen.ingredient_count; ++i)
    for (std::string& w : implausible_values(chosen.at(i).name, chosen.at(i).value))
      out.push_back(std::move(w));
  return out;
}

std::vector<std::string> chosen_file_warnings(const ChosenFile& file) {
  std::vector<std::string> out;
  for (int i = 1; i <= file.ingredient_count; ++i) {
    const ChosenRecord& record = file.at(i);
    // The record keeps fat apart from the nutrients, so both are moved to their component numbers.
    // Price and DM stay 0, and implausible_values does not look at them.
    std::array<float, kComponentCount + 1> value{};
    value[component::fat] = record.fat;
    for (int g = 0; g < kNutrientGroups; ++g)
      value[static_cast<size_t>(component::me + g)] = record.nutrient[static_cast<size_t>(g)];
    for (std::string& w : implausible_values(record.name, value)) out.push_back(std::move(w));
  }
  return out;
}

std::vector<std::string> requirement_warnings(const RequirementFile& file) {
  std::vector<std::string> out;
  for (int g = 0; g < kNutrientGroups; ++g) {
    const int c = component::me + g;
    const float x = file.requirement[static_cast<size_t>(g)];
    if (x > plausible_ceiling(c)) out.push_back(past_ceiling("requirement", c, x));
  }
  return out;
}

std::vector<std::string> table_warnings(const FeedTable& table) {
  std::vector<std::string> out;
  for (const TableFeed& feed : table.feeds) {
    if (!is_used(feed)) continue;
    for (std::string& w : implausible_values(feed.name, feed.value)) out.push_back(std::move(w));
    protein_split(feed, out);
    extra_values(table, feed, out);
  }
  // Runs after the loop because it judges the table as a whole.
  dry_matter(table, out);
  return out;
}

std::string warning_line(const std::vector<std::string>& warnings, size_t width) {
  if (warnings.empty()) return {};
  const std::string more =
      warnings.size() > 1 ? " (and " + std::to_string(warnings.size() - 1) + " more)" : "";
  std::string first = warnings.front();
  // With width 40 and three warnings the suffix takes 13 characters, so the first warning is cut
  // to 24 and "..." fills the row. The subtraction is unsigned, so width must be at least the
  // suffix plus 3.
  if (first.size() + more.size() > width) first = first.substr(0, width - more.size() - 3) + "...";
  return first + more;
}

}  // namespace mixmate::formats

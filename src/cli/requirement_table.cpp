/*
 * Lays a requirement set out for reading, as fixed-column text or as JSON. Both forms go through
 * the items by index and work out the whole-diet figure on the spot, as the amount per kg times
 * the set's dry matter intake. The text form places everything by counting columns and line ends,
 * so a change to one row's line ends shifts all that follows.
 */
#include "cli/requirement_table.hpp"

#include <nlohmann/json.hpp>

#include "cli/json_number.hpp"
#include "core/number_forms.hpp"
#include "formats/json_text.hpp"

namespace mixmate::cli {

namespace {

using namespace requirements;

constexpr size_t kLabelColumn = 10;  // the report's columns, counted from 1
constexpr size_t kNumberColumn = 40;
constexpr size_t kHeadingColumn = 35;

std::string at_column(size_t column, const std::string& text) {
  return std::string(column - 1, ' ') + text;
}

std::string item_row(const RequirementSet& set, size_t item) {
  std::string row = at_column(kLabelColumn, std::string(kItemLabels[item]));
  // Fills the row to 39 characters so that the figures start at column 40. The max keeps resize
  // from cutting a label that already reaches further. A label of 12 characters gives 9 + 12 = 21,
  // then 18 spaces.
  row.resize(std::max(row.size(), kNumberColumn - 1), ' ');
  const float per_kg = set.items[item];
  return row + picture_form(per_kg, "####.##") +
         picture_form(per_kg * set.dm_intake, "            ####.##");
}

}  // namespace

// Rows as on the report screen: the description from row 1, the heading on row 6, the items
// on rows 8 to 16 and the intake sentence on row 19.
std::string requirement_table_text(const RequirementSet& set) {
  const DescriptionLines& lines = set.animal_description;
  std::string out = at_column(kLabelColumn, lines[line_a]) + "\n";
  int rows = 1;
  for (const size_t line : {line_b, line_c, line_d}) {
    // Only an empty line B is left out and not counted; an empty C or D still takes its row.
    if (line == line_b && lines[line].empty()) continue;
    out += at_column(kLabelColumn, lines[line]) + "\n";
    ++rows;
  }
  // Makes up for a missing line B so the heading stays on its row: 4 rows printed give one line
  // end, 3 give two.
  out += std::string(static_cast<size_t>(5 - rows), '\n');
  out += at_column(kHeadingColumn, "In 1 kg dry matter    In whole diet") + "\n\n";
  for (size_t item = 0; item < kItemCount; ++item) out += item_row(set, item) + "\n";
  out += "\n\n" +
         at_column(kLabelColumn, "This assumes a dry matter intake of " +
                                     picture_form(set.dm_intake, "###.##") + " kg/day") +
         "\n";
  return out;
}

std::string requirement_table_json(const RequirementSet& set) {
  nlohmann::ordered_json out;
  out["description"] = set.animal_description;
  out["dm_intake_kg_per_day"] = json_number(set.dm_intake);
  out["items"] = nlohmann::ordered_json::array();
  for (size_t item = 0; item < kItemCount; ++item)
    out["items"].push_back({{"label", kItemLabels[item]},
                            {"per_kg_dm", json_number(set.items[item])},
                            {"whole_diet", json_number(set.items[item] * set.dm_intake)}});
  return formats::json_text(out);
}

}  // namespace mixmate::cli

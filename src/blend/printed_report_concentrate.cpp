// The printed concentrate split: which entries are fed apart, the concentrate's fresh
// composition, intake and costs, and its approximate nutrient contents.
#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "core/number_forms.hpp"
#include "formulation/concentrate_split.hpp"

namespace mixmate::blend {

namespace {

// The section is built from the session's split alone, and print_sections calls it only when that
// split is confirmed. print_concentrate sets the order: the sentence on what is fed apart, the
// fresh composition, the three totals, then the nutrients. The helpers share the printer's current
// line, so each must finish its own line before the next starts.
void print_fresh_composition(Printer& pr, const ConcentrateSplit& split) {
  print_line_at(pr, 10, "COMPOSITION OF CONCENTRATE PORTION OF THE DIET");
  print_line_at(pr, 10, "==============================================");
  pr.line_break();
  print_at(pr, 24, "INGREDIENT");
  print_line_at(pr, 44, "g/kg FRESH WEIGHT");
  print_at(pr, 24, "----------");
  print_line_at(pr, 44, "-----------------");
  for (const ConcentrateEntry& entry : split.entries) {
    print_at(pr, 24, entry.name);
    // Column 50 centres the five-character figure under the heading in columns 44 to 60.
    print_line_at(pr, 50, picture_form(entry.fresh_proportion, "###.#"));
  }
}

void print_total(Printer& pr, std::string_view text, float value) {
  pr.line_break();
  print_at(pr, 20, text);
  // The longest text passed has 41 characters and ends in column 60, leaving four blanks before
  // the value.
  print_line_at(pr, 65, picture_form(value, "###.#"));
}

void print_nutrients(Printer& pr, const ConcentrateSplit& split) {
  print_line_at(pr, 10, "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET");
  print_line_at(pr, 10, "=========== =========== == =========== ======= == ====");
  print_at(pr, 24, "COMPONENT");
  print_line_at(pr, 44, "g or MJ/kg");
  print_at(pr, 24, "---------");
  print_line_at(pr, 44, "----------");
  for (const RowContent& row : split.row_contents) {
    print_at(pr, 26, row.label);
    print_line_at(pr, 46, picture_form(row.content, "###.##"));
  }
  // The caller sends no form feed after this section, so these empty lines separate it from the
  // list of ingredients that follows on.
  pr.line_break();
  pr.line_break();
}

}  // namespace

void print_concentrate(Printer& pr, const BlendSession& session) {
  const ConcentrateSplit& split = session.split;
  // The stored text is the first half of a sentence that the fixed line below completes, so the
  // two must be changed together.
  print_line_at(pr, 15, split.exclusion_sentence);
  print_line_at(pr, 15, "portion of the diet and can then be fed ad lib.");
  pr.line_break();
  print_fresh_composition(pr, split);
  print_total(pr, "TOTAL CONSUMPTION OF CONCENTRATE (kg/day)", split.concentrate_fresh_intake);
  print_total(pr, "COST OF CONCENTRATE (c/ANIMAL/DAY)", split.concentrate_cost);
  print_total(pr, "COST OF ROUGHAGE (c/ANIMAL/DAY)", split.roughage_cost);
  pr.line_break();
  pr.line_break();
  print_nutrients(pr, split);
}

}  // namespace mixmate::blend

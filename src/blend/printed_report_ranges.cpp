// The "PRICE RANGES" page of the printed report: for every ingredient the price at which it
// would come in, or the price range over which the ration keeps its make-up, in $ per tonne
// of fresh weight with c/kg of dry matter beside; then the value range of each binding row
// over which its shadow cost holds, with the least cost at each end. A range that could not
// be checked says why, filled to the end of the line.
#include <cmath>

#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "core/number_forms.hpp"
#include "core/word_wrap.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

namespace {

constexpr int kLineEnd = 80;  // the last column of a printed line

// "could not be checked: " and why, from `column` to the end of the line and on the lines
// below at the same column.
void print_unchecked(Printer& pr, int column, const std::string& why) {
  const size_t room = static_cast<size_t>(kLineEnd - column + 1);
  for (const std::string& line : wrap_words("could not be checked: " + why, room))
    print_line_at(pr, column, line);
}

std::string fresh(const Price& price) { return picture_form(price.fresh_cost, "#####.##"); }
std::string dry(const Price& price) { return picture_form(price.dm_cost, "####.##"); }

void print_ingredient_headings(Printer& pr) {
  print_line_at(pr, 10, "PRICE RANGES");
  print_line_at(pr, 10, "===== ======");
  pr.line_break();
  print_at(pr, 10, "INGREDIENT");
  print_at(pr, 21, "PRICE");
  print_at(pr, 30, "THE RATION STAYS THE SAME");
  print_line_at(pr, 58, "c/kg DRY MATTER");
  print_at(pr, 20, "($/tonne)");
  print_line_at(pr, 30, "($/tonne)");
}

// A used ingredient: "from  95.20 to 141.30", an unbounded end in words. A lower end of 0 or
// below reads as no lower end: no price lower than that is a price.
void print_used(Printer& pr, IngredientRange r) {
  if (!r.refused.empty()) return print_unchecked(pr, 30, r.refused);
  if (r.lowest && r.lowest->dm_cost <= 0) r.lowest.reset();
  if (!r.lowest && !r.highest) return print_line_at(pr, 30, "at any price");
  if (!r.lowest) {
    print_at(pr, 30, "up to " + fresh(*r.highest));
    return print_line_at(pr, 58, "up to " + dry(*r.highest));
  }
  if (!r.highest) {
    print_at(pr, 30, "from " + fresh(*r.lowest) + " up");
    return print_line_at(pr, 58, "from " + dry(*r.lowest) + " up");
  }
  print_at(pr, 30, "from " + fresh(*r.lowest) + " to " + fresh(*r.highest));
  print_line_at(pr, 58, dry(*r.lowest) + " to " + dry(*r.highest));
}

void print_unused(Printer& pr, const IngredientRange& r) {
  if (!r.refused.empty()) return print_unchecked(pr, 30, r.refused);
  if (r.never_enters) return print_line_at(pr, 30, "never at any price");
  if (enters_at_no_positive_price(r)) return print_line_at(pr, 30, "not at any positive price");
  print_at(pr, 30, "comes in at " + fresh(*r.lowest));
  print_line_at(pr, 58, "comes in at " + dry(*r.lowest));
}

void print_row_headings(Printer& pr) {
  pr.line_break();
  print_line_at(pr, 10, "RANGES OF THE BINDING ROWS");
  print_line_at(pr, 10, "====== == === ======= ====");
  pr.line_break();
  print_at(pr, 10, "ROW");
  print_at(pr, 19, "VALUE");
  print_at(pr, 27, "SHADOW");
  print_at(pr, 36, "THE SHADOW COST HOLDS");
  print_line_at(pr, 60, "LEAST COST (c/kg DM)");
  print_at(pr, 27, "COST");
  print_at(pr, 38, "FROM");
  print_at(pr, 48, "TO");
  print_at(pr, 61, "AT FROM");
  print_line_at(pr, 71, "AT TO");
}

std::string end_value(const std::optional<double>& value) {
  return value ? picture_form(*value, "####.##") : "no limit";
}
std::string end_cost(const std::optional<double>& value) {
  return value ? picture_form(*value, "####.##") : "   -";
}

void print_row(Printer& pr, const RowRange& r) {
  print_at(pr, 10, r.label);
  print_at(pr, 15, std::string(relation_marker(r.relation)));
  print_at(pr, 18, picture_form(r.value, "####.##"));
  print_at(pr, 27, picture_form(std::fabs(r.shadow_cost), "##.###"));
  if (!r.refused.empty()) return print_unchecked(pr, 36, r.refused);
  print_at(pr, 36, end_value(r.lowest));
  print_at(pr, 46, end_value(r.highest));
  print_at(pr, 60, end_cost(r.cost_at_lowest));
  print_line_at(pr, 70, end_cost(r.cost_at_highest));
}

}  // namespace

void print_price_ranges(Printer& pr, const BlendSession& s) {
  print_ingredient_headings(pr);
  for (const IngredientRange& r : s.result.price_ranges) {
    print_at(pr, 10, s.problem.ingredient_name[r.ingredient]);
    print_at(pr, 20, fresh(r.price));
    r.in_ration ? print_used(pr, r) : print_unused(pr, r);
  }
  print_row_headings(pr);
  for (const RowRange& r : s.result.row_ranges) print_row(pr, r);
  pr.form_feed();
  pr.line_break();
}

}  // namespace mixmate::blend

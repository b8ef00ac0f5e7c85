// The sections of the printed formulation report: the dated header and the animal
// description; the complete diet on a fresh weight basis with its cost and intake, the
// constraining components with their shadow costs and the approximate composition beside
// the requirements; the concentrate split; and every ingredient considered with its
// fresh-weight cost, three to a line, and the two files the problem came from.
#include <chrono>
#include <ctime>

#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "core/number_forms.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

namespace {

std::tm local_time_to_second(Terminal::Clock::time_point now) {
  using namespace std::chrono;
  // The clock is taken to count from the Unix epoch, as time_t does here. floor rounds towards the
  // earlier hundredth even for a negative count, where a plain duration cast would cut towards
  // zero.
  const auto hundredths = floor<duration<long long, std::centi>>(now.time_since_epoch()).count();
  // Adding 50 before the whole division rounds half a second up: 1249 hundredths give 12 seconds,
  // 1250 give 13. Rounding before the split into calendar fields lets the carry reach the date, so
  // 23:59:59.50 prints as 00:00:00 of the next day.
  const std::time_t seconds = static_cast<std::time_t>((hundredths + 50) / 100);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// strftime returns the number of characters written, or 0 when the text and its terminator do not
// fit in the 32 bytes; the array's contents are then unspecified. Building the string from that
// length gives an empty text in that case. The two formats used by print_header need 10 and 8
// characters.
std::string formatted(const std::tm& time, const char* format) {
  char text[32];
  const size_t length = std::strftime(text, sizeof text, format, &time);
  return std::string(text, length);
}

// A total line: an empty line, then the text at column 20 and its value at column 65.
void print_total(Printer& pr, std::string_view text, float value) {
  // This break gives an empty line only because the callers have already ended the line before it;
  // after an open line it would merely close that line.
  pr.line_break();
  print_at(pr, 20, text);
  print_line_at(pr, 65, picture_form(value, "###.#"));
}

// The proportions are printed as stored, so the split must already hold them in the unit of the
// heading, g per kg of fresh weight. With no entries the headings still appear.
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
    print_line_at(pr, 50, picture_form(entry.fresh_proportion, "###.#"));
  }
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
  // The last row has ended its own line, so these two breaks leave two empty lines after the
  // section.
  pr.line_break();
  pr.line_break();
}

// Tied to the column steps in print_ingredient: slot 2 has its name at 55 and its cost at 65,
// while a fourth slot would put a cost at 85, beyond an 80-column line.
constexpr int kPerLine = 3;

// An ingredient in slot `slot` (0, 1, 2) of its line: the name at 15, 35 or 55, the cost
// ten columns further.
void print_ingredient(Printer& pr, const IngredientCost& ingredient, int slot) {
  // A name has ten columns before its cost begins, for example 35 to 44 in slot 1, with the cost
  // at 45.
  print_at(pr, 15 + 20 * slot, ingredient.name);
  print_at(pr, 25 + 20 * slot, picture_form(ingredient.fresh_weight_cost, "####.##"));
}

}  // namespace

void print_header(Printer& pr, Terminal::Clock::time_point now) {
  // Date and time are both formatted from this one value, so they cannot fall on different sides
  // of midnight.
  const std::tm time = local_time_to_second(now);
  print_at(pr, 10, "DATE ");
  print_at(pr, 29, formatted(time, "%m-%d-%Y"));
  print_at(pr, 43, "  TIME ");
  print_line_at(pr, 57, formatted(time, "%H:%M:%S"));
  // 64 is the length of the title line between its two stars, so the frame closes evenly over
  // columns 10 to 73; a new title must keep that length.
  const std::string stars(64, '*');
  print_line_at(pr, 10, stars);
  print_line_at(pr, 10, "*        FEED FORMULATION USING `MIXMATE-PRO' SOFTWARE         *");
  print_line_at(pr, 10, stars);
  pr.line_break();
}

void print_description(Printer& pr, const BlendSession& session) {
  // The description lines are read from index 1 to 4; element 0 is not printed.
  const auto& line = session.problem.animal_description;
  print_at(pr, 15, line[1]);
  // With an empty second line the break is skipped, and the next call ends the line that the first
  // text left open.
  if (!line[2].empty()) pr.line_break();
  print_line_at(pr, 15, line[2]);
  print_line_at(pr, 15, line[3]);
  print_line_at(pr, 15, line[4]);
  pr.line_break();
  print_at(pr, 20, "DRY MATTER INTAKE (kg/ANIMAL/DAY)");
  print_line_at(pr, 65, picture_form(session.result.dm_intake, "###.#"));
  pr.line_break();
}

void print_whole_diet(Printer& pr, const BlendSession& session) {
  // Nothing is calculated in this section: proportions, amounts and totals come straight from the
  // result, so the solve must have filled it beforehand.
  const FormulationResult& result = session.result;
  print_line_at(pr, 10, "COMPOSITION OF COMPLETE DIET ON A FRESH WEIGHT BASIS");
  print_line_at(pr, 10, "====================================================");
  print_at(pr, 18, "INGREDIENT");
  print_at(pr, 36, "PROPORTION");
  print_line_at(pr, 52, "AMOUNT (kg/Day)");
  print_at(pr, 18, "----------");
  print_at(pr, 36, "----------");
  print_line_at(pr, 52, "---------------");
  for (const ResultEntry& entry : result.entries) {
    print_at(pr, 20, entry.name);
    print_at(pr, 38, picture_form(entry.fresh_proportion, "###.#"));
    print_line_at(pr, 55, picture_form(entry.fresh_amount, "###.###"));
  }
  print_total(pr, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)", result.minimum_fresh_cost);
  print_total(pr, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)", result.total_fresh_intake);
  print_total(pr, "MINIMUM COST OF COMPLETE DIET (c/ANIMAL/DAY)", result.daily_cost);
  pr.line_break();
  pr.line_break();
}

void print_constraining_components(Printer& pr, const BlendSession& session) {
  print_line_at(pr, 10, "These are the components which constrained the formulation of");
  print_line_at(pr, 10, "the ration with the cost (c/kg) of increasing the proportion");
  print_line_at(pr, 10, "of each by one MJ/kg or one g/kg DRY matter");
  pr.line_break();
  // The value is passed on with its stored sign, whereas print_row on the price ranges page prints
  // the absolute shadow cost.
  for (const LabelledValue& line : session.result.constraining) {
    print_at(pr, 25, line.label);
    print_line_at(pr, 44, picture_form(line.value, "##.###"));
  }
  pr.line_break();
  pr.line_break();
}

// Unlike the sections before it, this one adds no empty line after its last row, so spacing before
// the next section is left to the caller.
void print_diet_composition(Printer& pr, const BlendSession& session) {
  print_line_at(pr, 10, "APPROXIMATE COMPOSITION OF COMPLETE DIET");
  print_line_at(pr, 10, "=========== =========== == ======== ====");
  print_at(pr, 18, "COMPONENT");
  print_at(pr, 34, "g or MJ/kg");
  print_line_at(pr, 51, "REQUIREMENT");
  print_at(pr, 18, "---------");
  print_at(pr, 34, "----------");
  print_line_at(pr, 51, "-----------");
  for (const RowContent& row : session.result.row_contents) {
    print_at(pr, 20, row.label);
    print_at(pr, 36, picture_form(row.content, "###.##"));
    print_at(pr, 51, std::string(relation_marker(row.relation)) + " ");
    // Printed without a tab, so the number follows directly after the relation marker and its
    // blank.
    pr.print(picture_form(row.requirement, "###.##"));
    pr.line_break();
  }
}

void print_concentrate(Printer& pr, const BlendSession& session) {
  const ConcentrateSplit& split = session.split;
  // The stored sentence runs on into the fixed text of the next line, so its wording has to lead
  // up to "portion of the diet".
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

void print_ingredients_considered(Printer& pr, const BlendSession& session) {
  const std::vector<IngredientCost>& ingredients = session.result.ingredients;
  // A signed count keeps the slot arithmetic below in int. With a count of 0 only the headings and
  // the file names are printed.
  const int count = static_cast<int>(ingredients.size());
  print_line_at(pr, 15, "These were the ingredients which were considered");
  print_line_at(pr, 15, "for inclusion in the diet together with their costs");
  pr.line_break();
  print_at(pr, 27, "Cost");
  print_at(pr, 47, "Cost");
  print_line_at(pr, 67, "Cost");
  print_at(pr, 24, "($/tonne)");
  print_at(pr, 44, "($/tonne)");
  print_line_at(pr, 64, "($/tonne)");
  for (int first = 0; first < count; first += kPerLine) {
    // The second condition cuts the last line short: with 7 ingredients the lines start at 0, 3
    // and 6, and the third holds slot 0 alone.
    for (int slot = 0; slot < kPerLine && first + slot < count; ++slot)
      print_ingredient(pr, ingredients[static_cast<size_t>(first + slot)], slot);
    pr.line_break();
  }
  pr.line_break();
  print_file_names(pr, session.problem);
}

// The three blanks after the second "file" make both texts 37 characters long, so the file names
// line up at column 52. print_infeasible_report prints the same two lines itself, so a change of
// wording belongs in both places.
void print_file_names(Printer& pr, const FormulationProblem& problem) {
  print_line_at(pr, 15, "Ingredients specified were from file " + problem.ingredient_file_name);
  print_line_at(pr, 15, "Animal requirements were from file   " + problem.requirement_file_name);
}

}  // namespace mixmate::blend

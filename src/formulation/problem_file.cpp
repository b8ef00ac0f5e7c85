// The problem built from its two files: the chosen-ingredient file, with the checks that keep
// its rows in their places (the shared problem limits, restriction counts, dry matter above
// 0), and the requirement file's right-hand sides, intake and animal description.
#include "formulation/problem_file.hpp"

#include <cmath>

namespace mixmate::formulation {

namespace {

// Runs before anything is copied, because the counts bound the loops that fill the problem's
// arrays.
void check_counts(const formats::ChosenFile& file) {
  if (file.ingredient_count < 1)
    throw FileRefused(error::bad_record_number, "the file holds no ingredients");
  if (formats::too_many_restricted(file.max_restriction_count, file.min_restriction_count))
    throw FileRefused(error::subscript_out_of_range, std::string("the file holds more than ")
                                                         .append(std::to_string(kMaxRestricted))
                                                         .append(" restricted ingredients"));
  if (const auto fault = formats::problem_limit_fault(
          file.ingredient_count, file.max_restriction_count, file.min_restriction_count))
    throw FileRefused(error::subscript_out_of_range, "too many ingredients: " + *fault);
}

void take_ingredients(const formats::ChosenFile& file, FormulationProblem& p) {
  int negative = 0;
  int positive = 0;
  for (int i = 1; i <= p.ingredient_count; ++i) {
    const formats::ChosenRecord& record = file.at(i);
    p.ingredient_name[i] = record.name;
    p.restriction[i] = record.restriction;
    p.dm_cost[i] = record.dm_cost;
    p.dry_matter[i] = record.dry_matter;
    // A negative restriction is a maximum, a positive one a minimum, and 0 means unrestricted.
    if (p.restriction[i] < 0) ++negative;
    if (p.restriction[i] > 0) ++positive;
  }
  // The row layout depends on these counts. With 2 maxima declared but one found, the nutrient
  // rows would start at row 3 while add_requirements would write their requirements from row 4.
  if (negative != p.max_restriction_count || positive != p.min_restriction_count)
    throw FileRefused(error::bad_record_number,
                      "the restriction counts of the file disagree with its ingredients");
  for (int i = 1; i <= p.ingredient_count; ++i)
    if (!(p.dry_matter[i] > 0))
      throw FileRefused(error::division_by_zero, "an ingredient has no dry matter (DM 0)");
}

// Adds one restriction row per ingredient restricted in the direction of `sign`, in file order.
void add_restriction_rows(FormulationProblem& p, int& k, float sign) {
  for (int i = 1; i <= p.ingredient_count; ++i) {
    if (p.restriction[i] * sign <= 0) continue;
    ++k;
    p.row_label[k] = p.ingredient_name[i].substr(0, kLabelLength);
    // The factor 1000 turns a share of the dry matter into g/kg: a restriction of -250 gives 1000
    // times the share against 250, met exactly at a share of 0.25. The row's other cells are not
    // written and must already be 0.
    p.composition[k][i] = 1000;
    p.requirement[k] = std::fabs(p.restriction[i]);
  }
}

void add_nutrient_rows(const formats::ChosenFile& file, FormulationProblem& p, int& k) {
  for (size_t group = 0; group < kNutrientGroups; ++group) {
    ++k;
    for (int j = 1; j <= p.ingredient_count; ++j) p.composition[k][j] = file.at(j).nutrient[group];
  }
}

}  // namespace

void discard_problem(FormulationProblem& problem) { problem = FormulationProblem{}; }

// The order of the calls fixes the row numbers. With 2 maxima, 8 nutrient groups and 1 minimum,
// fat is row 1, the maxima are rows 2 and 3, the nutrients 4 to 11 and the minimum row 12.
void build_ingredients(const formats::ChosenFile& file, FormulationProblem& p) {
  check_counts(file);
  p.ingredient_count = file.ingredient_count;
  p.max_restriction_count = file.max_restriction_count;
  p.min_restriction_count = file.min_restriction_count;
  take_ingredients(file, p);
  for (int j = 1; j <= p.ingredient_count; ++j) p.composition[1][j] = file.at(j).fat;
  int k = 1;
  add_restriction_rows(p, k, -1);
  add_nutrient_rows(file, p, k);
  add_restriction_rows(p, k, 1);
}

void read_ingredient_file(std::string_view contents, FormulationProblem& problem) {
  build_ingredients(formats::read_chosen_file(contents), problem);
}

// Needs the ingredients built first, since the count of maxima places the nutrient rows: 2 maxima
// put the first at row 4. The requirements of the restriction rows are left as build_ingredients
// set them.
void add_requirements(const formats::RequirementFile& file, FormulationProblem& p) {
  p.requirement[1] = file.fat_maximum;
  const int first_nutrient_row = p.max_restriction_count + 2;
  for (int g = 0; g < kNutrientGroups; ++g)
    p.requirement[first_nutrient_row + g] = file.requirement[static_cast<size_t>(g)];
  p.dm_intake = file.dm_intake;
  for (int line = 1; line <= kDescriptionLines; ++line)
    p.animal_description[line] = file.description[static_cast<size_t>(line - 1)];
}

// The file is parsed in full before the problem is touched, so a refusal while parsing leaves the
// earlier requirements in place.
void read_requirement_file(std::string_view contents, FormulationProblem& problem) {
  add_requirements(formats::read_requirement_file(contents), problem);
}

}  // namespace mixmate::formulation

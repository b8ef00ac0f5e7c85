// Reading a chosen-ingredient file into the problem, with the checks that keep its rows in
// their places: capacities, restriction counts, eight nutrient groups, dry matter above 0.
#include <cmath>

#include "formulation/problem_file.hpp"
#include "core/item_reader.hpp"

namespace mixmate::formulation {

namespace {

constexpr int kMaxTableauWidth = 37;  // n + NEG + 2 POS, so the tableau stays within 58 columns

// NaN fails the first comparison and 2.5 fails the floor test, so whatever passes can be cast to
// int without losing anything.
bool is_count(float value, int most) {
  return value >= 0 && value <= static_cast<float>(most) && std::floor(value) == value;
}

void read_header(ItemReader& in, FormulationProblem& p) {
  const float n = in.number();
  const float neg = in.number();
  const float pos = in.number();
  // Tested ahead of is_count so that 31 gets its own message; a NaN falls through to the next
  // test.
  if (n > kMaxIngredients) throw ProblemRefused("the file holds more than 30 ingredients");
  if (!is_count(n, kMaxIngredients) || n < 1) throw ProblemRefused("the file holds no ingredients");
  if (!is_count(neg, kMaxIngredients) || !is_count(pos, kMaxIngredients))
    throw ProblemRefused("the restriction counts of the file are not whole numbers");
  if (neg + pos > kMaxRestricted)
    throw ProblemRefused("the file holds more than 9 restricted ingredients");
  p.ingredient_count = static_cast<int>(n);
  p.max_restriction_count = static_cast<int>(neg);
  p.min_restriction_count = static_cast<int>(pos);
  // With 30 ingredients, 1 negative and 3 positive restrictions give 30 + 1 + 6 = 37, which
  // passes; a fourth positive one gives 39 and is refused.
  if (p.ingredient_count + p.max_restriction_count + 2 * p.min_restriction_count > kMaxTableauWidth)
    throw ProblemRefused("too many ingredients and restrictions for one problem");
}

void read_ingredients(ItemReader& in, FormulationProblem& p) {
  int negative = 0;
  int positive = 0;
  for (int i = 1; i <= p.ingredient_count; ++i) {
    p.ingredient_name[i] = in.text();
    p.restriction[i] = in.number();
    p.dm_cost[i] = in.number();
    p.dry_matter[i] = in.number();
    if (p.restriction[i] < 0) ++negative;
    if (p.restriction[i] > 0) ++positive;
  }
  // Later row numbers rest on this match: add_restriction_rows goes by the signs, not by the
  // header's counts.
  if (negative != p.max_restriction_count || positive != p.min_restriction_count)
    throw ProblemRefused("the restriction counts of the file disagree with its ingredients");
  // Written as a negated comparison so that NaN is refused along with 0 and negative values.
  for (int i = 1; i <= p.ingredient_count; ++i)
    if (!(p.dry_matter[i] > 0)) throw ProblemRefused("an ingredient has no dry matter (DM 0)");
}

// Adds one restriction row per ingredient restricted in the direction of `sign`, in file order.
void add_restriction_rows(FormulationProblem& p, int& k, float sign) {
  // Advances k past each row it adds, so the caller's next row follows on. With sign -1, a
  // restriction of -50 gives 50 and becomes a row with requirement 50, while 0 and positive ones
  // are skipped. Only ingredient i's cell is written, so the row's other cells must already be 0.
  for (int i = 1; i <= p.ingredient_count; ++i) {
    if (p.restriction[i] * sign <= 0) continue;
    ++k;
    p.row_label[k] = p.ingredient_name[i].substr(0, kLabelLength);
    p.composition[k][i] = 1000;
    p.requirement[k] = std::fabs(p.restriction[i]);
  }
}

void read_nutrient_groups(ItemReader& in, FormulationProblem& p, int& k) {
  int groups = 0;
  while (!in.at_end()) {
    // A ninth group stops the loop before k moves or a row is written, and the count of 9 is then
    // refused below.
    if (++groups > kNutrientGroups) break;
    ++k;
    for (int j = 1; j <= p.ingredient_count; ++j) p.composition[k][j] = in.number();
  }
  if (groups != kNutrientGroups)
    throw ProblemRefused("the file does not hold the 8 nutrient groups ME to Fibre");
}

}  // namespace

void discard_problem(FormulationProblem& problem) { problem = FormulationProblem{}; }

// Fills p in place, so a refusal part way leaves it partly filled.
void read_ingredient_file(const std::string& contents, FormulationProblem& p) {
  ItemReader in(contents);
  read_header(in, p);
  read_ingredients(in, p);
  for (int j = 1; j <= p.ingredient_count; ++j) p.composition[1][j] = in.number();
  // k is the last row filled. With 2 negative and 1 positive restrictions, the rows are 1 for the
  // values just read, 2 to 3 negative, 4 to 11 nutrient groups and 12 positive.
  int k = 1;
  add_restriction_rows(p, k, -1);
  read_nutrient_groups(in, p, k);
  add_restriction_rows(p, k, 1);
}

}  // namespace mixmate::formulation

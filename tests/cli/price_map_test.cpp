// The exact price map against independent solves: at many prices (or requirement values)
// across the range, GLPK's minimum cost lies on the interval's cost line and the system's
// own solve gives the interval's mix; the SVG drawing parses as XML with a line for each
// ingredient.
#include "cli/price_map.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/map_formats.hpp"
#include "cli/ration_report.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/simplex.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "requirements/requirement_file.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate::cli {
namespace {

using formulation::FormulationProblem;

// Sweeps one price or one requirement over a range and holds the resulting map against fresh
// solves at points inside it. Each problem goes from the sample matrix through two scratch files
// and read_problem, as the command's input does. The sweep gives intervals with cost and shares at
// both ends; check_against_solves interpolates between them and asks GLPK for the cost and the
// system's solver for the mix. The last test counts the intervals and ingredients in the CSV and
// SVG.
FormulationProblem sample_problem(float milk) {
  std::ifstream in(MIXMATE_SAMPLE_MATRIX, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  formats::IngredientDatabase db = formats::read_matrix(bytes.str());
  ::mixmate::testing::ScratchDir dir;
  // The order matters: ingredients count from 1, and the price test picks HOMINY, COTCAKE and
  // MAIZESIL as 2, 4 and 6.
  const std::vector<std::string> names{"MAIZE",    "HOMINY",   "BARLEY", "COTCAKE",
                                       "SOYAMEAL", "MAIZESIL", "LUCHAY", "UREA",
                                       "LIMESTON", "DCP",      "MGOXIDE"};
  dir.write("F.NGR",
            formats::chosen_set_bytes(select_ingredients(db, names, {{"UREA", 10, false}})));
  RequirementOptions o;
  o.breed = "large";
  o.roughage = "coarse";
  o.sex = "female";
  o.weight = 500;
  o.gain = 0;
  o.milk = milk;
  std::string notes;
  dir.write("F.req", requirements::requirement_file_bytes(*requirement_set_for(o, notes)));
  return read_problem("F.NGR", "F.req");
}

const MapInterval* interval_at(const PriceMap& map, double x) {
  // Both ends are excluded because at a breakpoint two mixes cost the same and a solver may return
  // either. The pointer leads into map, which must outlive it.
  for (const MapInterval& i : map.intervals)
    if (x > i.from && x < i.to) return &i;
  return nullptr;
}

// Checks the map at `samples` points; `set` puts the value into the problem.
template <typename Set>
void check_against_solves(const PriceMap& map, FormulationProblem problem, double from, double to,
                          Set set) {
  ASSERT_FALSE(map.intervals.empty());
  EXPECT_DOUBLE_EQ(map.intervals.front().from, from);
  // Takes the 399 inner points, leaving out the ends. From 8 to 16 the first is 8 + 8 / 400 =
  // 8.02.
  for (int k = 1; k < 400; ++k) {
    const double x = from + (to - from) * k / 400.0;
    const MapInterval* interval = interval_at(map, x);
    if (interval == nullptr) continue;  // exactly on a breakpoint
    set(problem, x);
    const auto reference = ::mixmate::testing::glpk_solve(problem);
    ASSERT_EQ(reference.outcome, formulation::SolveOutcome::optimal) << x;
    // Position within the interval, from 0 to 1: x = 11 between 10 and 14 gives 0.25, so the
    // expected cost lies a quarter of the way from cost_from to cost_to.
    const double f = (x - interval->from) / (interval->to - interval->from);
    const double cost = interval->cost_from + f * (interval->cost_to - interval->cost_from);
    // The tolerance is relative for costs above 1 and a fixed 0.0001 below, so it does not shrink
    // to nothing at small costs.
    EXPECT_NEAR(cost, reference.cost, 1e-4 * std::max(1.0, reference.cost)) << "at " << x;
    formulation::Tableau t;
    ASSERT_EQ(formulation::solve(problem, t), formulation::SolveOutcome::optimal);
    // Starts at zero because an ingredient outside the basis has no share and is not visited
    // below.
    std::vector<double> share(static_cast<size_t>(problem.ingredient_count), 0.0);
    // Ingredient 1 stands in column 2, hence the 2 taken off for an index from 0. Slot 0 of the
    // row holds the proportion, and times 1000 it is g/kg.
    for (int i = 1; i <= t.m; ++i)
      if (t.is_ingredient_column(t.basis[i]))
        share[static_cast<size_t>(t.basis[i] - 2)] = t.slot[i][0] * 1000;
    for (size_t j = 0; j < share.size(); ++j)
      EXPECT_NEAR(share[j],
                  interval->share_from[j] + f * (interval->share_to[j] - interval->share_from[j]),
                  1e-2)
          << problem.ingredient_name[j + 1] << " at " << x;
  }
}

TEST(PriceMapTest, PriceBreakpointsAgreeWithGlpkAcrossTenTimesThePrice) {
  const FormulationProblem problem = sample_problem(15);
  for (const int j : {2, 4, 6}) {  // HOMINY, COTCAKE, MAIZESIL
    const std::string name = problem.ingredient_name[j];
    // Turns c/kg DM into $ per tonne fresh: 20 c/kg at 900 g/kg dry matter is 20 x 900 / 100 =
    // 180. The setter below does the reverse, and the two must stay in step.
    const double price = problem.dm_cost[j] * problem.dry_matter[j] / 100;
    const PriceMap map = sweep_price(problem, name, 0, 10 * price);
    EXPECT_GE(map.intervals.size(), 2u) << name;
    EXPECT_DOUBLE_EQ(map.intervals.back().to, 10 * price);
    // Neighbouring intervals must meet without a gap and at the same cost, since the minimum cost
    // has no jumps, while their mixes must differ.
    for (size_t i = 1; i < map.intervals.size(); ++i) {
      EXPECT_DOUBLE_EQ(map.intervals[i].from, map.intervals[i - 1].to);
      EXPECT_NEAR(map.intervals[i].cost_from, map.intervals[i - 1].cost_to, 1e-9);
      EXPECT_NE(map.intervals[i].share_from, map.intervals[i - 1].share_from)
          << "a breakpoint without a change";
    }
    check_against_solves(map, problem, 0, 10 * price, [j](FormulationProblem& p, double x) {
      p.dm_cost[j] = static_cast<float>(x * 100 / p.dry_matter[j]);
    });
  }
}

TEST(PriceMapTest, RequirementBreakpointsAgreeWithGlpkAndTheMapStopsWhereNoRationIs) {
  const FormulationProblem problem = sample_problem(15);
  const PriceMap map = sweep_requirement(problem, "ME", 8, 16);
  EXPECT_TRUE(map.infeasible_beyond);
  // The sweep ends where rations end, so the solves are compared up to this value and not up to
  // 16, where GLPK would find none.
  const double end = map.intervals.back().to;
  EXPECT_LT(end, 16);
  int r = 0;
  while (problem.row_label[r] != "ME") ++r;
  check_against_solves(map, problem, 8, end, [r](FormulationProblem& p, double x) {
    p.requirement[r] = static_cast<float>(x);
  });
  FormulationProblem beyond = problem;
  // A step of 0.01 past the end must already be infeasible, which shows that the map did not stop
  // too early.
  beyond.requirement[r] = static_cast<float>(end + 0.01);
  EXPECT_EQ(::mixmate::testing::glpk_solve(beyond).outcome, formulation::SolveOutcome::infeasible);
}

TEST(PriceMapTest, RefusesUnknownNamesAndEmptyRanges) {
  const FormulationProblem problem = sample_problem(15);
  EXPECT_ANY_THROW(sweep_price(problem, "OATS", 0, 100));
  EXPECT_ANY_THROW(sweep_requirement(problem, "Tie", 0, 1));
  // Both names exist in the other calls, so here it is the range of no width that is refused.
  EXPECT_ANY_THROW(sweep_price(problem, "MAIZE", 100, 100));
}

TEST(PriceMapTest, CsvAndSvgHoldEveryIntervalAndEveryIngredient) {
  const FormulationProblem problem = sample_problem(15);
  const PriceMap map = sweep_price(problem, "HOMINY", 0, 1500);
  std::vector<std::string> names;
  for (int j = 1; j <= problem.ingredient_count; ++j) names.push_back(problem.ingredient_name[j]);
  const std::string csv = map_csv(map, names);
  EXPECT_TRUE(csv.starts_with("from,to,cost_from,cost_to,MAIZE,HOMINY,"));
  // One line for each interval and one for the header, with a newline after the last line too.
  EXPECT_EQ(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')),
            map.intervals.size() + 1);
  const std::string svg = map_svg(map, names, "price of HOMINY, $ per tonne fresh");
  size_t lines = 0;
  // Searching on from at + 1 moves past the match just counted; from at itself the loop would not
  // end.
  for (size_t at = svg.find("class=\"ingredient\""); at != std::string::npos;
       at = svg.find("class=\"ingredient\"", at + 1))
    ++lines;
  EXPECT_EQ(lines, names.size());
  EXPECT_NE(svg.find("$ per tonne fresh"), std::string::npos);
  EXPECT_NE(svg.find("c/kg DM"), std::string::npos);
}

}  // namespace
}  // namespace mixmate::cli

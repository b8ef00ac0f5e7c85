// The exact maps against GLPK: at many values inside every interval GLPK's least-cost ration
// has that interval's mix and cost (and none where the map has none), so the ration changes
// at each breakpoint; on the small ration, random realistic problems and degenerate ones.
#include "formulation/parametric.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "diet_problems.hpp"
#include "glpk_reference.hpp"

namespace mixmate::formulation {
namespace {

// Fractions of an interval at which it is sampled: near both ends and inside.
constexpr double kSamples[] = {0.001, 0.1, 0.25, 0.5, 0.75, 0.9, 0.999};

// Sets the swept value to v, as a file would hold it, and gives the value it then holds.
using Setter = double (*)(FormulationProblem&, int, double);

// The price is per tonne fresh while dm_cost is per tonne of dry matter, so it is divided by the
// dry matter percentage: at 88 % dry matter a price of 132 is stored as 150, and 150 * 88 / 100
// gives 132 back. The return value is worked out from the rounded float, in double, because that
// is the price GLPK will see.
double set_price(FormulationProblem& p, int j, double price) {
  p.dm_cost[j] = static_cast<float>(price * 100 / p.dry_matter[j]);
  return p.dm_cost[j] * static_cast<double>(p.dry_matter[j]) / 100;
}
double set_requirement(FormulationProblem& p, int r, double value) {
  p.requirement[r] = static_cast<float>(value);
  return p.requirement[r];
}

// samples counts the points really put to GLPK, leaving out those skipped for lying too near a
// breakpoint; breakpoints is one less than the number of intervals.
struct Checked {
  int samples = 0;
  int breakpoints = 0;
};

// The map covers the range without a gap and the cost runs on across every breakpoint.
void expect_whole(const SweepMap& map, double from, double to, const std::string& where) {
  // front() and back() below need at least one interval. A failed ASSERT leaves only this
  // function, so the caller still goes on to its sampling loop.
  ASSERT_FALSE(map.intervals.empty()) << where;
  EXPECT_EQ(map.intervals.front().from, from) << where;
  EXPECT_EQ(map.intervals.back().to, to) << where;
  for (size_t k = 1; k < map.intervals.size(); ++k) {
    const SweepInterval& a = map.intervals[k - 1];
    const SweepInterval& b = map.intervals[k];
    // Neighbours must share their breakpoint to the last bit, whereas the costs on its two sides
    // are compared with a tolerance. The width check covers every interval but the last, which
    // lets a range of a single value pass as one interval of no width.
    EXPECT_EQ(a.to, b.from) << where;
    EXPECT_LT(a.from, a.to) << where;
    // Where one side has no ration there is no cost to carry across the breakpoint.
    if (a.has_ration && b.has_ration) {
      EXPECT_NEAR(a.cost_to, b.cost_from, 1e-7 * std::max(1.0, std::fabs(a.cost_to))) << where;
    }
  }
}

// GLPK at the fraction u of interval v agrees with it. Values a single-precision rounding
// away from a breakpoint may fall on either side of it, so they are not sampled.
void expect_sample(const FormulationProblem& p, Setter set, int index, const SweepInterval& v,
                   double sample, bool mixes, const std::string& where, Checked& checked) {
  // The swept value is changed in a copy, so the caller's problem stays as it was for the next
  // sample.
  FormulationProblem at = p;
  const double value = set(at, index, v.from + (v.to - v.from) * sample);
  // The margin is relative above 1 and absolute below it. At a value near 200 it is 0.002, so in
  // an interval from 200 to 201 the sample at 0.001 is skipped, while from 0 to 10 the same
  // fraction gives 0.01 and is kept. An interval of no width is skipped here too, which keeps the
  // division below from dividing by zero.
  if (std::fabs(value - v.from) < 1e-5 * std::max(1.0, std::fabs(value)) ||
      std::fabs(v.to - value) < 1e-5 * std::max(1.0, std::fabs(value)))
    return;
  // The fraction is taken again from the value the problem holds after rounding to float; the
  // requested fraction would compare the map at a slightly different point from GLPK's.
  const double u = (value - v.from) / (v.to - v.from);
  const testing::Reference ref = testing::glpk_solve(at);
  ++checked.samples;
  const std::string here = where + " at " + std::to_string(value);
  if (!v.has_ration) {
    EXPECT_EQ(ref.outcome, SolveOutcome::infeasible) << here;
    return;
  }
  ASSERT_EQ(ref.outcome, SolveOutcome::optimal) << here;
  // Between two breakpoints the optimal basis stays the same, so the cost is a straight line in
  // the swept value and its two ends are enough to give it anywhere inside. The shares below
  // follow the same rule.
  const double cost = v.cost_from + (v.cost_to - v.cost_from) * u;
  EXPECT_NEAR(cost, ref.cost, 1e-5 * std::max(1.0, std::fabs(ref.cost))) << here;
  if (!mixes) return;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    // The map's share lists start at 0 while ingredients and GLPK's shares are numbered from 1.
    // GLPK's shares are fractions, hence the factor of 1000 to the map's g/kg.
    const size_t k = static_cast<size_t>(j - 1);
    const double share = v.share_from[k] + (v.share_to[k] - v.share_from[k]) * u;
    EXPECT_NEAR(share, ref.share[static_cast<size_t>(j)] * 1000, 1e-3)
        << here << " " << p.ingredient_name[j];
  }
}

// Every interval sampled; `mixes` false for problems whose least-cost mix need not be one.
Checked expect_agreement(const FormulationProblem& p, const SweepMap& map, Setter set, int index,
                         double from, double to, bool mixes, const std::string& where) {
  // The set function and index must name the same price or row that the map was swept over, or
  // GLPK would be solving a different sweep.
  Checked checked;
  expect_whole(map, from, to, where);
  for (const SweepInterval& v : map.intervals)
    for (const double u : kSamples) expect_sample(p, set, index, v, u, mixes, where, checked);
  checked.breakpoints = static_cast<int>(map.intervals.size()) - 1;
  return checked;
}

FormulationProblem ration() {
  return testing::load_problem(testing::ration_feeds(), testing::ration_needs());
}

// Gives the row's number counted from 1, or 0 when no label matches. The match is exact, including
// case, unlike the lookup in sweep_requirement, which finds "Soya" from "soya".
int row_of(const FormulationProblem& p, const std::string& label) {
  for (int r = 1; r <= p.row_count; ++r)
    if (p.row_label[r] == label) return r;
  return 0;
}

TEST(ParametricTest, PriceMapsOfTheSmallRationAgreeWithGlpk) {
  const FormulationProblem p = ration();
  int breakpoints = 0;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    // Turns the stored dry matter cost back into a fresh price, the unit sweep_price works in. The
    // range then runs from free to ten times today's price, with today's price a tenth of the way
    // along.
    const double price = p.dm_cost[j] * p.dry_matter[j] / 100;
    const SweepMap map = sweep_price(p, p.ingredient_name[j], 0, 10 * price);
    breakpoints += expect_agreement(p, map, set_price, j, 0, 10 * price, true, p.ingredient_name[j])
                       .breakpoints;
    EXPECT_EQ(map.unit, "$/t fresh");
  }
  // Guards against maps that agree with GLPK only because nothing ever changes in them.
  EXPECT_GT(breakpoints, 3);
}

TEST(ParametricTest, RequirementMapsOfTheSmallRationAgreeWithGlpkUpToNoRation) {
  // CP past what soya can give, and fat from a maximum no mixture keeps to one every mix keeps
  struct Case {
    const char* label;
    double from, to;
    bool ends_without_ration, starts_without_ration;
  } cases[] = {
      {"CP", 0, 600, true, false}, {"Fat", 0, 60, false, true}, {"ME", 5, 15, true, false}};
  const FormulationProblem p = ration();
  for (const Case& c : cases) {
    const SweepMap map = sweep_requirement(p, c.label, c.from, c.to);
    const Checked checked =
        expect_agreement(p, map, set_requirement, row_of(p, c.label), c.from, c.to, true, c.label);
    // One breakpoint is spent on the edge between having a ration and having none, so a second
    // shows that the ration itself also changes within the range.
    EXPECT_GT(checked.breakpoints, 1) << c.label;
    EXPECT_EQ(!map.intervals.back().has_ration, c.ends_without_ration) << c.label;
    EXPECT_EQ(!map.intervals.front().has_ration, c.starts_without_ration) << c.label;
  }
}

TEST(ParametricTest, ARestrictedIngredientsRowIsMappedByItsLabel) {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  feeds[2].restriction = -150;  // Soya at most 150 g/kg
  const FormulationProblem p = testing::load_problem(feeds, testing::ration_needs());
  // The lower case name tests the lookup; the subject must come back in the problem's own
  // spelling. The limit of 150 set above does not bound the sweep, which replaces it with values
  // from 0 to 1000.
  const SweepMap map = sweep_requirement(p, "soya", 0, 1000);
  EXPECT_EQ(map.subject, "Soya");
  EXPECT_EQ(map.unit, "g/kg DM");
  expect_agreement(p, map, set_requirement, row_of(p, "Soya"), 0, 1000, true, "Soya");
  EXPECT_FALSE(map.intervals.front().has_ration);  // too little soya for the protein
}

TEST(ParametricTest, RandomProblemsMapsAgreeWithGlpk) {
  // The fixed seed makes the problems repeatable. The problems, ingredients and rows all draw on
  // this one generator, so an extra draw anywhere changes every problem after it.
  std::mt19937 rng(16);
  Checked total;
  int mapped = 0;
  for (int k = 1; k <= 60; ++k) {
    const FormulationProblem p = testing::random_diet_problem(rng);
    const std::string where = "problem " + std::to_string(k);
    const int j = std::uniform_int_distribution<int>(1, p.ingredient_count)(rng);
    const double price = p.dm_cost[j] * p.dry_matter[j] / 100;
    const SweepMap prices = sweep_price(p, p.ingredient_name[j], 0, 10 * price);
    const Checked c1 =
        expect_agreement(p, prices, set_price, j, 0, 10 * price, true, where + " price");
    // The draw covers the "at most" and "at least" rows and leaves out any row numbered after
    // them.
    const int r = std::uniform_int_distribution<int>(1, p.le_row_count + p.ge_row_count)(rng);
    // The range reaches twice the requirement but never less than 2, so a requirement of 0 still
    // gives a range with some width: 16 gives 32, and 0.4 gives 2.
    const double top = 2 * std::max(1.f, p.requirement[r]);
    const SweepMap needs = sweep_requirement(p, p.row_label[r], 0, top);
    const Checked c2 =
        expect_agreement(p, needs, set_requirement, r, 0, top, true, where + " " + p.row_label[r]);
    total.samples += c1.samples + c2.samples;
    total.breakpoints += c1.breakpoints + c2.breakpoints;
    // Prices do not affect whether a mix exists, so the first interval tells whether the problem
    // has a ration at all. At least 16 of the 60 must, or the comparison would mostly be of
    // missing rations.
    mapped += prices.intervals.front().has_ration;
  }
  EXPECT_GT(mapped, 15);
  EXPECT_GT(total.breakpoints, 100);
}

// Duplicate feeds and round numbers: ties among reduced costs and basic values at 0.
TEST(ParametricTest, DegenerateProblemsMapsAgreeWithGlpkOnCost) {
  std::mt19937 rng(7);
  for (int k = 1; k <= 300; ++k) {
    const FormulationProblem p = testing::degenerate_diet_problem(rng);
    const std::string where = "problem " + std::to_string(k);
    const int j = std::uniform_int_distribution<int>(1, p.ingredient_count)(rng);
    const double price = p.dm_cost[j] * p.dry_matter[j] / 100;
    // The mixes flag is false because two identical feeds can replace each other at the same cost,
    // so GLPK may rightly pick another mix. The cost and the presence of a ration are still
    // compared.
    expect_agreement(p, sweep_price(p, p.ingredient_name[j], 0, 10 * price), set_price, j, 0,
                     10 * price, false, where + " price");
    const int r = std::uniform_int_distribution<int>(1, p.le_row_count + p.ge_row_count)(rng);
    expect_agreement(p, sweep_requirement(p, p.row_label[r], 0, 50), set_requirement, r, 0, 50,
                     false, where + " " + p.row_label[r]);
  }
}

TEST(ParametricTest, ARangeOfOneValueIsOneInterval) {
  const FormulationProblem p = ration();
  const SweepMap map = sweep_price(p, "Maize", 132, 132);
  // Asserted rather than expected, since the lines below index the first interval.
  ASSERT_EQ(map.intervals.size(), 1u);
  EXPECT_EQ(map.intervals[0].from, 132);
  EXPECT_EQ(map.intervals[0].to, 132);
  EXPECT_TRUE(map.intervals[0].has_ration);
}

TEST(ParametricTest, AProblemWithoutARationGivesOneIntervalWithoutOne) {
  testing::Needs needs = testing::ration_needs();
  needs.values[1] = 30;  // ME beyond every feed
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), needs);
  // Neither sweep touches the ME requirement, so no value in either range brings a ration back,
  // and the map must not split the range into several empty intervals.
  for (const SweepMap& map : {sweep_price(p, "Hay", 0, 100), sweep_requirement(p, "CP", 0, 100)}) {
    ASSERT_EQ(map.intervals.size(), 1u);
    EXPECT_FALSE(map.intervals[0].has_ration);
    EXPECT_EQ(map.intervals[0].from, 0);
    EXPECT_EQ(map.intervals[0].to, 100);
  }
}

TEST(ParametricTest, RefusesWhatCannotBeMapped) {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  // The duplicate serves the ambiguity case and also shows up in the list of names in the first
  // message. Cases about the range itself use Maize, because Hay would be refused as ambiguous.
  feeds.push_back(feeds[0]);  // a second "Hay"
  const FormulationProblem p = testing::load_problem(feeds, testing::ration_needs());
  // The price flag chooses the sweep, and name is then an ingredient or a row label. The precision
  // cases rest on float: 10 and 10.0000001 round to the same float, since floats near 10 lie about
  // 1e-6 apart, and 1e40 is above the largest float, about 3.4e38.
  struct Case {
    const char* what;
    bool price;
    const char* name;
    double from, to;
    const char* message;
  } cases[] = {
      {"unknown ingredient", true, "Oats", 0, 10,
       "no ingredient named \"Oats\" in the problem (it has: Hay, Maize, Soya, Lime, Hay)"},
      {"two of the name", true, "hay", 0, 10,
       "more than one ingredient named \"hay\": the map would be ambiguous"},
      {"range out of order", true, "Maize", 20, 10, "the range starts above its end"},
      {"below 0", true, "Maize", -5, 10, "a price below 0 cannot be mapped"},
      {"not a number", true, "Maize", 0, NAN, "the range must be two numbers"},
      {"unknown row", false, "Zinc", 0, 10,
       "no row labelled \"Zinc\" in the problem (it has: Fat, ME, CP, RDP, UDP, Ca, Phos, Mg, "
       "Fibr)"},
      {"the Tie row", false, "Tie", 0, 10,
       "\"Tie\" holds the mix together and is not a requirement"},
      {"the Excl row", false, "excl", 0, 10,
       "\"excl\" holds the mix together and is not a requirement"},
      {"requirement below 0", false, "ME", -1, 10, "a requirement below 0 cannot be mapped"},
      {"beyond single precision", true, "Maize", 0, 1e40,
       "a price too large for the problem to hold"},
      {"too narrow for the precision", true, "Maize", 1e15, std::nextafter(1e15, 2e15),
       "the range from 1e+15 to 1e+15 is too narrow for the precision of the figures"},
      {"too narrow a requirement", false, "ME", 10, 10.0000001,
       "the range from 10 to 10.0000001 is too narrow for the precision of the figures"},
  };
  for (const Case& c : cases) {
    try {
      c.price ? sweep_price(p, c.name, c.from, c.to) : sweep_requirement(p, c.name, c.from, c.to);
      // Reached only when nothing was thrown; without it a sweep that wrongly succeeds would pass
      // unnoticed.
      ADD_FAILURE() << c.what << " was mapped";
    } catch (const SweepRefused& e) {
      // The whole text is compared, so any rewording of a refusal has to be made here as well.
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }
}

// Blend's tableau answers alone only values of ordinary size; a map that would need larger
// ones is refused with the value, not walked unchecked.
TEST(ParametricTest, RefusesAMapBeyondTheTableausScale) {
  FormulationProblem large =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  // A single coefficient is raised, so the first case, with its modest range of 0 to 10, is
  // refused for the problem's own data. The other two cases use the unchanged problem and are
  // refused for the range alone.
  large.composition[2][1] = 7.8e9f;
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  struct Case {
    const char* what;
    // A reference, so both problems must outlive the cases.
    const FormulationProblem& problem;
    bool price;
    const char* name;
    double from, to;
  } cases[] = {
      {"a large coefficient", large, true, "Maize", 0, 10},
      {"a price range reaching a large cost", p, true, "Maize", 0, 9e8},
      {"a requirement range reaching a large value", p, false, "ME", 0, 2e5},
  };
  for (const Case& c : cases) {
    try {
      c.price ? sweep_price(c.problem, c.name, c.from, c.to)
              : sweep_requirement(c.problem, c.name, c.from, c.to);
      ADD_FAILURE() << c.what << " was mapped";
    } catch (const SweepRefused& e) {
      // rfind with position 0 tests for a prefix. Only the fixed wording is compared, because the
      // value that follows it differs from case to case.
      EXPECT_EQ(std::string(e.what()).rfind(
                    "the values are too large for an exact map: the largest is ", 0),
                0u)
          << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace mixmate::formulation

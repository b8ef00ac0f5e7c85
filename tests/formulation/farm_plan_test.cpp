// Pens planned together within the stock on hand: a farm worked by hand (the stock's use,
// value and the days it lasts, and the least extra stock when it cannot carry every pen),
// and random farms checked against GLPK.
#include "formulation/farm_plan.hpp"

#include <gtest/gtest.h>

#include <random>

#include "formulation/glpk_lp.hpp"

namespace mixmate::formulation {
namespace {

RationFeedColumn feed(const std::string& name, double dm, double price) {
  return {name, price * 100 / dm, dm, price, 0};
}

// Only the shares' tie: the cheapest feed wins unless the stock runs out.
RationModel tie_only(std::vector<RationFeedColumn> feeds, double intake) {
  RationModel m;
  m.feeds = std::move(feeds);
  m.rows.push_back(tie_row(m.feeds.size()));
  m.dm_intake = intake;
  return m;
}

TEST(FarmPlanTest, AShortStockIsSharedAtTheLeastCostAndValuedPerTonne) {
  FarmProblem farm;
  farm.days = 10;
  // 10 head x 10 kg DM x 10 days = 1000 kg DM; silage 10 c/kg DM, hay 20 c/kg DM
  farm.pens.push_back(
      {"steers", tie_only({feed("SILAGE", 300, 30), feed("HAY", 900, 180)}, 10), 10});
  farm.stock.push_back({"silage", 2});  // 600 kg DM of the 1000
  const FarmPlan plan = plan_farm(farm);
  ASSERT_EQ(plan.status, LpStatus::optimal);
  EXPECT_NEAR(plan.total_cost, 140, 1e-9);  // 600 x 10 c + 400 x 20 c
  EXPECT_NEAR(plan.pens[0].shares[0], 0.6, 1e-12);
  EXPECT_NEAR(plan.pens[0].cost_per_kg_dm, 14, 1e-9);
  ASSERT_EQ(plan.stock.size(), 1u);
  const StockPlan& silage = plan.stock[0];
  EXPECT_TRUE(silage.limiting);
  EXPECT_NEAR(silage.used, 2, 1e-9);
  EXPECT_NEAR(silage.left, 0, 1e-9);
  EXPECT_NEAR(*silage.days_lasting, 10, 1e-9);
  EXPECT_NEAR(silage.value_per_tonne, 30, 1e-9);  // 300 kg DM of hay at 10 c/kg DM more
  EXPECT_EQ(silage.price_per_tonne, 30);
  EXPECT_EQ(silage.pens, std::vector<std::string>{"steers"});

  // plenty of stock: none of its value, the days it lasts beyond the plan
  farm.stock[0].tonnes = 10;
  const FarmPlan plenty = plan_farm(farm);
  EXPECT_FALSE(plenty.stock[0].limiting);
  EXPECT_NEAR(*plenty.stock[0].days_lasting, 30, 1e-9);  // 10 t at 1/3 t a day
}

TEST(FarmPlanTest, StockThatCannotCarryEveryPenNamesThePensAndTheLeastChange) {
  FarmProblem farm;
  farm.days = 10;
  farm.pens.push_back(
      {"steers", tie_only({feed("SILAGE", 300, 30), feed("HAY", 900, 180)}, 10), 10});
  farm.pens.push_back({"heifers", tie_only({feed("SILAGE", 300, 30)}, 6), 10});  // 2 t
  farm.stock.push_back({"SILAGE", 1.5});
  const FarmPlan plan = plan_farm(farm);
  ASSERT_EQ(plan.status, LpStatus::infeasible);
  ASSERT_EQ(plan.least_change.size(), 1u);
  EXPECT_EQ(plan.least_change[0].feed, "SILAGE");
  EXPECT_NEAR(plan.least_change[0].tonnes, 0.5, 1e-9);  // the steers go on hay
  EXPECT_EQ(plan.clashing_pens, std::vector<std::string>{"heifers"});

  FarmProblem alone = farm;  // a pen no stock could feed is named as such
  alone.pens[1].model.rows.push_back(
      {"ME", RationRowKind::nutrient, {1}, 2, kNoBound, 0, {}, {}, "MJ/kg DM", 0});
  EXPECT_EQ(plan_farm(alone).pens_without_ration, std::vector<std::string>{"heifers"});

  farm.stock.push_back({"OATS", 3});
  EXPECT_THROW(farm_program(farm), FarmRefused);
}

// Pens drawing on a common list of feeds, each with a few nutrient minima a random mix meets,
// and stock of some feeds from scarce to plenty.
FarmProblem random_farm(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  const int pool = 12;
  std::vector<RationFeedColumn> feeds;
  std::vector<std::vector<double>> content(static_cast<size_t>(pool));
  for (int f = 0; f < pool; ++f) {
    feeds.push_back(feed("F" + std::to_string(f), 200 + 750 * unit(rng), 40 + 600 * unit(rng)));
    for (int n = 0; n < 3; ++n) content[static_cast<size_t>(f)].push_back(5 + 200 * unit(rng));
  }
  FarmProblem farm;
  farm.days = 1 + static_cast<int>(60 * unit(rng));
  const int pens = 2 + static_cast<int>(3 * unit(rng));
  for (int p = 0; p < pens; ++p) {
    RationModel m;
    std::vector<int> chosen;
    for (int f = 0; f < pool; ++f)
      if (unit(rng) < 0.6) chosen.push_back(f);
    if (chosen.size() < 2) chosen = {0, 1};
    for (int f : chosen) m.feeds.push_back(feeds[static_cast<size_t>(f)]);
    for (int n = 0; n < 3; ++n) {
      RationRow row{"N" + std::to_string(n),
                    RationRowKind::nutrient,
                    {},
                    0,
                    kNoBound,
                    0,
                    {},
                    {},
                    "g/kg DM",
                    0};
      double reachable = 0;
      for (int f : chosen) {
        row.coefficient.push_back(content[static_cast<size_t>(f)][static_cast<size_t>(n)]);
        reachable = std::max(reachable, row.coefficient.back());
      }
      row.lower = reachable * (0.2 + 0.7 * unit(rng));
      m.rows.push_back(row);
    }
    m.rows.push_back(tie_row(m.feeds.size()));
    m.dm_intake = 3 + 15 * unit(rng);
    farm.pens.push_back({"pen" + std::to_string(p), m, 1 + static_cast<int>(300 * unit(rng))});
  }
  for (int f = 0; f < pool; ++f) {
    if (unit(rng) < 0.6) continue;
    bool used = false;
    for (const FarmPenModel& pen : farm.pens)
      for (const RationFeedColumn& c : pen.model.feeds)
        used = used || c.name == feeds[static_cast<size_t>(f)].name;
    if (!used) continue;
    // the tonnes the farm would eat of this feed alone, times a factor from scarce to plenty
    double all = 0;
    for (const FarmPenModel& pen : farm.pens)
      all += pen.head * farm.days * pen.model.dm_intake / feeds[static_cast<size_t>(f)].dry_matter;
    farm.stock.push_back({feeds[static_cast<size_t>(f)].name, all * 0.5 * unit(rng)});
  }
  return farm;
}

TEST(FarmPlanTest, RandomFarmsAgreeWithGlpk) {
  std::mt19937 rng(2412);
  int optimal = 0, infeasible = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const FarmProblem farm = random_farm(rng);
    const LinearProgram lp = farm_program(farm);
    const testing::GlpkLpAnswer glpk = testing::glpk_simplex_answer(lp);
    const FarmPlan plan = plan_farm(farm);
    ASSERT_EQ(plan.status, glpk.status) << "farm " << trial;
    if (plan.status == LpStatus::infeasible) {
      ++infeasible;
      EXPECT_TRUE(!plan.least_change.empty() || !plan.pens_without_ration.empty()) << trial;
      continue;
    }
    ++optimal;
    EXPECT_NEAR(plan.total_cost, glpk.objective, 1e-7 * std::max(1.0, std::abs(glpk.objective)))
        << "farm " << trial;
    for (const StockPlan& stock : plan.stock) {
      EXPECT_LE(stock.used, stock.tonnes * (1 + 1e-9) + 1e-9) << trial << " " << stock.feed;
      if (!glpk.duals_unique) continue;
      const size_t row = static_cast<size_t>(lp.rows) - plan.stock.size() +
                         static_cast<size_t>(&stock - plan.stock.data());
      EXPECT_NEAR(stock.value_per_tonne, std::max(0.0, -glpk.row_dual[row]),
                  1e-6 * std::max(1.0, stock.value_per_tonne))
          << trial << " " << stock.feed;
    }
  }
  EXPECT_GT(optimal, 100);  // both outcomes are exercised
  EXPECT_GT(infeasible, 10);
}

}  // namespace
}  // namespace mixmate::formulation

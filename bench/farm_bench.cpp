// A farm plan of 10 pens x 60 feeds (600 share columns, 10 x 15 ration rows and 8 stock rows)
// through plan_farm: building the one program, solving it, and the stock's figures. Each run
// cycles through a set of varied farms, so no single farm is repeated; run with
// --benchmark_repetitions for medians.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "formulation/farm_plan.hpp"

namespace {

using namespace mixmate::formulation;

std::string numbered(const char* word, int k) {
  std::string name(word);
  name += std::to_string(k);
  return name;
}

FarmProblem large_farm(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  constexpr int kFeeds = 60, kNutrients = 14, kPens = 10, kStocks = 8;
  std::vector<RationFeedColumn> feeds;
  std::vector<std::vector<double>> content(kFeeds);
  for (int f = 0; f < kFeeds; ++f) {
    const double dm = 200 + 750 * unit(rng), price = 40 + 600 * unit(rng);
    feeds.push_back({numbered("F", f), price * 100 / dm, dm, price, 0});
    for (int n = 0; n < kNutrients; ++n) content[f].push_back(5 + 200 * unit(rng));
  }
  FarmProblem farm;
  farm.days = 30;
  for (int p = 0; p < kPens; ++p) {
    RationModel m;
    m.feeds = feeds;
    for (int n = 0; n < kNutrients; ++n) {
      RationRow row{
          numbered("N", n), RationRowKind::nutrient, {}, 0, kNoBound, 0, {}, {}, "g/kg DM", 0};
      for (int f = 0; f < kFeeds; ++f) row.coefficient.push_back(content[f][n]);
      row.lower = 40 + 80 * unit(rng);
      m.rows.push_back(row);
    }
    m.rows.push_back(tie_row(m.feeds.size()));
    m.dm_intake = 5 + 15 * unit(rng);
    farm.pens.push_back({numbered("pen", p), m, 50 + static_cast<int>(200 * unit(rng))});
  }
  for (int s = 0; s < kStocks; ++s) {
    double all = 0;
    for (const FarmPenModel& pen : farm.pens)
      all += pen.head * farm.days * pen.model.dm_intake / feeds[s].dry_matter;
    farm.stock.push_back({feeds[s].name, all * 0.3 * unit(rng)});
  }
  return farm;
}

void BM_FarmPlan10Pens60Feeds(benchmark::State& state) {
  std::mt19937 rng(31);
  std::vector<FarmProblem> farms;
  for (int k = 0; k < 8; ++k) farms.push_back(large_farm(rng));
  for (const FarmProblem& farm : farms)
    if (plan_farm(farm).status != LpStatus::optimal) state.SkipWithError("a farm has no plan");
  size_t next = 0;
  for (auto _ : state) {
    const FarmPlan plan = plan_farm(farms[next++ % farms.size()]);
    benchmark::DoNotOptimize(plan.total_cost);
  }
}
BENCHMARK(BM_FarmPlan10Pens60Feeds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

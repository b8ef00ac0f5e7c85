// The maps of ration files beyond straight lines, on random files of 15 and 30 feeds: the
// price map of the integer problem (a practical level on every feed), the curved map of a
// limit with practical levels, and the curved map of a ratio's limit on the linear program.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "formulation/ration_building.hpp"
#include "formulation/ration_result.hpp"
#include "formulation/ration_sweep.hpp"

namespace {

using namespace mixmate::formulation;
namespace formats = mixmate::formats;

double uniform(std::mt19937& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}

// A table of `feeds` feeds with the nine nutrients in ranges a feed table has, and a file that
// chooses them all with a CP range, Ca:Phos between two values, a group and (when `practical`)
// a level of 20 g/kg DM on every feed but the last.
RationModel random_model(int feeds, bool practical, unsigned seed) {
  std::mt19937 rng(seed);
  RationFeedTable table = feed_table_of(formats::IngredientDatabase{}, "BENCH");
  const double low[] = {10, 6, 60, 40, 10, 1, 1, 1, 20},
               high[] = {80, 14, 450, 300, 150, 40, 12, 5, 400};
  formats::RationFile file;
  for (int j = 0; j < feeds; ++j) {
    std::string name = "F";
    name += std::to_string(j);  // appended: GCC 12 warns falsely on "F" + text at -O3
    FeedContents f{name,
                   static_cast<float>(uniform(rng, 5, 60)),
                   static_cast<float>(uniform(rng, 200, 950)),
                   {},
                   0};
    for (size_t k = 0; k < 9; ++k) f.content.push_back(uniform(rng, low[k], high[k]));
    table.feeds.push_back(f);
    file.feeds.push_back({f.name, {}, rng() % 4 == 0 ? formats::Bound(400) : std::nullopt, {}, 0});
  }
  file.limits.push_back({"CP", 130, 220, 0});
  file.ratios.push_back({"Ca", "Phos", 1.2, 3, 0});
  formats::FeedGroup group{"g", {}, 200, std::nullopt, 0};
  for (int j = 0; j < feeds; j += 2) group.feeds.push_back(file.feeds[static_cast<size_t>(j)].name);
  file.groups.push_back(group);
  if (practical) {
    file.practical.min_share = 20;
    file.practical.except = {file.feeds.back().name};
  }
  RationNeeds needs;
  needs.values = {{"Fat", 60}, {"ME", 9.5},   {"CP", 110}, {"RDP", 60},  {"UDP", 20},
                  {"Ca", 3},   {"Phos", 2.5}, {"Mg", 1.5}, {"Fibr", 100}};
  needs.intake = 10;
  return build_ration_model(file, table, needs);
}

// The first seed from `seed` on whose model has a ration: a map of none measures nothing.
RationModel model_with_a_ration(int feeds, bool practical) {
  for (unsigned seed = 1; seed < 200; ++seed) {
    RationModel model = random_model(feeds, practical, seed);
    if (solve_ration(model).status == RationStatus::optimal) return model;
  }
  throw std::runtime_error("no random ration file of the size has a ration");
}

void BM_IntegerPriceMap(benchmark::State& state) {
  const RationModel model = model_with_a_ration(static_cast<int>(state.range(0)), true);
  const RationFeedColumn& feed = model.feeds[0];
  const double top = 10 * feed.dm_cost * feed.dry_matter / 100;
  size_t intervals = 0;
  for (auto _ : state) intervals = sweep_ration_price(model, feed.name, 0, top).intervals.size();
  state.counters["intervals"] = static_cast<double>(intervals);
}

void BM_PracticalLimitMap(benchmark::State& state) {
  const RationModel model = model_with_a_ration(static_cast<int>(state.range(0)), true);
  size_t pieces = 0;
  for (auto _ : state)
    pieces = sweep_ration_limit(model, "CP limit min", 100, 220).intervals.size();
  state.counters["pieces"] = static_cast<double>(pieces);
}

void BM_RatioMap(benchmark::State& state) {
  const RationModel model = model_with_a_ration(static_cast<int>(state.range(0)), false);
  size_t pieces = 0;
  for (auto _ : state) pieces = sweep_ration_limit(model, "Ca:Phos min", 0.5, 3).intervals.size();
  state.counters["pieces"] = static_cast<double>(pieces);
}

}  // namespace

BENCHMARK(BM_IntegerPriceMap)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PracticalLimitMap)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioMap)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

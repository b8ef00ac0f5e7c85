// The requirement model for one description (the 550 kg cow giving 20 kg of milk).
#include <benchmark/benchmark.h>

#include "requirements/requirement_model.hpp"

namespace {

void BM_RequirementModel(benchmark::State& state) {
  mixmate::requirements::Description cow;
  cow.size = mixmate::requirements::BreedSize::large;
  cow.sex = mixmate::requirements::SexClass::female;
  cow.weight = 550;
  cow.milk_yield = 20;
  cow.milk_fat = 36.8f;
  for (auto _ : state) {
    auto result = mixmate::requirements::compute_requirements(cow);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_RequirementModel);

}  // namespace

BENCHMARK_MAIN();

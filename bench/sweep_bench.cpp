// The exact price map on the largest problems beside the same range sampled at 1,000
// prices by GLPK, warm-started from the last basis, in the same run: the price of the
// ingredient with the largest share of the least-cost ration, from 0 to 10 times its price.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "formulation/glpk_reference.hpp"
#include "formulation/parametric.hpp"
#include "formulation/simplex.hpp"
#include "largest_problem.hpp"

namespace {

using mixmate::formulation::FormulationProblem;

constexpr int kSampledPrices = 1000;

struct MappedPrice {
  FormulationProblem problem;
  int ingredient = 0;
  double top = 0;  // $ per tonne fresh: 10 times its price
};

MappedPrice mapped_price(const benchmark::State& state) {
  MappedPrice m{mixmate::bench::largest_problem(static_cast<int>(state.range(0)),
                                                static_cast<int>(state.range(1)))};
  mixmate::formulation::Tableau t;
  if (mixmate::formulation::solve(m.problem, t) != mixmate::formulation::SolveOutcome::optimal)
    throw std::runtime_error("the benchmark problem has no optimal solution");
  double largest = 0;
  for (int i = 1; i <= t.m; ++i)
    if (t.is_ingredient_column(t.basis[i]) && t.rhs(i) > largest) {
      largest = t.rhs(i);
      m.ingredient = t.basis[i] - 1;
    }
  m.top = 10.0 * m.problem.dm_cost[m.ingredient] * m.problem.dry_matter[m.ingredient] / 100;
  return m;
}

void BM_SweepExact(benchmark::State& state) {
  const MappedPrice m = mapped_price(state);
  const std::string name = m.problem.ingredient_name[m.ingredient];
  mixmate::formulation::SweepMap map;
  for (auto _ : state) {
    map = mixmate::formulation::sweep_price(m.problem, name, 0, m.top);
    benchmark::DoNotOptimize(map.intervals.data());
  }
  state.counters["rows"] = m.problem.row_count;
  state.counters["intervals"] = static_cast<double>(map.intervals.size());
  state.counters["pivots"] = map.pivots;
}

// One GLPK problem, its objective coefficient changed and solved again from the last basis
// for each of the 1,000 prices.
void BM_SweepGlpkSampled(benchmark::State& state) {
  const MappedPrice m = mapped_price(state);
  glp_prob* lp = mixmate::testing::glpk_problem(m.problem);
  const glp_smcp params = mixmate::testing::glpk_quiet_parameters();
  const double scale = 100.0 / m.problem.dry_matter[m.ingredient];
  glp_simplex(lp, &params);
  for (auto _ : state) {
    for (int k = 0; k < kSampledPrices; ++k) {
      glp_set_obj_coef(lp, m.ingredient, m.top * k / (kSampledPrices - 1) * scale);
      glp_simplex(lp, &params);
      benchmark::DoNotOptimize(glp_get_obj_val(lp));
    }
  }
  glp_delete_prob(lp);
  state.counters["rows"] = m.problem.row_count;
}

}  // namespace

BENCHMARK(BM_SweepExact)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepGlpkSampled)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

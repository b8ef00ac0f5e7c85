// The exact price map on the largest problems beside GLPK computing the same exact map in the
// same run (ranging at each breakpoint and one warm re-solve per interval): the price of the
// ingredient with the largest share of the least-cost ration, from 0 to 10 times its price.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "formulation/glpk_reference.hpp"
#include "formulation/parametric.hpp"
#include "formulation/simplex.hpp"
#include "glpk_price_map.hpp"
#include "largest_problem.hpp"

namespace {

using mixmate::formulation::FormulationProblem;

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

// The same map by GLPK: a solve from scratch at the low end, as the library's map makes it,
// then ranging and one warm re-solve per interval.
void BM_SweepGlpkExact(benchmark::State& state) {
  const MappedPrice m = mapped_price(state);
  glp_prob* lp = mixmate::testing::glpk_problem(m.problem);
  const double top = m.top * 100.0 / m.problem.dry_matter[m.ingredient];  // c/kg DM
  size_t intervals = 0;
  for (auto _ : state) {
    const auto map = mixmate::bench::glpk_price_map(lp, m.ingredient, 0, top);
    intervals = map.size();
    benchmark::DoNotOptimize(map.data());
  }
  glp_delete_prob(lp);
  state.counters["rows"] = m.problem.row_count;
  state.counters["intervals"] = static_cast<double>(intervals);
}

}  // namespace

BENCHMARK(BM_SweepExact)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepGlpkExact)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// The simplex on the largest problems the model holds, beside GLPK's simplex on the same
// problem in the same process: 30 ingredients with 7 maximum restrictions (18 rows, the
// widest tableau) and 28 ingredients with 9 maximum restrictions (20 rows).
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "formulation/diet_problems.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/simplex.hpp"
#include "largest_problem.hpp"

namespace {

using mixmate::bench::largest_problem;
using mixmate::formulation::FormulationProblem;

void BM_Simplex(benchmark::State& state) {
  const FormulationProblem problem =
      largest_problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  mixmate::formulation::Tableau tableau;
  if (mixmate::formulation::solve(problem, tableau) != mixmate::formulation::SolveOutcome::optimal)
    throw std::runtime_error("the benchmark problem has no optimal solution");
  for (auto _ : state) {
    benchmark::DoNotOptimize(mixmate::formulation::solve(problem, tableau));
  }
  state.counters["rows"] = problem.row_count;
  state.counters["pivots"] = tableau.iterations;
}

void BM_Glpk(benchmark::State& state) {
  const FormulationProblem problem =
      largest_problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(mixmate::testing::glpk_solve(problem));
  }
  state.counters["rows"] = problem.row_count;
}

}  // namespace

BENCHMARK(BM_Simplex)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Glpk)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

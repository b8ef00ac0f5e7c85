// The simplex over many different problems, each solved once a round, beside GLPK's simplex
// on the same problems in the same process: 400 random realistic rations of 3 to 30 feeds
// (some restricted, some without a ration) with 100 small degenerate ones, and 100 different
// problems of each largest size the model holds, 30 ingredients with 7 maximum restrictions
// (18 rows, the widest tableau) and 28 with 9 (20 rows). Times are for the whole set; the
// counters give the time per problem.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "formulation/diet_problems.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/simplex.hpp"
#include "largest_problem.hpp"

namespace {

using mixmate::formulation::FormulationProblem;

constexpr int kRandom = 400, kDegenerate = 100, kLargest = 100;

std::vector<FormulationProblem> mixed_problems() {
  std::mt19937 rng(20261225u);
  std::vector<FormulationProblem> problems;
  for (int i = 0; i < kRandom; ++i) problems.push_back(mixmate::testing::random_diet_problem(rng));
  for (int i = 0; i < kDegenerate; ++i)
    problems.push_back(mixmate::testing::degenerate_diet_problem(rng));
  return problems;
}

std::vector<FormulationProblem> largest_problems(int n, int restricted) {
  std::vector<FormulationProblem> problems;
  for (int seed = 1; seed <= kLargest; ++seed)
    problems.push_back(mixmate::bench::largest_problem(n, restricted, static_cast<unsigned>(seed)));
  return problems;
}

// Set 0 is the mixed one; sets 1 and 2 the two largest sizes.
std::vector<FormulationProblem> problem_set(const benchmark::State& state) {
  switch (state.range(0)) {
    case 1:
      return largest_problems(30, 7);
    case 2:
      return largest_problems(28, 9);
    default:
      return mixed_problems();
  }
}

void per_problem(benchmark::State& state, size_t problems) {
  state.counters["problems"] = static_cast<double>(problems);
  state.counters["per_problem"] = benchmark::Counter(
      static_cast<double>(problems),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Simplex(benchmark::State& state) {
  const std::vector<FormulationProblem> problems = problem_set(state);
  mixmate::formulation::Tableau tableau;
  long pivots = 0, optimal = 0;
  for (const FormulationProblem& p : problems) {
    optimal +=
        mixmate::formulation::solve(p, tableau) == mixmate::formulation::SolveOutcome::optimal;
    pivots += tableau.iterations;
  }
  for (auto _ : state)
    for (const FormulationProblem& p : problems)
      benchmark::DoNotOptimize(mixmate::formulation::solve(p, tableau));
  per_problem(state, problems.size());
  state.counters["optimal"] = static_cast<double>(optimal);
  state.counters["pivots"] = static_cast<double>(pivots) / static_cast<double>(problems.size());
}

void BM_Glpk(benchmark::State& state) {
  const std::vector<FormulationProblem> problems = problem_set(state);
  for (auto _ : state)
    for (const FormulationProblem& p : problems)
      benchmark::DoNotOptimize(mixmate::testing::glpk_solve(p));
  per_problem(state, problems.size());
}

}  // namespace

BENCHMARK(BM_Simplex)->ArgName("set")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Glpk)->ArgName("set")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

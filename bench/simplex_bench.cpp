// The simplex on the largest problems the model holds, beside GLPK's simplex on the same
// problem in the same process: 30 ingredients with 7 maximum restrictions (18 rows, the
// widest tableau) and 28 ingredients with 9 maximum restrictions (20 rows).
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "formulation/simplex.hpp"
#include "formulation/diet_problems.hpp"
#include "formulation/fixtures.hpp"
#include "formulation/glpk_reference.hpp"

namespace {

using mixmate::formulation::FormulationProblem;
using mixmate::testing::Feed;

float draw(std::mt19937& rng, float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); }

// A feasible diet problem of n feeds of every kind with `restricted` maximum restrictions.
FormulationProblem largest_problem(int n, int restricted) {
  std::mt19937 rng(20261222u + static_cast<unsigned>(n));
  std::vector<Feed> feeds;
  for (int i = 0; i < n; ++i) {
    Feed f;
    f.name = "FEED" + std::to_string(i + 1);
    const int kind = i % 5;  // two roughages, two concentrates and a mineral in every five
    if (kind < 2) {
      f = Feed{f.name, 0, draw(rng, 3, 12), draw(rng, 250, 900), draw(rng, 10, 30),
               {draw(rng, 7, 10), draw(rng, 40, 160), draw(rng, 30, 110), draw(rng, 5, 40), draw(rng, 2, 7),
                draw(rng, 1, 3), draw(rng, 1, 3), draw(rng, 250, 420)}};
    } else if (kind < 4) {
      f = Feed{f.name, 0, draw(rng, 12, 55), draw(rng, 860, 910), draw(rng, 20, 80),
               {draw(rng, 11, 14), draw(rng, 90, 450), draw(rng, 60, 300), draw(rng, 20, 160), draw(rng, .3f, 3),
                draw(rng, 3, 10), draw(rng, 1, 4), draw(rng, 20, 140)}};
    } else {
      f = Feed{f.name, 0, draw(rng, 2, 25), draw(rng, 960, 990), 0, {0, 0, 0, 0, draw(rng, 150, 380), draw(rng, 0, 180),
                                                                    draw(rng, 0, 50), 0}};
    }
    if (i < restricted) f.restriction = -draw(rng, 150, 600);
    feeds.push_back(f);
  }
  mixmate::testing::Needs needs;
  needs.values = {60, 10.5f, 130, 85, 25, 4.5f, 3, 1.5f, 150};
  return mixmate::testing::load_problem(feeds, needs);
}

void BM_Simplex(benchmark::State& state) {
  const FormulationProblem problem = largest_problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
  const FormulationProblem problem = largest_problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(mixmate::testing::glpk_solve(problem));
  }
  state.counters["rows"] = problem.row_count;
}

}  // namespace

BENCHMARK(BM_Simplex)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Glpk)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

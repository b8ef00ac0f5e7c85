// The general LP engine and its branch and bound beside GLPK in the same process, on the same
// varied problems (each benchmark cycles through its set, so no single problem is repeated):
//  - blend's problems at the seed's largest size (30 feeds, 18 and 20 rows): the engine, the
//    seed's tableau and GLPK;
//  - ration-shaped programs of 60 feeds x 40 rows, 200 x 100 and a farm of 10 pens x 60 feeds
//    (600 columns, about 460 rows);
//  - 30 feeds with a minimum level on every feed and at most K feeds, against glp_intopt.
// GLPK's LP setting: glp_simplex with meth = GLP_DUALP, presolve off, no scaling, from the
// standard (slack) basis each solve; the engine's time includes its scaling, set-up and the
// certificate check. Run with --benchmark_repetitions for medians.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "formulation/glpk_lp.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/random_rations.hpp"
#include "formulation/simplex.hpp"
#include "largest_problem.hpp"

namespace {

using namespace mixmate::formulation;
using mixmate::testing::RationShape;

constexpr int kSeedProblems = 32;

const std::vector<FormulationProblem>& seed_problems() {
  static const std::vector<FormulationProblem> problems = [] {
    std::vector<FormulationProblem> p;
    for (int i = 0; i < kSeedProblems; ++i)
      p.push_back(mixmate::bench::largest_problem(i % 2 ? 28 : 30, i % 2 ? 9 : 7,
                                                  static_cast<unsigned>(i)));
    return p;
  }();
  return problems;
}

// Ration programs of one shape that have an optimum, `count` of them.
std::vector<LinearProgram> ration_programs(const RationShape& shape, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<LinearProgram> programs;
  while (static_cast<int>(programs.size()) < count) {
    LinearProgram lp = mixmate::testing::random_ration_program(rng, shape);
    const bool integer = shape.practical_levels;
    const bool solved = integer ? solve_mixed_integer(lp).status == MipStatus::optimal
                                : solve_linear_program(lp).status == LpStatus::optimal;
    if (solved) programs.push_back(std::move(lp));
  }
  return programs;
}

const std::vector<LinearProgram>& programs_of(int size) {
  static const std::vector<LinearProgram> seed = [] {
    std::vector<LinearProgram> p;
    for (const FormulationProblem& f : seed_problems())
      p.push_back(mixmate::testing::as_linear_program(f));
    return p;
  }();
  static const std::vector<LinearProgram> medium = ration_programs({60, 39}, 32, 1);
  static const std::vector<LinearProgram> large = ration_programs({200, 99}, 16, 2);
  static const std::vector<LinearProgram> farm = [] {
    RationShape s{60, 42};
    s.pens = 10;
    return ration_programs(s, 8, 3);
  }();
  static const std::vector<LinearProgram> practical = [] {
    RationShape s{30, 14};
    s.practical_levels = true;
    return ration_programs(s, 32, 4);
  }();
  switch (size) {
    case 0:
      return seed;
    case 1:
      return medium;
    case 2:
      return large;
    case 3:
      return farm;
    default:
      return practical;
  }
}

void label(benchmark::State& state, const std::vector<LinearProgram>& programs) {
  static const char* const names[] = {"seed size 30 x 20", "60 x 40", "200 x 100",
                                      "farm 10 pens x 60 feeds", "30 feeds, minimum levels"};
  state.SetLabel(std::string(names[state.range(0)]) + ", " + std::to_string(programs.size()) +
                 " problems, " + std::to_string(programs[0].columns) + " columns x " +
                 std::to_string(programs[0].rows) + " rows");
}

void BM_Engine(benchmark::State& state) {
  const std::vector<LinearProgram>& programs = programs_of(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const LpSolution s = solve_linear_program(programs[i++ % programs.size()]);
    if (s.status != LpStatus::optimal)
      throw std::runtime_error("a benchmark program did not solve");
    benchmark::DoNotOptimize(s.objective);
  }
  label(state, programs);
}

void BM_GlpkDual(benchmark::State& state) {
  const std::vector<LinearProgram>& programs = programs_of(static_cast<int>(state.range(0)));
  std::vector<glp_prob*> loaded;
  for (const LinearProgram& lp : programs) loaded.push_back(mixmate::testing::glpk_program(lp));
  const glp_smcp params = mixmate::testing::glpk_dual_parameters();
  std::size_t i = 0;
  for (auto _ : state) {
    glp_prob* p = loaded[i++ % loaded.size()];
    glp_std_basis(p);
    glp_simplex(p, &params);
    benchmark::DoNotOptimize(glp_get_obj_val(p));
  }
  for (glp_prob* p : loaded) glp_delete_prob(p);
  label(state, programs);
}

void BM_SeedTableau(benchmark::State& state) {
  const std::vector<FormulationProblem>& problems = seed_problems();
  Tableau tableau;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(solve(problems[i++ % problems.size()], tableau));
  label(state, programs_of(0));
}

void BM_BranchAndBound(benchmark::State& state) {
  const std::vector<LinearProgram>& programs = programs_of(4);
  std::size_t i = 0;
  long long nodes = 0;
  for (auto _ : state) {
    const MipSolution s = solve_mixed_integer(programs[i++ % programs.size()]);
    nodes += s.nodes;
    benchmark::DoNotOptimize(s.objective);
  }
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  label(state, programs);
}

void BM_GlpkIntopt(benchmark::State& state) {
  const std::vector<LinearProgram>& programs = programs_of(4);
  std::vector<glp_prob*> loaded;
  for (const LinearProgram& lp : programs) loaded.push_back(mixmate::testing::glpk_program(lp));
  glp_iocp params;
  glp_init_iocp(&params);
  params.msg_lev = GLP_MSG_OFF;
  params.presolve = GLP_ON;
  std::size_t i = 0;
  for (auto _ : state) {
    glp_prob* p = loaded[i++ % loaded.size()];
    glp_intopt(p, &params);
    benchmark::DoNotOptimize(glp_mip_obj_val(p));
  }
  for (glp_prob* p : loaded) glp_delete_prob(p);
  label(state, programs);
}

}  // namespace

BENCHMARK(BM_SeedTableau)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkDual)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BranchAndBound)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkIntopt)->Arg(4)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// The general LP engine and its branch and bound beside GLPK in the same process, on the same
// varied problems (each benchmark cycles through its set, so no single problem is repeated):
//  - blend's problems at the seed's largest size (30 feeds, 18 and 20 rows): the engine, the
//    seed's tableau and GLPK;
//  - ration-shaped programs of 60 feeds x 40 rows, 200 x 100 and a farm of 10 pens x 60 feeds
//    (600 columns, about 460 rows);
//  - 30 feeds with a minimum level on every feed and at most K feeds, against glp_intopt.
// GLPK's LP setting: glp_simplex with meth = GLP_DUALP, presolve off, no scaling, from the
// standard (slack) basis each solve; the engine's time includes its scaling, set-up and the
// certificate check. BM_EngineThenGlpk runs the two one after the other on each problem so
// that both meet the same load. Run with --benchmark_repetitions for medians; the integer
// benchmarks also give problem_median_us, the median over the problems of each one's mean time.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <algorithm>
#include <chrono>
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

// Times each solve by problem; the median over the problems of each one's mean time, so that
// a few hard problems do not stand for the typical one.
class PerProblemTimes {
 public:
  explicit PerProblemTimes(std::size_t problems) : total_(problems, 0.0), count_(problems, 0) {}
  template <typename Solve>
  void time(std::size_t problem, Solve solve) {
    const auto start = std::chrono::steady_clock::now();
    solve();
    total_[problem] +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ++count_[problem];
  }
  double total_microseconds() const {
    double sum = 0;
    for (const double t : total_) sum += t;
    return sum;
  }
  double median_microseconds() const {
    std::vector<double> means;
    for (std::size_t k = 0; k < total_.size(); ++k)
      if (count_[k] > 0) means.push_back(total_[k] / count_[k]);
    if (means.empty()) return 0;
    std::sort(means.begin(), means.end());
    return means.size() % 2 ? means[means.size() / 2]
                            : (means[means.size() / 2 - 1] + means[means.size() / 2]) / 2;
  }

 private:
  std::vector<double> total_;
  std::vector<long long> count_;
};

void BM_Engine(benchmark::State& state) {
  const std::vector<LinearProgram>& programs = programs_of(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  long long pivots = 0;
  for (auto _ : state) {
    const LpSolution s = solve_linear_program(programs[i++ % programs.size()]);
    if (s.status != LpStatus::optimal)
      throw std::runtime_error("a benchmark program did not solve");
    pivots += s.iterations;
    benchmark::DoNotOptimize(s.objective);
  }
  state.counters["pivots"] =
      benchmark::Counter(static_cast<double>(pivots), benchmark::Counter::kAvgIterations);
  label(state, programs);
}

void BM_GlpkDual(benchmark::State& state) {
  const std::vector<LinearProgram>& programs = programs_of(static_cast<int>(state.range(0)));
  std::vector<glp_prob*> loaded;
  for (const LinearProgram& lp : programs) loaded.push_back(mixmate::testing::glpk_program(lp));
  const glp_smcp params = mixmate::testing::glpk_dual_parameters();
  std::size_t i = 0;
  long long pivots = 0;
  for (auto _ : state) {
    glp_prob* p = loaded[i++ % loaded.size()];
    glp_std_basis(p);
    glp_set_it_cnt(p, 0);
    glp_simplex(p, &params);
    pivots += glp_get_it_cnt(p);
    benchmark::DoNotOptimize(glp_get_obj_val(p));
  }
  state.counters["pivots"] =
      benchmark::Counter(static_cast<double>(pivots), benchmark::Counter::kAvgIterations);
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
  PerProblemTimes times(programs.size());
  std::size_t i = 0;
  long long nodes = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % programs.size();
    times.time(k, [&] {
      const MipSolution s = solve_mixed_integer(programs[k]);
      nodes += s.nodes;
      benchmark::DoNotOptimize(s.objective);
    });
  }
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["problem_median_us"] = times.median_microseconds();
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
  PerProblemTimes times(programs.size());
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % programs.size();
    times.time(k, [&] {
      glp_intopt(loaded[k], &params);
      benchmark::DoNotOptimize(glp_mip_obj_val(loaded[k]));
    });
  }
  for (glp_prob* p : loaded) glp_delete_prob(p);
  state.counters["problem_median_us"] = times.median_microseconds();
  label(state, programs);
}

// The engine and GLPK one after the other on each problem, so that both meet the same load:
// per-problem medians of each and the ratio of their total times.
void BM_EngineThenGlpk(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const std::vector<LinearProgram>& programs = programs_of(size);
  const bool integer = size == 4;
  std::vector<glp_prob*> loaded;
  for (const LinearProgram& lp : programs) loaded.push_back(mixmate::testing::glpk_program(lp));
  const glp_smcp dual = mixmate::testing::glpk_dual_parameters();
  glp_iocp branch;
  glp_init_iocp(&branch);
  branch.msg_lev = GLP_MSG_OFF;
  branch.presolve = GLP_ON;
  PerProblemTimes engine(programs.size()), glpk(programs.size());
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % programs.size();
    engine.time(k, [&] {
      if (integer)
        benchmark::DoNotOptimize(solve_mixed_integer(programs[k]).objective);
      else
        benchmark::DoNotOptimize(solve_linear_program(programs[k]).objective);
    });
    glpk.time(k, [&] {
      if (integer) {
        glp_intopt(loaded[k], &branch);
      } else {
        glp_std_basis(loaded[k]);
        glp_simplex(loaded[k], &dual);
      }
    });
  }
  for (glp_prob* p : loaded) glp_delete_prob(p);
  state.counters["engine_median_us"] = engine.median_microseconds();
  state.counters["glpk_median_us"] = glpk.median_microseconds();
  state.counters["glpk_over_engine"] = glpk.total_microseconds() / engine.total_microseconds();
  label(state, programs);
}

}  // namespace

BENCHMARK(BM_SeedTableau)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkDual)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BranchAndBound)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkIntopt)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineThenGlpk)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

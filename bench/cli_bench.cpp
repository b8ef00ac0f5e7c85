// The mixmate command on the largest problems it takes, from the sample database: 30
// ingredients with 7 restricted (18 rows, the widest tableau) and 28 with 9 (20 rows).
// formulate from exec to exit beside glpsol solving the same problem from exec to exit, and
// the exact price map over 0 to 10 times an ingredient's price beside GLPK computing the same
// exact map (ranging at each breakpoint, one warm re-solve per interval), in the same process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/problem_run.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/parametric.hpp"
#include "glpk_price_map.hpp"
#include "requirements/requirement_set_file.hpp"

namespace {

namespace fs = std::filesystem;
using mixmate::formulation::FormulationProblem;

// The folder with LARGE.NGR (the first n feeds of the sample, `restricted` of them at most
// 900 g/kg) and LARGE.req (a medium steer of 300 kg gaining 1 kg a day).
fs::path problem_folder(size_t n, size_t restricted) {
  const fs::path folder = fs::temp_directory_path() / ("mixmate-bench-cli-" + std::to_string(n) +
                                                       "-" + std::to_string(restricted));
  fs::create_directories(folder);
  std::ifstream in(MIXMATE_SAMPLE, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const mixmate::formats::IngredientDatabase db = mixmate::formats::read_matrix(bytes.str());
  std::vector<std::string> names;
  std::vector<mixmate::cli::Restriction> restrictions;
  for (int k = 1; k <= mixmate::formats::kSlotCount && names.size() < n; ++k) {
    if (db.is_free(k)) continue;
    names.push_back(db.name(k));
    if (restrictions.size() < restricted) restrictions.push_back({db.name(k), 900, false});
  }
  std::ofstream(folder / "LARGE.NGR", std::ios::binary) << mixmate::formats::chosen_set_bytes(
      mixmate::cli::select_ingredients(db, names, restrictions));
  mixmate::cli::RequirementOptions o;
  o.breed = "medium";
  o.roughage = "coarse";
  o.sex = "castrate";
  o.weight = 300;
  o.gain = 1;
  std::string notes;
  std::ofstream(folder / "LARGE.req", std::ios::binary) << mixmate::formats::requirement_file_bytes(
      mixmate::requirements::requirement_file(*mixmate::cli::requirement_set_for(o, notes)));
  return folder;
}

fs::path problem_folder(const benchmark::State& state) {
  return problem_folder(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)));
}

FormulationProblem largest_problem(const benchmark::State& state) {
  const fs::path folder = problem_folder(state);
  return mixmate::cli::read_problem((folder / "LARGE.NGR").string(),
                                    (folder / "LARGE.req").string());
}

// A program's run: the wall-clock time from fork to exit, and the processor time it used
// (user and system), which the machine's other load does not lengthen.
struct Run {
  double wall = 0, processor = 0;
};

// Runs `program` with `args` in `folder`, its standard output to the file `output` there (a
// plain file, written as a user's redirection writes it).
Run run_to_exit(const fs::path& folder, const std::string& program, std::vector<std::string> args,
                const std::string& output) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string output_path = (folder / output).string();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int file = ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) _exit(127);
    ::dup2(file, STDOUT_FILENO);
    if (::chdir(folder.c_str()) != 0) _exit(127);
    ::execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " did not solve the problem");
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  return {wall, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// formulate and glpsol on the same problem, one after the other in each iteration so that
// both meet the same load on the machine: the iteration's time is formulate's wall-clock
// time, the counters give glpsol's, the ratio, and both processor times with their ratio. glpsol
// reads the problem as a CPLEX LP file written by GLPK, solves it and writes its solution to a
// file in the problem's folder: glpsol removes its output file before writing it, so it must never
// be pointed at /dev/null. The third argument: 0 the text report (formulate's default), 1 the JSON
// one.
void BM_FormulateBesideGlpsol(benchmark::State& state) {
  if (std::string(MIXMATE_GLPSOL).empty()) return state.SkipWithError("glpsol is not installed");
  const fs::path folder = problem_folder(state);
  glp_prob* lp = mixmate::testing::glpk_problem(largest_problem(state));
  if (glp_write_lp(lp, nullptr, (folder / "LARGE.lp").c_str()) != 0)
    throw std::runtime_error("GLPK did not write the LP file");
  glp_delete_prob(lp);
  const std::string mixmate = std::string(MIXMATE_BIN_DIR) + "/mixmate";
  std::vector<std::string> args{"formulate", "LARGE.NGR", "LARGE.req"};
  if (state.range(2) == 1) args.insert(args.end(), {"--format", "json"});
  Run formulate_total, glpsol_total;
  for (auto _ : state) {
    const Run formulate = run_to_exit(folder, mixmate, args, "formulate.out");
    const Run glpsol =
        run_to_exit(folder, MIXMATE_GLPSOL, {"--lp", "LARGE.lp", "-o", "LARGE.sol"}, "glpsol.out");
    formulate_total.wall += formulate.wall;
    formulate_total.processor += formulate.processor;
    glpsol_total.wall += glpsol.wall;
    glpsol_total.processor += glpsol.processor;
    state.SetIterationTime(formulate.wall);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["glpsol_ms"] = 1000 * glpsol_total.wall / runs;
  state.counters["ratio"] = formulate_total.wall / glpsol_total.wall;
  state.counters["cpu_ms"] = 1000 * formulate_total.processor / runs;
  state.counters["glpsol_cpu_ms"] = 1000 * glpsol_total.processor / runs;
  state.counters["cpu_ratio"] = formulate_total.processor / glpsol_total.processor;
}

// The ingredient swept: the third feed, a concentrate of the sample.
constexpr int kSwept = 3;

double price_of(const FormulationProblem& p) {
  return p.dm_cost[kSwept] * p.dry_matter[kSwept] / 100;
}

void BM_SweepExact(benchmark::State& state) {
  const FormulationProblem problem = largest_problem(state);
  const double price = price_of(problem);
  size_t intervals = 0;
  for (auto _ : state) {
    const auto map =
        mixmate::formulation::sweep_price(problem, problem.ingredient_name[kSwept], 0, 10 * price);
    intervals = map.intervals.size();
    benchmark::DoNotOptimize(intervals);
  }
  state.counters["intervals"] = static_cast<double>(intervals);
  state.counters["rows"] = problem.row_count;
}

void BM_SweepExactByGlpk(benchmark::State& state) {
  const FormulationProblem problem = largest_problem(state);
  const double top = 10 * problem.dm_cost[kSwept];  // c/kg DM
  glp_prob* lp = mixmate::testing::glpk_problem(problem);
  size_t intervals = 0;
  for (auto _ : state) {
    const auto map = mixmate::bench::glpk_price_map(lp, kSwept, 0, top);
    intervals = map.size();
    benchmark::DoNotOptimize(map.data());
  }
  glp_delete_prob(lp);
  state.counters["intervals"] = static_cast<double>(intervals);
  state.counters["rows"] = problem.row_count;
}

}  // namespace

BENCHMARK(BM_FormulateBesideGlpsol)
    ->ArgNames({"feeds", "restricted", "json"})
    ->Args({30, 7, 0})
    ->Args({28, 9, 0})
    ->Args({30, 7, 1})
    ->Args({28, 9, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_SweepExact)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepExactByGlpk)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// The mixmate command on the largest problems it takes, from the sample database: 30
// ingredients with 7 restricted (18 rows, the widest tableau) and 28 with 9 (20 rows).
// formulate from exec to exit, and the exact price map over 0 to 10 times an ingredient's
// price beside the same range sampled at 1,000 prices by GLPK warm-started from the
// previous basis, in the same process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/ration_report.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/parametric.hpp"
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

double run_formulate(const fs::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    if (::chdir(folder.c_str()) != 0) _exit(127);
    const std::string path = std::string(MIXMATE_BIN_DIR) + "/mixmate";
    ::execl(path.c_str(), "mixmate", "formulate", "LARGE.NGR", "LARGE.req", "--format", "json",
            static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("formulate did not give a ration");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FormulateExecToExit(benchmark::State& state) {
  const fs::path folder = problem_folder(state);
  for (auto _ : state) state.SetIterationTime(run_formulate(folder));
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

void BM_SweepSampledByGlpk(benchmark::State& state) {
  const FormulationProblem problem = largest_problem(state);
  const double price = price_of(problem);
  glp_prob* lp = mixmate::testing::glpk_problem(problem);
  const glp_smcp params = mixmate::testing::glpk_quiet_parameters();
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k) {
      glp_set_obj_coef(lp, kSwept, 10 * price * k / 999.0 * 100 / problem.dry_matter[kSwept]);
      glp_simplex(lp, &params);  // starts from the basis of the previous price
      benchmark::DoNotOptimize(glp_get_obj_val(lp));
    }
  }
  glp_delete_prob(lp);
}

}  // namespace

BENCHMARK(BM_FormulateExecToExit)
    ->Args({30, 7})
    ->Args({28, 9})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_SweepExact)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepSampledByGlpk)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

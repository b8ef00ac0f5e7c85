// The mixmate command on the largest problems it takes, from the sample database: 30
// ingredients with 7 restricted (18 rows, the widest tableau) and 28 with 9 (20 rows), and on
// 40 varied problems of the sample. formulate from exec to exit beside glpsol solving the same
// problem from exec to exit, and
// the exact price map over 0 to 10 times an ingredient's price beside GLPK computing the same
// exact map (ranging at each breakpoint, one warm re-solve per interval), in the same process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/problem_run.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formulation/formulate.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/parametric.hpp"
#include "glpk_price_map.hpp"
#include "requirements/requirement_set_file.hpp"

namespace {

namespace fs = std::filesystem;
using mixmate::formulation::FormulationProblem;

mixmate::formats::IngredientDatabase sample_database() {
  std::ifstream in(MIXMATE_SAMPLE, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return mixmate::formats::read_matrix(bytes.str());
}

// Writes LARGE.NGR (the named feeds of the sample, with their restrictions) and LARGE.req
// (the animal described) into `folder`.
void write_problem(const fs::path& folder, const mixmate::formats::IngredientDatabase& db,
                   const std::vector<std::string>& names,
                   const std::vector<mixmate::cli::Restriction>& restrictions,
                   const mixmate::cli::RequirementOptions& animal) {
  fs::create_directories(folder);
  std::ofstream(folder / "LARGE.NGR", std::ios::binary) << mixmate::formats::chosen_set_bytes(
      mixmate::cli::select_ingredients(db, names, restrictions));
  std::string notes;
  std::ofstream(folder / "LARGE.req", std::ios::binary) << mixmate::formats::requirement_file_bytes(
      mixmate::requirements::requirement_file(*mixmate::cli::requirement_set_for(animal, notes)));
}

// The folder with LARGE.NGR (the first n feeds of the sample, `restricted` of them at most
// 900 g/kg) and LARGE.req (a medium steer of 300 kg gaining 1 kg a day).
fs::path problem_folder(size_t n, size_t restricted) {
  const fs::path folder = fs::temp_directory_path() / ("mixmate-bench-cli-" + std::to_string(n) +
                                                       "-" + std::to_string(restricted));
  const mixmate::formats::IngredientDatabase db = sample_database();
  std::vector<std::string> names;
  std::vector<mixmate::cli::Restriction> restrictions;
  for (int k = 1; k <= mixmate::formats::kSlotCount && names.size() < n; ++k) {
    if (db.is_free(k)) continue;
    names.push_back(db.name(k));
    if (restrictions.size() < restricted) restrictions.push_back({db.name(k), 900, false});
  }
  mixmate::cli::RequirementOptions o;
  o.breed = "medium";
  o.roughage = "coarse";
  o.sex = "castrate";
  o.weight = 300;
  o.gain = 1;
  write_problem(folder, db, names, restrictions, o);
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

// LARGE.lp beside the problem in `folder`: the problem as GLPK writes it in the CPLEX LP form.
void write_lp_file(const fs::path& folder) {
  glp_prob* lp = mixmate::testing::glpk_problem(
      mixmate::cli::read_problem((folder / "LARGE.NGR").string(), (folder / "LARGE.req").string()));
  if (glp_write_lp(lp, nullptr, (folder / "LARGE.lp").c_str()) != 0)
    throw std::runtime_error("GLPK did not write the LP file");
  glp_delete_prob(lp);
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
  write_lp_file(folder);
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

// Varied problems of the sample that have a ration: 5 to 30 feeds drawn at random, up to 9 of
// them held to at most 100 to 900 g/kg, for an animal drawn from every breed, roughage and
// sex, 150 to 550 kg, gaining 0 to 1.2 kg a day; the same problems at every run (seed 2026).
std::vector<fs::path> varied_folders(size_t count) {
  const mixmate::formats::IngredientDatabase db = sample_database();
  std::vector<std::string> all;
  for (int k = 1; k <= mixmate::formats::kSlotCount; ++k)
    if (!db.is_free(k)) all.push_back(db.name(k));
  std::mt19937 rng(2026);
  const auto pick = [&rng](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  const char* breeds[] = {"large", "medium", "small"};
  const char* roughages[] = {"coarse", "fine"};
  const char* sexes[] = {"castrate", "female", "male"};
  std::vector<fs::path> folders;
  for (int tried = 0; folders.size() < count && tried < 50 * static_cast<int>(count); ++tried) {
    std::vector<std::string> names = all;
    std::shuffle(names.begin(), names.end(), rng);
    names.resize(static_cast<size_t>(pick(5, std::min(30, static_cast<int>(all.size())))));
    std::vector<mixmate::cli::Restriction> restrictions;
    const int restricted = pick(0, std::min(9, static_cast<int>(names.size()) - 1));
    for (int k = 0; k < restricted; ++k)
      restrictions.push_back({names[static_cast<size_t>(k)], 100.0f * pick(1, 9), false});
    mixmate::cli::RequirementOptions animal;
    animal.breed = breeds[pick(0, 2)];
    animal.roughage = roughages[pick(0, 1)];
    animal.sex = sexes[pick(0, 2)];
    animal.weight = static_cast<float>(pick(150, 550));
    animal.gain = static_cast<float>(pick(0, 12)) / 10;
    const fs::path folder =
        fs::temp_directory_path() / ("mixmate-bench-cli-varied-" + std::to_string(folders.size()));
    try {
      write_problem(folder, db, names, restrictions, animal);
    } catch (const std::exception&) {
      continue;  // a choice the shared limits refuse
    }
    const FormulationProblem problem = mixmate::cli::read_problem((folder / "LARGE.NGR").string(),
                                                                  (folder / "LARGE.req").string());
    if (!mixmate::formulation::formulate(problem).has_ration()) continue;
    write_lp_file(folder);
    folders.push_back(folder);
  }
  return folders;
}

// formulate and glpsol on each of the varied problems, one after the other on each problem:
// the time is formulate's over all of them, `ratio` that of the totals, `median_ratio` the
// median of the problems' own ratios (each over all iterations), and the lowest and highest.
void BM_FormulateBesideGlpsolVaried(benchmark::State& state) {
  if (std::string(MIXMATE_GLPSOL).empty()) return state.SkipWithError("glpsol is not installed");
  const std::vector<fs::path> folders = varied_folders(static_cast<size_t>(state.range(0)));
  const std::string mixmate = std::string(MIXMATE_BIN_DIR) + "/mixmate";
  std::vector<Run> formulate_totals(folders.size()), glpsol_totals(folders.size());
  for (auto _ : state) {
    double wall = 0;
    for (size_t k = 0; k < folders.size(); ++k) {
      const Run formulate = run_to_exit(folders[k], mixmate,
                                        {"formulate", "LARGE.NGR", "LARGE.req"}, "formulate.out");
      const Run glpsol = run_to_exit(folders[k], MIXMATE_GLPSOL,
                                     {"--lp", "LARGE.lp", "-o", "LARGE.sol"}, "glpsol.out");
      formulate_totals[k].wall += formulate.wall;
      glpsol_totals[k].wall += glpsol.wall;
      wall += formulate.wall;
    }
    state.SetIterationTime(wall);
  }
  std::vector<double> ratios;
  double formulate_all = 0, glpsol_all = 0;
  for (size_t k = 0; k < folders.size(); ++k) {
    ratios.push_back(formulate_totals[k].wall / glpsol_totals[k].wall);
    formulate_all += formulate_totals[k].wall;
    glpsol_all += glpsol_totals[k].wall;
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["problems"] = static_cast<double>(folders.size());
  state.counters["ratio"] = formulate_all / glpsol_all;
  state.counters["median_ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  state.counters["lowest_ratio"] = ratios.empty() ? 0 : ratios.front();
  state.counters["highest_ratio"] = ratios.empty() ? 0 : ratios.back();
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
BENCHMARK(BM_FormulateBesideGlpsolVaried)
    ->ArgNames({"problems"})
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(25);
BENCHMARK(BM_SweepExact)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SweepExactByGlpk)->Args({30, 7})->Args({28, 9})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

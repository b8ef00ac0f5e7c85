// mixmate formulate: the least-cost ration of an .NGR and a .req file, or of a ration file,
// in text, JSON or CSV, with a herd's day and a mixer sheet on request. Exit status 1 when
// there is no ration.
#include <iostream>
#include <memory>

#include "cli/explanation_lists.hpp"
#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/load_warnings.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_command.hpp"
#include "cli/report_formats.hpp"
#include "cli/subcommands.hpp"

namespace mixmate::cli {

namespace {

constexpr NumberRange kHeadRange{1, 100000, "head"};
constexpr NumberRange kMixerRange{1, 100000, "kg"};
constexpr size_t kErrorWidth = 80;  // standard error is read beside the data, often in a log

struct FormulateRun {
  std::string feeds;
  std::string needs;
  std::string format = "text";
  std::optional<int> head;
  std::optional<double> mixer;
  bool crlf = false;
};

std::optional<MixerSheet> sheet_for(const FormulateRun& run,
                                    const formulation::FormulationResult& result) {
  if (run.mixer && !run.head) throw CommandFailure("--mixer needs --head");
  if (!run.head || !result.has_ration()) return std::nullopt;
  return mixer_sheet(result, *run.head, run.mixer.value_or(0));
}

// Beside a CSV without a ration, the outcome in words on standard error, with why.
void say_outcome(const formulation::FormulationProblem& problem,
                 const formulation::FormulationResult& result) {
  switch (result.outcome) {
    case formulation::SolveOutcome::infeasible: {
      std::string why = explanation_lists(problem, result.infeasibility, kErrorWidth);
      if (!why.empty()) why.pop_back();  // the line end print_error gives
      print_error("no feasible solution found" + (why.empty() ? "" : "\n" + why));
      return;
    }
    case formulation::SolveOutcome::unbounded:
      print_error("the solution is unbounded");
      return;
    case formulation::SolveOutcome::iteration_limit:
      print_error("no solution found after 500 iterations");
      return;
    case formulation::SolveOutcome::optimal:
      print_error("the values are out of the range the solver can handle");
      return;
  }
}

int run_formulate(const FormulateRun& run) {
  std::optional<formulation::FormulationProblem> loaded;
  const formats::LineEnd csv_end = run.crlf ? formats::LineEnd::crlf : formats::LineEnd::lf;
  if (is_ration_file(run.feeds)) {
    if (!run.needs.empty()) throw CommandFailure("a ration file names its own requirements");
    LoadedRation ration = load_ration(run.feeds);
    if (!ration.seed)
      return formulate_ration_file(ration, run.format, csv_end, {run.head, run.mixer});
    loaded = std::move(ration.seed);  // blend can hold it: blend's numbers exactly
  } else if (run.needs.empty()) {
    throw CommandFailure("give FEEDS.NGR and NEEDS.req, or a ration file RATION.toml");
  } else {
    loaded = read_problem(input_file_name(run.feeds, "NGR"), input_file_name(run.needs, "REQ"));
  }
  const formulation::FormulationProblem& problem = *loaded;
  warn_of_problem(problem);
  const formulation::FormulationResult result = solve_problem(problem);
  const std::optional<MixerSheet> sheet = sheet_for(run, result);
  if (run.format == "json") {
    print_data(report_json(problem, result, sheet));
  } else if (run.format == "csv") {
    print_data(report_csv(result, csv_end));
    if (!result.has_ration()) say_outcome(problem, result);
  } else {
    print_text(report_text(problem, result, sheet, output_width()));
  }
  return result.has_ration() ? exit_status::produced : exit_status::no_ration;
}

}  // namespace

void add_formulate_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<FormulateRun>();
  CLI::App* sub = add_command(app, "formulate",
                              "The least-cost ration of an .NGR and a .req file, as blend solves "
                              "it, or of a ration file (.toml)");
  sub->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients, or a ration file RATION.toml")
      ->required();
  sub->add_option("NEEDS.req", run->needs, "The requirements (not with a ration file)");
  sub->add_option("--format", run->format,
                  "text (80 columns), json, or csv (one row per ingredient)")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  sub->add_flag("--crlf", run->crlf, "End CSV lines with CR LF instead of LF");
  add_number_option(sub, "--head", run->head, kHeadRange,
                    "Number of head: the herd's feed for a day");
  add_number_option(sub, "--mixer", run->mixer, kMixerRange,
                    "Mixer capacity, kg fresh: the day in full loads and a last load");
  sub->callback([run, &chosen] { chosen = [run] { return run_formulate(*run); }; });
}

}  // namespace mixmate::cli

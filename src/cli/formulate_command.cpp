// mixmate formulate: the least-cost ration of an .NGR and a .req file, or of a ration file,
// in text, JSON or CSV, with the feeding sheet of a pen on request (the sheet command's
// options --head and --mixer). Exit status 1 when
// there is no ration.
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/explanation_lists.hpp"
#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/load_warnings.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_command.hpp"
#include "cli/ration_views.hpp"
#include "cli/report_formats.hpp"
#include "cli/saved_records.hpp"
#include "cli/sheet_options.hpp"
#include "cli/sheet_source.hpp"
#include "cli/subcommands.hpp"
#include "formats/json_text.hpp"

namespace mixmate::cli {

namespace {

constexpr size_t kErrorWidth = 80;  // standard error is read beside the data, often in a log

struct FormulateRun {
  std::string feeds;
  std::string needs;
  std::string format = "text";
  SheetChoice sheet;
  std::optional<std::string> save;  // the record to write
  bool crlf = false;
  bool sheet_asked() const { return sheet.head || sheet.mixer; }
  // the date heads only the feeding sheet: without one the local time zone is never read
  std::string sheet_date() const { return sheet_asked() ? today() : std::string(); }
};

// The feeding sheet of --head and --mixer, after the answer: as text, or in JSON under
// "sheet". CSV holds one table, so it is refused there.
std::string with_sheet(const FormulateRun& run, const std::string& answer,
                       const std::vector<formulation::SheetFeed>& feeds,
                       const SheetHeading& heading) {
  if (!run.sheet_asked()) return answer;
  const formulation::FeedingSheet sheet = sheet_of(feeds, run.sheet);
  if (run.format != "json") return answer + "\n" + sheet_text(heading, sheet);
  nlohmann::ordered_json out = nlohmann::ordered_json::parse(answer);
  out["sheet"] = nlohmann::ordered_json::parse(sheet_json(heading, sheet));
  return formats::json_text(out);
}

void check_sheet_request(const FormulateRun& run) {
  if (run.sheet.mixer && !run.sheet.head) throw CommandFailure("--mixer needs --head");
  if (run.sheet_asked() && run.format == "csv")
    throw CommandFailure(
        "--head and --mixer add a feeding sheet, which the ration's CSV cannot hold: use "
        "mixmate sheet --format csv");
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
  check_sheet_request(run);
  if (run.save) record_file_name(*run.save);  // a name that cannot be used, at once
  const formats::LineEnd csv_end = run.crlf ? formats::LineEnd::crlf : formats::LineEnd::lf;
  if (is_ration_file(run.feeds)) {
    if (!run.needs.empty()) throw CommandFailure("a ration file names its own requirements");
    LoadedRation ration = load_ration(run.feeds);
    if (!ration.seed)
      return formulate_ration_file(
          ration, run.format, csv_end,
          [&run, &name = run.feeds](const std::string& answer,
                                    const formulation::RationResult& result) {
            return with_sheet(run, answer, sheet_feeds(result),
                              {ration_name(name), {name}, "", run.sheet_date()});
          },
          [&run](const formulation::RationResult& result) {
            if (!run.save) return;
            formats::SavedRation record = saved_ration(*run.save, result, {run.feeds});
            record.text = ration_text(result);
            record.json = ration_json(result);
            write_record(*run.save, std::move(record));
          });
    loaded = std::move(ration.seed);  // blend can hold it: blend's numbers exactly
  } else if (run.needs.empty()) {
    throw CommandFailure("give FEEDS.NGR and NEEDS.req, or a ration file RATION.toml");
  } else {
    loaded = read_problem(input_file_name(run.feeds, "NGR"), input_file_name(run.needs, "REQ"));
  }
  const formulation::FormulationProblem& problem = *loaded;
  warn_of_problem(problem);
  const formulation::FormulationResult result = solve_problem(problem);
  const bool from_ration_file = is_ration_file(run.feeds);
  const SheetHeading heading{
      ration_name(from_ration_file ? run.feeds : problem.ingredient_file_name),
      from_ration_file
          ? std::vector<std::string>{run.feeds}
          : std::vector<std::string>{problem.ingredient_file_name, problem.requirement_file_name},
      "", run.sheet_date()};
  const std::vector<formulation::SheetFeed> feeds =
      result.has_ration() ? sheet_feeds(problem, result) : std::vector<formulation::SheetFeed>{};
  const bool sheet = result.has_ration();
  // all of the answer first: a refused sheet keeps the record from being written
  std::string answer;
  if (run.format == "json") {
    answer = report_json(problem, result);
    if (sheet) answer = with_sheet(run, answer, feeds, heading);
  } else if (run.format == "csv") {
    answer = report_csv(result, csv_end);
  } else {
    answer = report_text(problem, result, output_width());
    if (sheet) answer = with_sheet(run, answer, feeds, heading);
  }
  if (run.save) {
    formats::SavedRation record = saved_ration(*run.save, problem, result, heading.files);
    record.text = report_text(problem, result);
    record.json = report_json(problem, result);
    write_record(*run.save, std::move(record));
  }
  if (run.format == "text") {
    print_text(answer);
  } else {
    print_data(answer);
    if (run.format == "csv" && !result.has_ration()) say_outcome(problem, result);
  }
  return result.has_ration() ? exit_status::produced : exit_status::no_ration;
}

}  // namespace

std::optional<Chosen> plain_formulate(int argc, char** argv) {
  static constexpr std::string_view kFormats[] = {"text", "json", "csv"};
  const auto one_of = [](const auto& names, std::string_view arg) {
    return std::find(std::begin(names), std::end(names), arg) != std::end(names);
  };
  if (argc < 3 || std::string_view(argv[1]) != "formulate") return std::nullopt;
  auto run = std::make_shared<FormulateRun>();
  std::vector<std::string> files;
  bool format_given = false;
  for (int k = 2; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--format" && !format_given && k + 1 < argc && one_of(kFormats, argv[k + 1])) {
      run->format = argv[++k];
      format_given = true;
    } else if (arg.empty() || arg[0] == '-' || one_of(kCommandNames, arg)) {
      return std::nullopt;  // an option, or a word CLI11 may take for a command
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty() || files.size() > 2) return std::nullopt;
  run->feeds = files[0];
  if (files.size() == 2) run->needs = files[1];
  return Chosen([run] { return run_formulate(*run); });
}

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
  add_sheet_options(sub, run->sheet, false);
  sub->add_option("--save", run->save,
                  "Keep a dated record of everything asked and answered in NAME.json, for "
                  "mixmate show and compare");
  sub->callback([run, &chosen] { chosen = [run] { return run_formulate(*run); }; });
}

}  // namespace mixmate::cli

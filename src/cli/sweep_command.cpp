// mixmate sweep: the map of the ration over a range of one price or one limit
// over a range, made and written by the formulation library as CSV or JSON, and drawn as
// SVG on request. Exit status 1 when no part of the range has a ration.
#include <iostream>
#include <memory>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/load_warnings.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_command.hpp"
#include "cli/subcommands.hpp"
#include "formulation/parametric.hpp"
#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::cli {

namespace {

// A price in $ per tonne fresh or a requirement in its row's unit: never below 0, and within
// what the problem's single-precision figures hold with room to spare.
constexpr NumberRange kBoundRange{0, 1e9, ""};

struct SweepRun {
  std::string feeds;
  std::string needs;
  std::string price;
  std::string requirement;
  double from = 0;
  double to = 0;
  std::string format = "csv";
  std::string svg;
  bool crlf = false;
};

formulation::SweepMap map_of(const SweepRun& run) {
  if (run.price.empty() == run.requirement.empty())
    throw CommandFailure("give one of --price NAME and --requirement LABEL");
  if (run.from == run.to)
    throw CommandFailure("the range from " + formulation::number_text(run.from) + " to " +
                         formulation::number_text(run.to) +
                         " has no width: a map needs --to above --from (formulate gives the "
                         "ration at one value)");
  if (is_ration_file(run.feeds)) {
    if (!run.needs.empty()) throw CommandFailure("a ration file names its own requirements");
    return sweep_ration_file(load_ration(run.feeds), run.price, run.requirement, run.from, run.to);
  }
  if (run.needs.empty())
    throw CommandFailure("give FEEDS.NGR and NEEDS.req, or a ration file RATION.toml");
  const formulation::FormulationProblem problem =
      read_problem(input_file_name(run.feeds, "NGR"), input_file_name(run.needs, "REQ"));
  warn_of_problem(problem);
  try {
    return run.price.empty()
               ? formulation::sweep_requirement(problem, run.requirement, run.from, run.to)
               : formulation::sweep_price(problem, run.price, run.from, run.to);
  } catch (const formulation::SweepRefused& refused) {
    throw CommandFailure(refused.what());
  }
}

// What kind of map it is, for the reader of the terminal: of the integer problem, curved.
void report_kind(const formulation::SweepMap& map) {
  if (map.integer)
    print_error(
        "the map is of the integer problem (practical levels): every ration on it is "
        "proven optimal");
  if (map.curved)
    print_error("the least cost is curved between the points of each piece, not a straight line");
  for (const std::string& note : map.notes) print_error(note);
}

// "no ration from 8 to 9.5" for each stretch of the range without one.
bool report_gaps(const formulation::SweepMap& map) {
  bool any_ration = false;
  for (const formulation::SweepInterval& i : map.intervals) {
    any_ration = any_ration || i.has_ration;
    if (!i.has_ration)
      print_error("no ration from " + formulation::number_text(i.from) + " to " +
                  formulation::number_text(i.to) + (map.unit == "ratio" ? "" : " " + map.unit));
  }
  return any_ration;
}

// "Ration of herd.NGR and steer.req": the files by the names they have on disk.
std::string ration_words(const SweepRun& run) {
  if (run.needs.empty()) return "Ration of " + found_file_name(run.feeds);
  return "Ration of " + found_file_name(input_file_name(run.feeds, "NGR")) + " and " +
         found_file_name(input_file_name(run.needs, "REQ"));
}

int run_sweep(const SweepRun& run) {
  const formulation::SweepMap map = map_of(run);
  print_data(run.format == "json" ? formulation::sweep_json(map)
                                  : formulation::sweep_csv(map, run.crlf ? formats::LineEnd::crlf
                                                                         : formats::LineEnd::lf));
  if (!run.svg.empty()) write_output(run.svg, formulation::sweep_svg(map, ration_words(run)));
  report_kind(map);
  return report_gaps(map) ? exit_status::produced : exit_status::no_ration;
}

}  // namespace

void add_sweep_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<SweepRun>();
  CLI::App* sub =
      add_command(app, "sweep",
                  "The map of the ration over a range of a price or a limit: every breakpoint "
                  "where the ration changes");
  sub->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients, or a ration file RATION.toml")
      ->required();
  sub->add_option("NEEDS.req", run->needs, "The requirements (not with a ration file)");
  sub->add_option("--price", run->price, "The ingredient whose price moves ($ per tonne fresh)");
  sub->add_option("--requirement", run->requirement,
                  "The label of the row whose requirement moves");
  add_number_option(sub, "--from", run->from, kBoundRange, "Start of the range")->required();
  add_number_option(sub, "--to", run->to, kBoundRange, "End of the range")->required();
  sub->add_option("--format", run->format, "csv or json")->check(CLI::IsMember({"csv", "json"}));
  sub->add_option("--svg", run->svg, "Draw the map into this SVG file");
  sub->add_flag("--crlf", run->crlf, "End CSV lines with CR LF instead of LF");
  sub->callback([run, &chosen] { chosen = [run] { return run_sweep(*run); }; });
}

}  // namespace mixmate::cli

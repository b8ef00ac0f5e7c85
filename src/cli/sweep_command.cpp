// mixmate sweep: the exact price map of one ingredient's price or one row's requirement
// over a range, as CSV or JSON, and drawn as SVG on request.
#include <iostream>
#include <memory>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/map_formats.hpp"
#include "cli/output.hpp"
#include "cli/ration_report.hpp"
#include "cli/subcommands.hpp"
#include "core/number_forms.hpp"

namespace mixmate::cli {

namespace {

struct SweepRun {
  std::string feeds;
  std::string needs;
  std::string price;
  std::string requirement;
  double from = 0;
  double to = 0;
  std::string format = "csv";
  std::string svg;
};

int run_sweep(const SweepRun& run) {
  if (run.price.empty() == run.requirement.empty())
    throw CommandFailure("give one of --price NAME and --requirement LABEL");
  const formulation::FormulationProblem problem = read_problem(run.feeds, run.needs);
  const PriceMap map = run.price.empty()
                           ? sweep_requirement(problem, run.requirement, run.from, run.to)
                           : sweep_price(problem, run.price, run.from, run.to);
  std::vector<std::string> names;
  for (int j = 1; j <= problem.ingredient_count; ++j) names.push_back(problem.ingredient_name[j]);
  const std::string unit = map.price ? "price of " + map.swept + ", $ per tonne fresh"
                                     : "requirement " + map.swept + ", its unit per kg DM";
  print_data(run.format == "json" ? map_json(map, names, unit) : map_csv(map, names));
  if (!run.svg.empty()) write_output(run.svg, map_svg(map, names, unit));
  if (map.intervals.empty()) print_error("the problem has no ration at " + number_digits(run.from));
  if (map.infeasible_beyond)
    print_error("no ration beyond " + number_digits(map.intervals.back().to));
  return map.intervals.empty() ? exit_status::no_ration : exit_status::produced;
}

}  // namespace

void add_sweep_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<SweepRun>();
  CLI::App* sub =
      add_command(app, "sweep", "The exact price map: every breakpoint where the ration changes");
  sub->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients")->required();
  sub->add_option("NEEDS.req", run->needs, "The requirements")->required();
  sub->add_option("--price", run->price, "The ingredient whose price moves ($ per tonne fresh)");
  sub->add_option("--requirement", run->requirement,
                  "The label of the row whose requirement moves");
  sub->add_option("--from", run->from, "Start of the range")->required();
  sub->add_option("--to", run->to, "End of the range")->required();
  sub->add_option("--format", run->format, "csv or json")->check(CLI::IsMember({"csv", "json"}));
  sub->add_option("--svg", run->svg, "Draw the map into this SVG file");
  sub->callback([run, &chosen] { chosen = [run] { return run_sweep(*run); }; });
}

}  // namespace mixmate::cli

// mixmate ration new: the ration file of an .NGR and a .req, equal to what blend solves, with
// commented examples of each kind of limit; the formulate command's answer for a ration file
// beyond blend, on the general engine; and the sweep command's map of a ration file.
#include "cli/ration_command.hpp"

#include <filesystem>
#include <memory>

#include "cli/explanation_lists.hpp"
#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_views.hpp"
#include "cli/subcommands.hpp"
#include "formats/chosen_file.hpp"
#include "formulation/parametric.hpp"
#include "formulation/ration_result.hpp"
#include "formulation/ration_sweep.hpp"

namespace mixmate::cli {

namespace {

struct RationNewRun {
  std::string feeds;
  std::string needs;
  std::string output;
};

// A path as the ration file at `output` reaches it.
std::string from_output(const std::string& path, const std::string& output) {
  const std::filesystem::path folder = std::filesystem::path(output).parent_path();
  if (output.empty() || folder.empty() || std::filesystem::path(path).is_absolute()) return path;
  std::error_code ignored;
  const std::filesystem::path relative = std::filesystem::proximate(
      std::filesystem::absolute(path), std::filesystem::absolute(folder), ignored);
  return relative.empty() ? path : relative.string();
}

std::string toml_name(const std::string& name) {
  return is_ration_file(name) ? name : name + ".toml";
}

formats::RationFile ration_of(const RationNewRun& run, const std::string& output) {
  read_problem(run.feeds, run.needs);  // both files as blend takes them, or the reason not
  try {
    return formats::ration_file_for(formats::read_chosen_file(read_input(run.feeds)),
                                    from_output(run.feeds, output), from_output(run.needs, output));
  } catch (const formats::RationRefused& refused) {
    throw CommandFailure(located(run.feeds, 0, refused.what()));
  }
}

int run_ration_new(const RationNewRun& run) {
  const std::string output = run.output.empty() ? "" : toml_name(run.output);
  const std::string text = formats::ration_file_text(ration_of(run, output));
  if (output.empty())
    print_data(text);
  else
    write_output(output, text);
  return exit_status::produced;
}

}  // namespace

namespace {

// The node and time limits of the practical levels' search, as the file sets them.
formulation::MipOptions search_of(const LoadedRation& ration) {
  formulation::MipOptions search;
  const formats::PracticalLevels& practical = ration.file.practical;
  if (practical.node_limit) search.node_limit = *practical.node_limit;
  if (practical.time_limit) search.time_limit_seconds = *practical.time_limit;
  return search;
}

}  // namespace

int formulate_ration_file(const LoadedRation& ration, const std::string& format,
                          formats::LineEnd csv_end, const AnswerAddition& add,
                          const AnswerKeeping& keep) {
  formulation::RationSolveOptions options;
  options.search = search_of(ration);
  const formulation::RationResult result = formulation::solve_ration(ration.model, options);
  const bool ration_found = result.status == formulation::RationStatus::optimal ||
                            result.status == formulation::RationStatus::stopped;
  const auto added = [&](const std::string& answer) {
    return ration_found && add ? add(answer, result) : answer;
  };
  // all of the answer first: a refused addition keeps anything from being written
  const std::string answer = format == "json"  ? added(ration_json(result))
                             : format == "csv" ? ration_csv(result, csv_end)
                                               : added(ration_text(result, output_width()));
  if (keep) keep(result);
  if (format == "text")
    print_text(answer);
  else
    print_data(answer);
  return ration_found ? exit_status::produced : exit_status::no_ration;
}

formulation::SweepMap sweep_ration_file(const LoadedRation& ration, const std::string& price,
                                        const std::string& limit, double from, double to) {
  try {
    if (ration.seed)
      return price.empty() ? formulation::sweep_requirement(*ration.seed, limit, from, to)
                           : formulation::sweep_price(*ration.seed, price, from, to);
    const formulation::MipOptions search = search_of(ration);
    return price.empty() ? formulation::sweep_ration_limit(ration.model, limit, from, to, search)
                         : formulation::sweep_ration_price(ration.model, price, from, to, search);
  } catch (const formulation::SweepRefused& refused) {
    throw CommandFailure(refused.what());
  }
}

void add_ration_command(CLI::App& app, Chosen& chosen) {
  CLI::App* ration = add_command(app, "ration", "Ration files: the problem in one file");
  ration->require_subcommand(1, 1);
  auto run = std::make_shared<RationNewRun>();
  CLI::App* made =
      add_command(*ration, "new", "The ration file of an .NGR and a .req, as blend solves them");
  made->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients")->required();
  made->add_option("NEEDS.req", run->needs, "The requirements")->required();
  made->add_option("-o,--output", run->output,
                   "The ration file to write (.toml; standard output without)");
  made->callback([run, &chosen] { chosen = [run] { return run_ration_new(*run); }; });
}

}  // namespace mixmate::cli

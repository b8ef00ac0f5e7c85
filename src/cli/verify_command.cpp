// mixmate verify: a saved JSON answer of formulate checked against its two files in exact
// rational arithmetic. Exit status 0 when it is proved, 1 with the first condition that
// fails.
#include <memory>
#include <stdexcept>

#include "cli/exact_proof.hpp"
#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/subcommands.hpp"

namespace mixmate::cli {

namespace {

struct VerifyRun {
  std::string feeds;
  std::string needs;
  std::string answer;
};

ClaimedAnswer claimed(const std::string& name) {
  try {
    return answer_from_json(read_input(name));
  } catch (const std::invalid_argument&) {
    throw CommandFailure(name + ": not a JSON answer of mixmate formulate");
  }
}

int run_verify(const VerifyRun& run) {
  const ClaimedAnswer answer = claimed(run.answer);
  const std::string violation = first_violation(read_problem(run.feeds, run.needs), answer);
  if (!violation.empty()) {
    print_text("not proved: " + violation + "\n");
    return exit_status::no_ration;
  }
  print_text(answer.outcome == "optimal"
                 ? "proved: the ration meets every row and no ration costs less\n"
                 : "proved: no ration meets the rows\n");
  return exit_status::produced;
}

}  // namespace

void add_verify_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<VerifyRun>();
  CLI::App* sub = add_command(
      app, "verify", "Proves a saved JSON answer of formulate exactly against its two files");
  sub->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients")->required();
  sub->add_option("NEEDS.req", run->needs, "The requirements")->required();
  sub->add_option("ANSWER.json", run->answer, "The answer of mixmate formulate --format json")
      ->required();
  sub->callback([run, &chosen] { chosen = [run] { return run_verify(*run); }; });
}

}  // namespace mixmate::cli

// mixmate verify: a saved JSON answer of formulate checked in exact rational arithmetic
// against the files it answers: an .NGR and a .req, or a ration file. Exit status 0 when it
// is proved, 1 with the first condition that fails.
#include <memory>
#include <stdexcept>

#include "cli/exact_proof.hpp"
#include "cli/explanation_lists.hpp"
#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/output.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_loading.hpp"
#include "cli/ration_proof.hpp"
#include "cli/subcommands.hpp"
#include "core/word_wrap.hpp"

namespace mixmate::cli {

namespace {

// The three positional arguments as given. With a ration file the second one is the answer, so
// needs then holds the answer's name and answer stays empty.
struct VerifyRun {
  std::string feeds;
  std::string needs;
  std::string answer;
};

// The verdict filled at blanks to the terminal's width.
std::string filled(const std::string& text) {
  std::string out;
  // Every wrapped line gets its own line end, the last one included.
  for (const std::string& line : wrap_words(text, output_width())) out += line + "\n";
  return out;
}

// Why the answer is not proved (empty when it is), and what is proved.
struct Verdict {
  // Decides the outcome: report looks at proved only when this is empty, so proved may be filled
  // in before the check's result is known.
  std::string violation;
  std::string proved;
};

int report(const Verdict& v) {
  if (!v.violation.empty()) {
    print_text(filled("not proved: " + v.violation));
    return exit_status::no_ration;
  }
  print_text(filled("proved: " + v.proved));
  return exit_status::produced;
}

// Claim appears only as the return type, so each call has to name it. Only an invalid_argument
// becomes the message below; a failure of another type passes through unchanged.
template <typename Claim, typename Read>
Claim claimed(const std::string& name, Read read) {
  try {
    return read(read_input(name));
  } catch (const std::invalid_argument&) {
    throw CommandFailure(name + ": not a JSON answer of mixmate formulate");
  }
}

Verdict blend_verdict(const formulation::FormulationProblem& problem, const std::string& answer) {
  const ClaimedAnswer claim = claimed<ClaimedAnswer>(answer, answer_from_json);
  // Any outcome other than "optimal" is worded as a claim that no ration exists.
  return {first_violation(problem, claim),
          claim.outcome == "optimal" ? "the ration meets every row and no ration costs less"
                                     : "no ration meets the rows"};
}

// Words the claim no more strongly than its proof. With practical levels, an optimal answer is
// proved cheapest only among rations with the same feeds in use; whether another choice of feeds
// is cheaper rests on the search.
std::string ration_proved(const RationClaim& claim) {
  if (claim.outcome == "infeasible")
    return claim.practical_levels ? "no ration meets the rows, even without the practical levels"
                                  : "no ration meets the rows";
  if (!claim.practical_levels) return "the ration meets every row and no ration costs less";
  return std::string(
             "the ration meets every row and the practical levels, and no ration with the same "
             "feeds in use costs less; ") +
         (claim.outcome == "optimal"
              ? "that no other choice of feeds costs less is the search's finding (branch and "
                "bound), not part of this proof"
              : "the search stopped before it could show that no other choice of feeds costs "
                "less");
}

Verdict ration_verdict(const LoadedRation& ration, const std::string& answer) {
  // A ration with a seed has an answer of the other JSON form, so it must be read as a
  // ClaimedAnswer and not as a RationClaim.
  if (ration.seed) return blend_verdict(*ration.seed, answer);  // answered as blend answers it
  const RationClaim claim = claimed<RationClaim>(answer, ration_claim_from_json);
  return {first_ration_violation(ration.model, claim), ration_proved(claim)};
}

int run_verify(VerifyRun run) {
  if (is_ration_file(run.feeds)) {
    // A third argument means that a requirements file was given as well, which would leave it
    // unclear which file is the answer.
    if (!run.answer.empty())
      throw CommandFailure(
          "a ration file names its own requirements: give RATION.toml ANSWER.json");
    if (run.needs.empty())
      throw CommandFailure("give the answer ANSWER.json after the ration file");
    return report(ration_verdict(load_ration(run.feeds), run.needs));
  }
  // The parser cannot require the third argument, because the ration file form has only two, so it
  // is checked here.
  if (run.answer.empty())
    throw CommandFailure("give FEEDS.NGR NEEDS.req ANSWER.json, or RATION.toml ANSWER.json");
  return report(blend_verdict(read_problem(run.feeds, run.needs), run.answer));
}

}  // namespace

void add_verify_command(CLI::App& app, Chosen& chosen) {
  // Shared, because the options write into it during parsing and the chosen work reads it after
  // this function has returned.
  auto run = std::make_shared<VerifyRun>();
  CLI::App* sub = add_command(app, "verify",
                              "Proves a saved JSON answer of formulate exactly against its files");
  sub->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients, or a ration file RATION.toml")
      ->required();
  sub->add_option("NEEDS.req", run->needs, "The requirements (the answer after a ration file)")
      ->required();
  sub->add_option("ANSWER.json", run->answer, "The answer of mixmate formulate --format json");
  // The stored work holds its own share of run; chosen is held by reference and must outlive the
  // parsing.
  sub->callback([run, &chosen] { chosen = [run] { return run_verify(*run); }; });
}

}  // namespace mixmate::cli

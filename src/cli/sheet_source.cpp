/*
 * Turns the file names of a request into a heading and a list of feeds per head. load_sheet_source
 * takes one of three paths: a ration file that carries a seed problem, a ration file solved
 * through its model, or an ingredient file with its requirements. Each path solves first, gives up
 * through no_ration when there is nothing to feed, and then hands the result to one of the two
 * sheet_feeds overloads. The pen in the heading stays empty here.
 */
#include "cli/sheet_source.hpp"

#include <filesystem>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/load_warnings.hpp"
#include "cli/problem_run.hpp"
#include "cli/ration_loading.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

constexpr int kEnergyGroup = 0;  // ME
constexpr int kFibreGroup = 7;   // Fibr

[[noreturn]] void no_ration() {
  throw CommandFailure("the problem has no ration to feed (see mixmate formulate)",
                       exit_status::no_ration);
}

}  // namespace

std::vector<SheetFeed> sheet_feeds(const FormulationProblem& problem,
                                   const FormulationResult& result) {
  std::vector<SheetFeed> feeds;
  // The groups follow the first le_row_count rows, so with le_row_count 5 the energy row is 6 and
  // the fibre row 13.
  const int energy_row = problem.le_row_count + 1 + kEnergyGroup;
  const int fibre_row = problem.le_row_count + 1 + kFibreGroup;
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    const ResultEntry* entry = result.entry_of(j);
    // Written as "not above 0" so that an amount that is not a number is left out too.
    if (entry == nullptr || !(entry->fresh_amount > 0)) continue;
    // Ingredients are numbered from 1 in the problem but stored from 0 here.
    const IngredientCost& cost = result.ingredients[static_cast<size_t>(j - 1)];
    feeds.push_back(
        {entry->name, problem.dry_matter[j], entry->fresh_amount, cost.price.fresh_cost,
         feed_kind(problem.composition[fibre_row][j], problem.composition[energy_row][j])});
  }
  return feeds;
}

std::vector<SheetFeed> sheet_feeds(const RationResult& result) {
  std::vector<SheetFeed> feeds;
  for (const RationFeedFigures& f : result.feeds)
    if (f.used && f.fresh_kg_per_head_per_day > 0)
      feeds.push_back({f.name, f.dm_g_per_kg, f.fresh_kg_per_head_per_day, f.price_fresh_per_tonne,
                       FeedKind::other});
  return feeds;
}

std::string ration_name(const std::string& file) {
  // Only the last extension goes: "data/herd.v2.NGR" gives "herd.v2".
  return std::filesystem::path(file).stem().string();
}

SheetSource load_sheet_source(const std::string& feeds, const std::string& needs) {
  SheetSource source;
  source.heading.date = today();
  if (is_ration_file(feeds)) {
    if (!needs.empty()) throw CommandFailure("a ration file names its own requirements");
    LoadedRation ration = load_ration(feeds);
    source.heading.ration = ration_name(feeds);
    source.heading.files = {feeds};
    // A seed is solved as an ordinary problem, so its feeds get their kinds from the analyses;
    // otherwise the model is solved.
    if (ration.seed) {
      const FormulationResult result = solve_problem(*ration.seed);
      if (!result.has_ration()) no_ration();
      source.feeds = sheet_feeds(*ration.seed, result);
    } else {
      const RationResult result = solve_ration(ration.model);
      // A search that stopped early still counts as having a ration; every other status but
      // optimal ends here.
      if (result.status != RationStatus::optimal && result.status != RationStatus::stopped)
        no_ration();
      source.feeds = sheet_feeds(result);
    }
    return source;
  }
  if (needs.empty())
    throw CommandFailure("give FEEDS.NGR and NEEDS.req, or a ration file RATION.toml");
  // The names are resolved once, so the heading lists the very names that were read.
  const std::string ngr = input_file_name(feeds, "NGR");
  const std::string req = input_file_name(needs, "REQ");
  const FormulationProblem problem = read_problem(ngr, req);
  warn_of_problem(problem);
  const FormulationResult result = solve_problem(problem);
  if (!result.has_ration()) no_ration();
  source.heading.ration = ration_name(ngr);
  source.heading.files = {ngr, req};
  source.feeds = sheet_feeds(problem, result);
  return source;
}

}  // namespace mixmate::cli

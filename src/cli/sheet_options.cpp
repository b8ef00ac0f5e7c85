/*
 * Offers the options that say how a ration is fed to a pen, and turns the answers into a feeding
 * sheet. add_sheet_options binds the options to a SheetChoice while the command line is being set
 * up; sheet_of reads that choice after parsing. The pen's name and the --dm texts are checked only
 * in sheet_of, so it can refuse a choice that parsed well.
 */
#include "cli/sheet_options.hpp"

#include "cli/failure.hpp"
#include "cli/number_option.hpp"

namespace mixmate::cli {

namespace {

constexpr NumberRange kHeadRange{1, 100000, "head"};
constexpr NumberRange kRefusalsRange{0, 50, "%"};
constexpr NumberRange kStepRange{0.01, 100, "kg"};
constexpr NumberRange kDryMatterRange{1, 1000, "g/kg"};
constexpr size_t kLongestPen = 40;

// Splits at the first '=' and takes all that follows as the number: "Hay=850" gives Hay and 850.
// An empty name is refused, and the feed's name goes into the label handed to checked_number.
std::pair<std::string, double> dm_figure(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0)
    throw CommandFailure("--dm takes NAME=G (g/kg fresh), not " + text);
  return {text.substr(0, equals), checked_number("--dm " + text.substr(0, equals),
                                                 text.substr(equals + 1), kDryMatterRange)};
}

}  // namespace

void add_sheet_options(CLI::App* app, SheetChoice& choice, bool all) {
  CLI::Option* head =
      add_number_option(app, "--head", choice.head, kHeadRange, "Number of head in the pen");
  add_number_option(app, "--mixer", choice.mixer, kMixerRange,
                    "Mixer capacity, kg fresh: the day in the fewest equal loads it holds");
  // Without `all`, a command gets only --head and --mixer, and both may be left out.
  if (!all) return;
  head->required();
  app->add_option("--pen", choice.pen, "The pen's name, shown on the sheet");
  add_number_option(app, "--refusals", choice.refusals, kRefusalsRange,
                    "Feed this much more, for what the animals leave");
  add_number_option(app, "--step", choice.step, kStepRange,
                    "The scale's step, kg (default 1): amounts are rounded to it");
  // The comma separates feeds, so a name that holds a comma is read as two.
  app->add_option("--order", choice.order,
                  "Feeds to load first, in this order (NAME,NAME,...); the rest follow: "
                  "roughages, other feeds, minerals, each by falling amount")
      ->delimiter(',');
  app->add_option("--dm", choice.dm,
                  "A feed's new dry matter, NAME=G (g/kg fresh): its fresh amount changes so "
                  "that the ration on a DM basis does not");
}

formulation::FeedingSheet sheet_of(const std::vector<formulation::SheetFeed>& feeds,
                                   const SheetChoice& choice) {
  // A name of exactly 40 passes, 41 is refused.
  if (choice.pen.size() > kLongestPen)
    throw CommandFailure("--pen: a name of at most " + std::to_string(kLongestPen) + " characters");
  // Needed where --head was not made compulsory, and it must stay ahead of the line that reads the
  // optional.
  if (!choice.head) throw CommandFailure("--mixer needs --head");
  formulation::SheetRequest request;
  request.head = *choice.head;
  request.mixer_kg = choice.mixer;
  request.refusals_percent = choice.refusals;
  request.step_kg = choice.step;
  request.order = choice.order;
  // The texts are parsed in the order given, and a bad one throws before the sheet is worked out.
  for (const std::string& text : choice.dm) request.new_dm.push_back(dm_figure(text));
  try {
    return formulation::feeding_sheet(feeds, request);
  } catch (const formulation::SheetRefused& refused) {
    // A request the calculation refuses keeps its own wording and becomes a CommandFailure.
    throw CommandFailure(refused.what());
  }
}

}  // namespace mixmate::cli

// The feeding sheet of a ration for a pen: the day's fresh weight in the fewest equal loads
// the mixer holds, each feed's kilograms per load rounded to the scale's step in loading
// order with the scale's reading after it, the feeds too small for the scale to be weighed
// apart, the day's totals, what the rounding does to the dry-matter shares and the day's
// cost. A feed's new dry-matter figure changes its fresh amount so that the ration on a
// dry-matter basis stays as formulated.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mixmate::formulation {

// Where a feed goes in the default loading order.
enum class FeedKind { roughage, other, mineral };

// A feed of the ration as formulated, per head per day.
struct SheetFeed {
  std::string name;
  double dm_g_per_kg = 0;        // g/kg fresh
  double fresh_kg_per_head = 0;  // kg fresh per head per day
  double price_per_tonne = 0;    // $ per tonne fresh
  FeedKind kind = FeedKind::other;
};

// Fibre of at least this much (g/kg DM) makes a feed a roughage; a feed with no energy is a
// mineral (or a non-protein nitrogen source), loaded last.
inline constexpr double kRoughageFibre = 180;
FeedKind feed_kind(double fibre_g_per_kg_dm, double energy);

struct SheetRequest {
  int head = 1;
  std::optional<double> mixer_kg;  // none: the day as one load
  double refusals_percent = 0;     // fed over the ration, so that this much may be left
  double step_kg = 1;              // the scale's step
  std::vector<std::string> order;  // feeds loaded first, in this order; the rest follow
  std::vector<std::pair<std::string, double>> new_dm;  // feed, g/kg fresh
};

class SheetRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A rounding that moves a feed's share of the dry matter by more than 5 g/kg DM, or by more
// than a tenth of the share, is reported.
inline constexpr double kShownShareShift = 5;  // g/kg DM
inline constexpr double kShownShareFraction = 0.1;
// Fewer loads than this a day, or the mixer's size is taken as a mistake.
inline constexpr int kMostLoads = 100;

struct SheetLine {
  std::string name;
  double exact_kg = 0;  // per load, before rounding
  double kg = 0;        // per load, as weighed: rounded to the step (exact when weighed apart)
  double reading = 0;   // the scale after this feed; 0 when weighed apart
  bool apart = false;   // under the scale's step: weighed apart or put in a premix
  double day_kg = 0;    // kg fresh a day, as weighed
  double dm_g_per_kg = 0;
  double planned_share = 0;  // g/kg of the ration DM as formulated
  double fed_share = 0;      // g/kg of the DM as weighed
  bool shifted = false;      // moved by the rounding beyond what is reported
};

struct DmChange {
  std::string name;
  double old_dm = 0, new_dm = 0;                    // g/kg fresh
  double old_kg_per_head = 0, new_kg_per_head = 0;  // kg fresh per head per day
};

struct FeedingSheet {
  int head = 0;
  std::optional<double> mixer_kg;
  double refusals_percent = 0;
  double step_kg = 1;
  double day_kg = 0;  // kg fresh a day, exact
  int loads = 1;
  double load_kg = 0;                // exact, each load
  std::vector<SheetLine> lines;      // in loading order; those weighed apart among them
  std::vector<DmChange> dm_changes;  // the new dry-matter figures
  double weighed_load_kg = 0;        // a load as weighed, the feeds weighed apart included
  double day_cost = 0;               // $ for the day as weighed
  double largest_shift = 0;          // g/kg DM, the largest change rounding makes to a share
};

// Throws SheetRefused with the reason for a request no feeder could use: a name not in the
// ration, a figure out of reason, a mixer that reads as tonnes or holds less than one head's
// day of a single feed, more than kMostLoads loads.
FeedingSheet feeding_sheet(const std::vector<SheetFeed>& feeds, const SheetRequest& request);

}  // namespace mixmate::formulation

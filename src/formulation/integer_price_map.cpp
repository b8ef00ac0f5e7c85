// Intersecting the lines of proven-optimal rations until every meeting of two lines is a
// breakpoint of the least cost.
#include "formulation/integer_price_map.hpp"

#include <algorithm>
#include <cmath>

#include "formats/dry_matter.hpp"
#include "formulation/sweep_building.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

// A ration found at one price: its cost is cost + share * (dm_cost - dm_cost at `price`) at
// any other price, its line.
struct PricedRation {
  double price = 0;  // $/t fresh
  double cost = 0;   // c/kg DM at that price
  std::vector<double> x;
};

// Two lines' values closer than this (relative to the cost, and at least absolutely) are one:
// the search proves each ration to within 1e-9 of the least cost, so a ration found below a
// line by less than this is the same least cost.
constexpr double kSameCost = 4e-9;
constexpr int kMostSolves = 4 * kMostIntervals;
// Where the engine cannot settle the ration at a meeting of two lines, the rations this far
// (relative to the price) below and above it are solved instead: each on its own line makes
// the meeting a breakpoint, since the least cost is concave.
constexpr double kAside = 1e-8;

struct PriceWalk {
  const RationModel& model;
  LinearProgram& lp;
  int j;
  const MipOptions& options;
  const RationFeedColumn& column;
  int solves = 0;

  double dm_cost(double price) const {
    return formats::dm_cost_from_fresh_price(price, column.dry_matter);
  }
  double price_of(double cost) const {
    return formats::fresh_price_from_dm_cost(cost, column.dry_matter);
  }
  double share(const PricedRation& r) const { return r.x[static_cast<size_t>(j)]; }
  double line_at(const PricedRation& r, double price) const {
    return r.cost + share(r) * (dm_cost(price) - dm_cost(r.price));
  }

  // The ration at `price`; none (no x, not `settled`) where the engine cannot tell and
  // `must_settle` is false.
  PricedRation solve(double price, bool must_settle = true, bool* settled = nullptr) {
    if (++solves > kMostSolves)
      throw SweepRefused("the map needs more than " + std::to_string(kMostSolves) +
                         " searches; sweep a narrower range");
    lp.cost[static_cast<size_t>(j)] = dm_cost(price);
    const IntegerPoint p =
        solve_integer_point(lp, options, column.name + " at " + number_text(price) + " $/t fresh");
    if (settled) *settled = p.settled;
    if (!p.settled && !must_settle) return {price, 0, {}};
    if (!p.settled)
      throw SweepRefused("the ration at " + number_text(price) +
                         " $/t fresh could not be settled: " + p.reason);
    if (!p.feasible && solves > 1)  // a price changes no row: a ration at one is one at all
      throw SweepRefused("the map could not be made sure of: no ration at " + number_text(price) +
                         " $/t fresh, though there is one at another price");
    if (!p.feasible) return {price, 0, {}};
    return {price, p.cost, p.x};
  }
};

bool same_cost(double a, double b) {
  return std::fabs(a - b) <= kSameCost * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The stretch from a to b, both rations proven least-cost at their ends, as intervals.
void split(PriceWalk& walk, const PricedRation& a, const PricedRation& b, SweepMap& map) {
  const auto interval = [&](const PricedRation& r, double from, double to) {
    const std::vector<double> mix = feed_shares(r.x, walk.model.feeds.size());
    add_interval(map, {from, to, true, walk.line_at(r, from), walk.line_at(r, to), mix, mix});
  };
  const double slope_gap = walk.share(a) - walk.share(b);
  // One line through both ends (or lines that cannot meet inside): a's ration holds throughout.
  if (slope_gap <= 0 || same_cost(walk.line_at(a, b.price), b.cost)) {
    interval(a, a.price, b.price);
    return;
  }
  const double meet_cost = (b.cost - a.cost + walk.share(a) * walk.dm_cost(a.price) -
                            walk.share(b) * walk.dm_cost(b.price)) /
                           slope_gap;
  const double meet = std::clamp(walk.price_of(meet_cost), a.price, b.price);
  if (meet <= a.price || meet >= b.price) {  // the lines meet at an end: nothing between
    interval(meet <= a.price ? b : a, a.price, b.price);
    return;
  }
  bool settled = true;
  const PricedRation m = walk.solve(meet, false, &settled);
  if (!settled) {  // the rations a hair either side of the meeting stand in for it
    const double hair = kAside * std::max(1.0, meet);
    const PricedRation below = walk.solve(std::max(a.price, meet - hair));
    const PricedRation above = walk.solve(std::min(b.price, meet + hair));
    const bool on_lines = same_cost(below.cost, walk.line_at(a, below.price)) &&
                          same_cost(above.cost, walk.line_at(b, above.price));
    if (!on_lines) {
      const PricedRation& found =
          same_cost(below.cost, walk.line_at(a, below.price)) ? above : below;
      split(walk, a, found, map);
      split(walk, found, b, map);
      return;
    }
  } else if (!same_cost(m.cost, walk.line_at(a, meet))) {  // a ration below both lines
    split(walk, a, m, map);
    split(walk, m, b, map);
    return;
  }
  interval(a, a.price, meet);  // the meeting is a breakpoint
  interval(b, meet, b.price);
}

// Neighbouring intervals of one ration (found at two prices) as one.
void merge_same_rations(SweepMap& map) {
  constexpr double kSameShare = 1e-9;  // g/kg DM
  std::vector<SweepInterval> merged;
  for (SweepInterval& v : map.intervals) {
    if (!merged.empty() && merged.back().has_ration && v.has_ration &&
        std::equal(v.share_from.begin(), v.share_from.end(), merged.back().share_from.begin(),
                   [](double a, double b) { return std::fabs(a - b) <= kSameShare; })) {
      merged.back().to = v.to;
      merged.back().cost_to = v.cost_to;
      continue;
    }
    merged.push_back(std::move(v));
  }
  map.intervals = std::move(merged);
}

}  // namespace

void map_integer_price(const RationModel& model, LinearProgram lp, int j, double from, double to,
                       const MipOptions& options, SweepMap& map) {
  PriceWalk walk{model, lp, j, options, model.feeds[static_cast<size_t>(j)]};
  const PricedRation a = walk.solve(from);
  if (a.x.empty()) {  // a price changes no row: no ration anywhere
    add_interval(map, {from, to, false, 0, 0, {}, {}});
    return;
  }
  split(walk, a, walk.solve(to), map);
  merge_same_rations(map);
}

}  // namespace mixmate::formulation

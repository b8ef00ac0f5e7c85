// Walking a ration model's price or limit over a range: solve at the start, take the true
// range of the swept figure for that ration as the interval, and solve again just past its
// end, until the range is covered. A bounded number of intervals keeps a walk finite.
#include "formulation/ration_sweep.hpp"

#include <cmath>

#include "formats/dry_matter.hpp"
#include "formats/ration_file.hpp"
#include "formulation/integer_price_map.hpp"
#include "formulation/piece_search.hpp"
#include "formulation/ratio_pieces.hpp"
#include "formulation/ration_analysis.hpp"
#include "formulation/sweep_building.hpp"
#include "formulation/sweep_text.hpp"
#include "formulation/true_ranges.hpp"

namespace mixmate::formulation {

namespace {

// A step past an interval's end, so the next solve finds the ration beyond the breakpoint;
// a longer one when the engine cannot settle the program at the shorter.
double past(double value, int attempt = 0) {
  constexpr double kSteps[] = {1e-9, 1e-7, 1e-5};
  return value + kSteps[attempt] * std::max(1.0, std::fabs(value));
}
constexpr int kPastAttempts = 3;

void check_range(double from, double to) {
  if (!(from >= 0) || !(to >= from) || !std::isfinite(to))
    throw SweepRefused("the range must run from 0 or more up to an end no lower than its start");
}

// A solve the engine cannot settle on the scaled program is tried once more unscaled.
LpSolution solved(const LinearProgram& lp) {
  LpSolution s = solve_linear_program(lp);
  if (s.status == LpStatus::undecided) {
    LpOptions unscaled;
    unscaled.scale = false;
    s = solve_linear_program(lp, unscaled);
  }
  return s;
}

// Solves at `start`, or just past it when the engine cannot settle the program there: the
// next ration beyond a breakpoint is the same a little further on. `set` puts a value in.
template <typename Set>
LpSolution solved_from(LinearProgram& lp, double start, Set set) {
  LpSolution s;
  for (int attempt = 0; attempt <= kPastAttempts; ++attempt) {
    set(lp, attempt == 0 ? start : past(start, attempt - 1));
    s = solved(lp);
    if (s.status != LpStatus::undecided) return s;
  }
  throw SweepRefused("the ration could not be settled: " + s.reason);
}

}  // namespace

// ---- a feed's price -------------------------------------------------------------------------

SweepMap sweep_ration_price(const RationModel& model, const std::string& feed, double from,
                            double to, const MipOptions& search) {
  check_range(from, to);
  int j = -1;
  for (size_t k = 0; k < model.feeds.size(); ++k)
    if (formats::folded(model.feeds[k].name) == formats::folded(feed)) j = static_cast<int>(k);
  if (j < 0) throw SweepRefused("no feed called " + feed + " in the ration");
  const RationFeedColumn& column = model.feeds[static_cast<size_t>(j)];
  const auto dm_cost = [&column](double price) {
    return formats::dm_cost_from_fresh_price(price, column.dry_matter);
  };
  const auto price_of = [&column](double cost) {
    return formats::fresh_price_from_dm_cost(cost, column.dry_matter);
  };
  SweepMap map = blank_map(model, SweepKind::price, column.name, "$/t fresh", column.fresh_price);
  if (model.has_integer_conditions()) {
    map_integer_price(model, linear_program_of(model, true), j, from, to, search, map);
    return map;
  }
  LinearProgram lp = linear_program_of(model, false);
  const auto set_price = [&](LinearProgram& p, double price) { p.cost[j] = dm_cost(price); };
  double start = from;
  bool first = true;
  int step = 0;  // how far past the start the solve goes (see past)
  while (true) {
    const LpSolution s = solved_from(lp, first ? start : past(start, step), set_price);
    if (s.status != LpStatus::optimal) {  // the price changes no row: none anywhere
      add_interval(map, {start, to, false, 0, 0, {}, {}});
      return map;
    }
    const CostRange range = cost_range(lp, s.x, j);
    if (!range.refused.empty())
      throw SweepRefused("the map could not be made sure of: " + range.refused);
    const double end = range.highest ? std::min(to, price_of(*range.highest)) : to;
    // Just past a breakpoint the engine may still take the ration before it as least-cost
    // (within its tolerance); its range then ends where it began: solve further past.
    if (!first && end <= start) {
      if (++step == kPastAttempts)
        throw SweepRefused("the map could not be made sure of past " + number_text(start) + " " +
                           map.unit);
      continue;
    }
    first = false;
    step = 0;
    const double share = s.x[static_cast<size_t>(j)];
    const double cost_at_start = s.objective + share * (dm_cost(start) - lp.cost[j]);
    const std::vector<double> mix = feed_shares(s.x, model.feeds.size());
    add_interval(map, {start, std::max(start, end), true, cost_at_start,
                       cost_at_start + share * (dm_cost(end) - dm_cost(start)), mix, mix});
    if (end >= to) return map;
    start = std::max(start, end);
  }
}

// ---- a row's limit --------------------------------------------------------------------------

namespace {

struct SweptRow {
  int row = -1;
  bool lower = true;   // the row's min moves (else its max)
  bool ratio = false;  // the row's ratio moves: its coefficients, not its bound
};

std::string min_or_max(const std::string& label) {
  return label + " has a min and a max: name \"" + label + " min\" or \"" + label + " max\"";
}

// A ratio is two rows, one for its min and one for its max, under one label.
SweptRow swept_ratio(const RationModel& model, const std::string& wanted, const std::string& name,
                     const std::string& label) {
  int min_row = -1, max_row = -1;
  for (size_t r = 0; r < model.rows.size(); ++r) {
    const RationRow& row = model.rows[r];
    if (row.kind != RationRowKind::ratio || formats::folded(row.label) != name) continue;
    (std::isfinite(row.lower) ? min_row : max_row) = static_cast<int>(r);
  }
  if (min_row >= 0 && max_row >= 0 && wanted == name) throw SweepRefused(min_or_max(label));
  const bool lower = wanted == name ? min_row >= 0 : wanted == name + " min";
  const int row = lower ? min_row : max_row;
  if (row < 0) throw SweepRefused(label + " has no " + (lower ? "min" : "max"));
  return {row, lower, true};
}

SweptRow swept_row(const RationModel& model, const std::string& label) {
  const std::string wanted = formats::folded(label);
  for (size_t r = 0; r < model.rows.size(); ++r) {
    const RationRow& row = model.rows[r];
    const std::string name = formats::folded(row.label);
    const bool both = std::isfinite(row.lower) && std::isfinite(row.upper);
    const bool named = wanted == name || wanted == name + " min" || wanted == name + " max";
    if (!named) continue;
    if (row.kind == RationRowKind::ratio) return swept_ratio(model, wanted, name, row.label);
    if (row.kind == RationRowKind::tie) throw SweepRefused("the tie of the shares is no limit");
    if (both && wanted == name) throw SweepRefused(min_or_max(row.label));
    const bool lower = wanted == name ? std::isfinite(row.lower) : wanted == name + " min";
    if (!std::isfinite(lower ? row.lower : row.upper))
      throw SweepRefused(row.label + " has no " + (lower ? "min" : "max"));
    return {static_cast<int>(r), lower, false};
  }
  throw SweepRefused("no row labelled " + label + " in the ration");
}

void set_bound(LinearProgram& lp, const SweptRow& swept, double value) {
  (swept.lower ? lp.row_lower : lp.row_upper)[swept.row] = value;
}

// The swept limit past the row's other one (a min above its max): no ration, without a solve.
bool crossed(const LinearProgram& lp, const SweptRow& swept) {
  return lp.row_lower[swept.row] > lp.row_upper[swept.row];
}

// The cost per unit of the swept limit: the row's dual when that limit is the one it stands at
// (a min at y > 0, a max at y < 0), else 0.
double slope_of(const LpSolution& s, const SweptRow& swept) {
  const double y = s.row_dual[static_cast<size_t>(swept.row)];
  return swept.lower ? std::max(y, 0.0) : std::min(y, 0.0);
}

// Where a limit with no ration at `value` next allows one, above it; none when it never does.
std::optional<double> next_feasible(LinearProgram lp, const SweptRow& swept, double value) {
  if (crossed(lp, swept))
    return swept.lower ? std::nullopt : std::optional(lp.row_lower[swept.row]);
  const std::optional<double> reach = reachable_activity(lp, swept.row, false);
  if (!reach || swept.lower || *reach <= value) return std::nullopt;  // a min only gets harder
  return *reach;  // a max below the least the others allow: a ration from there on
}

// The ration at one value of the limit and how far up the limit it holds: the solution, the
// value it was solved at, and the end (none: no end). A range that cannot be made sure of at
// the value is sought a step further on.
struct Piece {
  LpSolution solution;
  double solved_at = 0;
  std::optional<double> highest;
};

// How far up the limit the least cost stays on the line through the piece's solution with its
// shadow cost as slope, up to `cap`. The least cost is convex in the limit, so the points on
// the line form one interval from the piece on, and bisection finds its end. Used where the
// true range cannot be made sure of.
double linear_end(LinearProgram lp, const SweptRow& swept, const Piece& piece, double cap) {
  const LpSolution& s = piece.solution;
  const double slope = slope_of(s, swept);
  const auto on_line = [&](double value) {
    set_bound(lp, swept, value);
    if (crossed(lp, swept)) return false;
    const LpSolution t = solved(lp);
    const double line = s.objective + slope * (value - piece.solved_at);
    return t.status == LpStatus::optimal &&
           std::fabs(t.objective - line) <= 1e-9 * std::max(1.0, std::fabs(line));
  };
  if (on_line(cap)) return cap;
  double low = piece.solved_at, high = cap;
  for (int step = 0; step < 100 && high - low > 1e-9 * std::max(1.0, std::fabs(low)); ++step) {
    const double middle = low + (high - low) / 2;
    (on_line(middle) ? low : high) = middle;
  }
  return low;
}

template <typename Set>
Piece piece_at(LinearProgram& lp, const SweptRow& swept, double value, double cap, Set set) {
  for (int attempt = 0; attempt <= kPastAttempts; ++attempt) {
    Piece piece;
    set_bound(lp, swept, attempt == 0 ? value : past(value, attempt - 1));
    if (crossed(lp, swept)) return {LpSolution{}, value, std::nullopt};
    piece.solution = solved_from(lp, attempt == 0 ? value : past(value, attempt - 1), set);
    piece.solved_at = swept.lower ? lp.row_lower[swept.row] : lp.row_upper[swept.row];
    const LpSolution& s = piece.solution;
    if (s.status != LpStatus::optimal) return piece;
    const double y = slope_of(s, swept);
    if (y == 0) {  // not binding: a min holds up to what the ration has, a max for ever
      if (swept.lower) piece.highest = s.row_activity[static_cast<size_t>(swept.row)];
      return piece;
    }
    const BoundRange range = bound_range(lp, s.x, {s.row_dual, s.reduced_cost}, swept.row);
    // a range that ends at the value itself says nothing beyond it: bisect instead
    if (range.refused.empty() && (!range.highest || *range.highest > piece.solved_at)) {
      piece.highest = range.highest;
      return piece;
    }
    if (!std::isfinite(cap)) continue;  // no end to bisect towards: try a step further on
    piece.highest = linear_end(lp, swept, piece, cap);
    return piece;
  }
  throw SweepRefused("the map could not be made sure of: the ration could not be settled");
}

}  // namespace

namespace {

// The feeds in a ration: its make-up on the map of an integer problem.
std::vector<bool> feeds_in_use(const std::vector<double>& x, size_t feeds) {
  constexpr double kInRation = 1e-9;  // a share of the DM above this is a feed in use
  std::vector<bool> used;
  for (size_t j = 0; j < feeds; ++j) used.push_back(x[j] > kInRation);
  return used;
}

// The map of a ratio's limit, or of any limit of a ration with practical levels: pieces of
// one make-up and solved points, the cost curved between them.
SweepMap curved_limit_map(const RationModel& model, const SweptRow& swept, double from, double to,
                          const MipOptions& search) {
  const RationRow& row = model.rows[static_cast<size_t>(swept.row)];
  SweepMap map =
      blank_map(model, SweepKind::requirement, row.label, swept.ratio ? "ratio" : row.unit,
                swept.ratio   ? row.ratio
                : swept.lower ? row.lower
                              : row.upper);
  map.curved = true;
  if (!(to > from))
    throw SweepRefused("the range from " + number_text(from) + " to " + number_text(to) +
                       " has no width");
  const SweptRatio ratio{swept.row, row.numerator, row.denominator};
  const size_t feeds = model.feeds.size();
  if (!model.has_integer_conditions()) {
    map_ratio_pieces(linear_program_of(model, false), ratio, from, to, feeds, map);
    return map;
  }
  LinearProgram lp = linear_program_of(model, true);
  const auto sample = [&](double value) {
    MapSample s;
    s.at = value;
    if (!swept.ratio) set_bound(lp, swept, value);
    if (!swept.ratio && crossed(lp, swept)) return s;
    IntegerPoint p;
    for (int attempt = 0; attempt < kNudges && (attempt == 0 || !p.settled); ++attempt) {
      s.at = nudged(value, attempt, from, to);
      if (swept.ratio)
        set_ratio(lp, ratio, s.at);
      else
        set_bound(lp, swept, s.at);
      p = solve_integer_point(lp, search, row.label + " at " + number_text(s.at));
    }
    s.settled = p.settled;
    if (!p.feasible) return s;
    s.feasible = true;
    s.cost = p.cost;
    s.share = feed_shares(p.x, feeds);
    s.makeup = feeds_in_use(p.x, feeds);
    return s;
  };
  find_pieces(sample, from, to, map);
  return map;
}

}  // namespace

SweepMap sweep_ration_limit(const RationModel& model, const std::string& label, double from,
                            double to, const MipOptions& search) {
  check_range(from, to);
  const SweptRow swept = swept_row(model, label);
  if (swept.ratio || model.has_integer_conditions())
    return curved_limit_map(model, swept, from, to, search);
  const RationRow& row = model.rows[static_cast<size_t>(swept.row)];
  SweepMap map = blank_map(model, SweepKind::requirement, row.label, row.unit,
                           swept.lower ? row.lower : row.upper);
  LinearProgram lp = linear_program_of(model, false);
  const auto set = [&swept](LinearProgram& p, double value) { set_bound(p, swept, value); };
  double start = from, solve_at = from;
  while (true) {
    const double cap = swept.lower ? std::min(to, row.upper) : to;
    const Piece piece = piece_at(lp, swept, solve_at, cap, set);
    const LpSolution& s = piece.solution;
    solve_at = piece.solved_at;
    if (s.status != LpStatus::optimal) {
      set_bound(lp, swept, solve_at);
      const std::optional<double> resume = next_feasible(lp, swept, solve_at);
      const double end = resume ? std::min(to, *resume) : to;
      add_interval(map, {start, end, false, 0, 0, {}, {}});
      if (end >= to) return map;
      start = end;
      solve_at = end;
      continue;
    }
    const double y = slope_of(s, swept);
    const std::optional<double>& highest = piece.highest;
    const double end = highest ? std::min(to, std::max(*highest, solve_at)) : to;
    LpSolution at_end = s;
    if (end != solve_at) {
      set_bound(lp, swept, end);
      if (!crossed(lp, swept)) at_end = solved_from(lp, end, set);
    }
    const double cost_from = s.objective + y * (start - solve_at);
    const std::vector<double> share_to = at_end.status == LpStatus::optimal
                                             ? feed_shares(at_end.x, model.feeds.size())
                                             : feed_shares(s.x, model.feeds.size());
    add_interval(map, {start,
                       end,
                       true,
                       cost_from,
                       cost_from + y * (end - start),
                       feed_shares(s.x, model.feeds.size()),
                       share_to,
                       {}});
    if (end >= to) return map;
    start = end;
    solve_at = past(end);
  }
}

}  // namespace mixmate::formulation

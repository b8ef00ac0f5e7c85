// The parts every map of a ration model shares.
#include "formulation/sweep_building.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace mixmate::formulation {

SweepMap blank_map(const RationModel& model, SweepKind kind, std::string subject, std::string unit,
                   double today) {
  SweepMap map;
  map.kind = kind;
  map.subject = std::move(subject);
  map.unit = std::move(unit);
  map.today = today;
  map.integer = model.has_integer_conditions();
  for (const RationFeedColumn& feed : model.feeds) map.ingredient_names.push_back(feed.name);
  return map;
}

std::vector<double> feed_shares(const std::vector<double>& x, size_t feeds) {
  std::vector<double> out;
  // Needs x to hold at least `feeds` entries, the feeds' columns coming first; a share of 0.25
  // becomes 250.
  for (size_t j = 0; j < feeds; ++j) out.push_back(x[j] * 1000);
  return out;
}

void add_interval(SweepMap& map, SweepInterval interval) {
  // Only the end moves: 2 to 3 followed by 3 to 5, both without a ration, leaves one interval 2 to
  // 5. Joining comes before the size check, so it still works on a full map.
  if (!interval.has_ration && !map.intervals.empty() && !map.intervals.back().has_ration) {
    map.intervals.back().to = interval.to;
    return;
  }
  if (map.intervals.size() >= kMostIntervals)
    throw SweepRefused("the map has more than 10000 intervals; sweep a narrower range");
  map.intervals.push_back(std::move(interval));
}

IntegerPoint solve_integer_point(const LinearProgram& lp, const MipOptions& options,
                                 const std::string& at) {
  const auto started = std::chrono::steady_clock::now();
  const MipSolution m = solve_mixed_integer(lp, options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // A time limit of 0 or less counts as none.
  const bool limited = m.nodes >= options.node_limit ||
                       (options.time_limit_seconds > 0 && seconds >= options.time_limit_seconds);
  // Reaching a limit is not enough to refuse: an optimum or infeasibility proven by then is still
  // taken below.
  if ((m.status == MipStatus::stopped || m.status == MipStatus::undecided) && limited)
    throw SweepRefused("the search for the ration at " + at +
                       " stopped before it proved the best (" + m.reason +
                       "); a map needs every ration proven: raise [practical] node_limit or "
                       "time_limit, or sweep a file without [practical]");
  switch (m.status) {
    case MipStatus::optimal: {
      IntegerPoint p{true, true, m.objective, m.x, ""};
      for (double& v : p.x)
        if (std::fabs(v) < 1e-12) v = 0;
      return p;
    }
    case MipStatus::infeasible:
      // The defaults of IntegerPoint mean settled without a ration, so this is an answer, not a
      // failure.
      return {};
    default:  // numerical trouble: another value may settle
      return {false, false, 0, {}, m.reason};
  }
}

double nudged(double value, int attempt, double low, double high) {
  constexpr double kSteps[kNudges] = {0, 1e-9, -1e-9, 1e-7, -1e-7};
  // The step is relative above magnitude 1 and absolute below: attempt 1 turns 250 into
  // 250.00000025, attempt 3 turns 0.2 into 0.2000001. At an end of the range the clamp can give
  // the same value again.
  return std::clamp(value + kSteps[attempt] * std::max(1.0, std::fabs(value)), low, high);
}

}  // namespace mixmate::formulation

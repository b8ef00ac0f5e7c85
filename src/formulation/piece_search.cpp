// Closing in on each change of make-up by bisection, then filling each piece with its points,
// until the points show no change that is not located.
#include "formulation/piece_search.hpp"

#include <cmath>
#include <map>
#include <set>

#include "formulation/sweep_building.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

constexpr int kMostSolves = 40000;

// The slack is absolute up to 1 and relative beyond it: 1e-9 at 0.2, but 2.5e-7 at 250.
double tolerance(double value) { return kEndTolerance * std::max(1.0, std::fabs(value)); }

// Two values without a ration always match, so a stretch with no ration forms one run; make-ups
// are compared only when both have one.
bool same_makeup(const MapSample& a, const MapSample& b) {
  return a.feasible == b.feasible && (!a.feasible || a.makeup == b.makeup);
}

// Solves are keyed by the value asked for, in rising order, so neighbours in `solved` are
// neighbours on the range. Unsettled values stay out of it, which lets runs pass over them, yet
// they are remembered so that they are not solved again.
struct Search {
  const SampleAt& sample;
  std::map<double, MapSample> solved = {};
  std::set<double> unsettled = {};

  bool tried(double value) const { return solved.contains(value) || unsettled.contains(value); }

  void add(double value) {
    if (tried(value)) return;
    // Checked before solving and only for a new value: the 40000th solve still runs, the next one
    // throws. Unsettled values count too.
    if (solved.size() + unsettled.size() >= kMostSolves)
      throw SweepRefused("the map needs more than " + std::to_string(kMostSolves) +
                         " solves; sweep a narrower range");
    MapSample s = sample(value);
    if (s.settled)
      solved.emplace(value, std::move(s));
    else
      unsettled.insert(value);
  }

  // Halves every gap between neighbours of different make-up wider than the tolerance, until
  // none is left. True when anything was solved.
  bool bisect() {
    bool any = false;
    for (bool again = true; again;) {
      again = false;
      // Middles are gathered first and added after the walk: an insertion between a and b would
      // make ++a stop at the new solve, and the two iterators would no longer be neighbours.
      std::vector<double> middles;
      for (auto a = solved.begin(), b = std::next(a); b != solved.end(); ++a, ++b)
        if (!same_makeup(a->second, b->second) && b->first - a->first > tolerance(a->first)) {
          const double middle = a->first + (b->first - a->first) / 2;
          // An unsettled middle leaves its gap as wide as it is. Were it pushed, add would return
          // at once and `again` would stay true for ever. A change between 10 and 11 otherwise
          // takes 27 halvings to come within about 1e-8.
          if (!unsettled.contains(middle)) middles.push_back(middle);
        }
      for (const double m : middles) add(m);
      again = !middles.empty();
      any = any || again;
    }
    return any;
  }

  // The runs of one make-up, as iterators to their first and last solve.
  using Run =
      std::pair<std::map<double, MapSample>::iterator, std::map<double, MapSample>::iterator>;
  std::vector<Run> runs() {
    std::vector<Run> out;
    for (auto at = solved.begin(); at != solved.end(); ++at)
      if (out.empty() || !same_makeup(out.back().second->second, at->second))
        out.emplace_back(at, at);
      else
        out.back().second = at;
    return out;
  }

  // A run from 2 to 10 gives 2, 3, up to 10; a run of one solve gives just that value. The last
  // target is copied, not computed, so that rounding cannot make a new value beside a solve
  // already there.
  static std::vector<double> targets(const Run& run) {
    const double first = run.first->first, last = run.second->first;
    std::vector<double> out{first};
    if (last > first)
      for (int k = 1; k < kPointsPerPiece; ++k)
        out.push_back(
            k == kPointsPerPiece - 1 ? last : first + (last - first) * k / (kPointsPerPiece - 1));
    return out;
  }

  // Solves the points of every piece with a ration; true when any was new.
  bool fill() {
    bool any = false;
    for (const Run& run : runs()) {
      if (!run.first->second.feasible) continue;
      for (const double t : targets(run))
        if (!tried(t)) {
          // Counts as new even when it turns out unsettled; `tried` then skips it in the next
          // round, so the filling comes to an end.
          add(t);
          any = true;
        }
    }
    return any;
  }
};

// Takes the value really solved, which can differ slightly from the key it is stored under.
SweepPoint point_of(const MapSample& s) { return {s.at, s.cost, s.share}; }

}  // namespace

void find_pieces(const SampleAt& sample, double from, double to, SweepMap& map) {
  Search search{sample};
  for (int k = 0; k < kFirstLook; ++k)
    search.add(k == kFirstLook - 1 ? to : from + (to - from) * k / (kFirstLook - 1));
  // fill runs only once bisect has nothing left to halve. Its points can reveal another make-up,
  // and bisection moves the ends of runs and so their targets, hence the repetition until neither
  // solves anything.
  while (search.bisect() || search.fill()) {
  }
  const std::vector<Search::Run> runs = search.runs();
  for (size_t k = 0; k < runs.size(); ++k) {
    const Search::Run& run = runs[k];
    // The outer pieces reach to `from` and `to` even if those values were unsettled, and each
    // piece ends at the first solve of the next, so the intervals leave no gap.
    const double start = k == 0 ? from : run.first->first;
    const double end = k + 1 == runs.size() ? to : runs[k + 1].first->first;
    if (!run.first->second.feasible) {
      add_interval(map, {start, end, false, 0, 0, {}, {}});
      continue;
    }
    SweepInterval piece{start,
                        end,
                        true,
                        run.first->second.cost,
                        run.second->second.cost,
                        run.first->second.share,
                        run.second->second.share,
                        {}};
    for (const double t : Search::targets(run))
      if (const auto p = search.solved.find(t); p != search.solved.end())
        piece.points.push_back(point_of(p->second));
    add_interval(map, std::move(piece));
    // A gap this wide is left between two runs only where an unsettled middle stopped the
    // bisection.
    if (k > 0 && start - runs[k - 1].second->first > tolerance(start))
      map.notes.push_back("the change at " + number_text(start) + " lies between " +
                          number_text(runs[k - 1].second->first) + " and " + number_text(start) +
                          ": the engine could not settle the rations between");
  }
}

}  // namespace mixmate::formulation

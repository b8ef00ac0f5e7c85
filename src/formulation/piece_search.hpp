// The pieces of a curved map found by solving: the range is solved at evenly spaced values,
// each change of the ration's make-up between two neighbours is closed in on by bisection,
// and each piece is then solved at evenly spaced points.
#pragma once

#include <functional>
#include <vector>

#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// One solve at a value of the swept figure: the least-cost ration there, or none.
struct MapSample {
  double at = 0;        // the value solved: the one asked for, or a hair off it (see nudged)
  bool settled = true;  // false: the engine could not tell (the rest is empty)
  bool feasible = false;
  double cost = 0;            // c/kg DM
  std::vector<double> share;  // g/kg DM of each feed
  std::vector<bool> makeup;   // what must stay the same along a piece (the feeds in use)
};
using SampleAt = std::function<MapSample(double value)>;

inline constexpr int kFirstLook = 17;      // values solved evenly over the range first
inline constexpr int kPointsPerPiece = 9;  // points of a piece, its two ends included
// Bisection stops when the change lies within this (relative to the value, at least 1).
inline constexpr double kEndTolerance = 1e-9;

// Appends to `map` the pieces of [from, to] (from < to): runs of neighbouring solves of one
// make-up, each ending where the next begins (the change located to within kEndTolerance;
// the last point of a piece lies at most that far before its end), and each with
// kPointsPerPiece evenly spaced points, solved. A make-up that leaves and comes back between
// two neighbouring solves of the first look, unseen by the points of its piece, is not found.
// A value the engine cannot settle is left out: a change whose bisection meets one is located
// only to within its neighbours (said in map.notes), a point of a piece is dropped.
// Throws SweepRefused past a bound on the solves.
void find_pieces(const SampleAt& sample, double from, double to, SweepMap& map);

}  // namespace mixmate::formulation

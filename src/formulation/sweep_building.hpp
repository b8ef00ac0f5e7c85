// What every map of a ration model is built from: the blank map, the shares of a solution,
// the appending of intervals, and one solve of the integer problem taken as a point.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/ration_model.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

inline constexpr int kMostIntervals = 10000;  // far more breakpoints than any ration has

// A map of `model` with no interval yet.
SweepMap blank_map(const RationModel& model, SweepKind kind, std::string subject, std::string unit,
                   double today);

// The first `feeds` entries of a solution as g/kg DM.
std::vector<double> feed_shares(const std::vector<double>& x, size_t feeds);

// Appends an interval; one without a ration joins one without a ration before it. Throws
// SweepRefused past kMostIntervals.
void add_interval(SweepMap& map, SweepInterval interval);

// The least-cost ration of an integer program at one value of the swept figure: none when no
// ration meets the rows, unsettled (with the reason) when the engine cannot tell. A search
// stopped by its node or time limit refuses the map (a map is only as sure as each of its
// rations), naming `at`; one stopped by numerical trouble is unsettled. Shares within 1e-12
// of 0 are 0.
struct IntegerPoint {
  bool settled = true;
  bool feasible = false;
  double cost = 0;
  std::vector<double> x;  // every column of the program
  std::string reason;     // not settled: why
};
IntegerPoint solve_integer_point(const LinearProgram& lp, const MipOptions& options,
                                 const std::string& at);

// The value of the attempt-th try at `value` (0: the value itself, then a hair above and below,
// then a little further), kept within [low, high]: the engine may settle a program a hair
// away that it cannot settle at the value itself.
inline constexpr int kNudges = 5;
double nudged(double value, int attempt, double low, double high);

}  // namespace mixmate::formulation

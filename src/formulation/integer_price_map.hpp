// The price map of a ration with practical levels: the least cost of the integer problem as
// one feed's price runs over a range, exact at every breakpoint.
#pragma once

#include "formulation/linear_program.hpp"
#include "formulation/ration_model.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// The least cost as a function of feed j's price is the lowest of finitely many lines (one per
// ration the rows allow: its cost plus its share times the change of price), so it is concave
// and piecewise linear. Each proven-optimal ration found gives its line; the lines of two
// rations meet at one price, where the problem is solved again: when the least cost there is
// the lines' value the meeting is a breakpoint, else the ration found there splits the
// stretch in two. `lp` is the model's program with its integer conditions; `map` has no
// interval yet. Throws SweepRefused when a search is stopped by its limits.
void map_integer_price(const RationModel& model, LinearProgram lp, int j, double from, double to,
                       const MipOptions& options, SweepMap& map);

}  // namespace mixmate::formulation

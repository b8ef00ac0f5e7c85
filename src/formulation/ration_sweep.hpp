// The maps of a ration model on the general engine: the least-cost ration as one feed's
// price, or one limit's value, runs over a range, each interval ending where the ration's
// make-up changes, found from the true ranges of the ration at its start.
#pragma once

#include <string>

#include "formulation/ration_model.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// The price map of the feed named `feed` (letter case aside) from `from` to `to` $ per
// tonne fresh, 0 <= from <= to. Throws SweepRefused for an unknown feed, a range out of
// order, a model with practical levels (its map would not be exact) and a solve that cannot
// be settled.
SweepMap sweep_ration_price(const RationModel& model, const std::string& feed, double from,
                            double to);

// The map of the limit of the row labelled `label` (letter case aside; a row with a min and
// a max is named "LABEL min" or "LABEL max") from `from` to `to` in the row's unit. Values at
// which no ration meets every row form intervals without a ration. Throws SweepRefused as
// above, and for a ratio (its limit moves the row's coefficients, not its bound) and the tie.
SweepMap sweep_ration_limit(const RationModel& model, const std::string& label, double from,
                            double to);

}  // namespace mixmate::formulation

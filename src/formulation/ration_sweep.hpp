// The maps of a ration model on the general engine: the least-cost ration as one feed's
// price, or one limit's value, runs over a range, each interval ending where the ration's
// make-up changes, found from the true ranges of the ration at its start.
#pragma once

#include <string>

#include "formulation/ration_model.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// The price map of the feed named `feed` (letter case aside) from `from` to `to` $ per
// tonne fresh, 0 <= from <= to. With practical levels it is the exact map of the integer
// problem (map.integer), every ration on it proven optimal under the limits of `search`.
// Throws SweepRefused for an unknown feed, a range out of order, a search its limits stop
// and a solve that cannot be settled.
SweepMap sweep_ration_price(const RationModel& model, const std::string& feed, double from,
                            double to, const MipOptions& search = {});

// The map of the limit of the row labelled `label` (letter case aside; a row with a min and
// a max is named "LABEL min" or "LABEL max") from `from` to `to` in the row's unit. Values at
// which no ration meets every row form intervals without a ration. A ratio's limit (it moves
// the row's coefficients) and any limit of a ration with practical levels give a curved map
// (map.curved): pieces of one make-up with solved points, from < to. Throws SweepRefused as
// above, and for the tie.
SweepMap sweep_ration_limit(const RationModel& model, const std::string& label, double from,
                            double to, const MipOptions& search = {});

}  // namespace mixmate::formulation

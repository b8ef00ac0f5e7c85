// A map written out: CSV for spreadsheets, JSON for scripts and an SVG drawing of the
// shares and the cost against the swept value. Each returns the whole text.
#pragma once

#include <string>

#include "formats/csv_text.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// One line per interval (LF unless CR LF is asked for): from,to,cost_from,cost_to then one column
// per ingredient headed by its name with its share in g/kg DM; on a requirement map the share at
// `from`, followed by a column per ingredient headed "NAME (to)" with the share at `to`. An
// interval without a ration leaves its cost and shares empty.
std::string sweep_csv(const SweepMap& map, formats::LineEnd end = formats::LineEnd::lf);

// {"kind", "subject", "unit", "from", "to", "breakpoints", "ingredients", "intervals": [{"from",
// "to", "ration", "cost_from", "cost_to", "mix": [{"name", "share_from", "share_to"}]}]}; cost
// and mix are null where there is no ration.
std::string sweep_json(const SweepMap& map);

// A picture of the map: a title naming what moves, with `ration` (the files, say) under it;
// the share of each ingredient that enters the ration somewhere on the range as one
// polyline against the swept value, each in a colour and a dash of its own, the cost as
// another on an axis of its own; the breakpoints labelled with their value, today's value
// and its least cost marked, any stretch without a ration shaded; a legend.
std::string sweep_svg(const SweepMap& map, const std::string& ration = "");

}  // namespace mixmate::formulation

// The requirement report screen: the description lines, the nine items per kg of dry matter
// and in the whole diet, and the intake they assume.
#pragma once

#include "console/console.hpp"
#include "gauge/requirement_set.hpp"

namespace mixmate::gauge {

void draw_report(Console& con, const RequirementSet& set);

}  // namespace mixmate::gauge

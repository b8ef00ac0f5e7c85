// The concentrate split dialogue and the two screens of a confirmed split.
#pragma once

#include "blend/uses_formulation.hpp"
#include "formulation/concentrate_split.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

enum class SplitResult { nothing_excluded, confirmed };

// The dialogue that names up to two entries of the session's result to feed apart, with its
// confirmation; on a confirmed exclusion the session's split is filled and the two
// concentrate screens follow (the first with its own pause, the second without).
SplitResult run_concentrate_split(Console& con, BlendSession& session);

// The screens of a confirmed split: composition and costs, then the nutrient contents.
void show_concentrate_composition(Console& con, const ConcentrateSplit& split);
void show_concentrate_nutrients(Console& con, const ConcentrateSplit& split);

}  // namespace mixmate::blend

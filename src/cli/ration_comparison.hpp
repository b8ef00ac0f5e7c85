// Two saved rations side by side: the cost per kg DM and per head per day, and every price,
// analysis, requirement or limit and share that changed, the changes that moved the cost
// most marked with their estimated effect.
#pragma once

#include <string>

#include "formats/saved_ration.hpp"

namespace mixmate::cli {

// The estimated effect of a change on the cost, c/kg DM, is first order from the first
// record's ration: a price by the feed's share, a binding limit by its shadow cost, an
// analysis by the feed's share and the row's shadow cost. The largest kMarkedChanges
// effects are marked.
inline constexpr int kMarkedChanges = 3;

std::string comparison_text(const formats::SavedRation& a, const formats::SavedRation& b);

}  // namespace mixmate::cli

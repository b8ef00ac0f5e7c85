// The chosen set in and out of its chosen-ingredient file (.NGR): larder keeps FW cost and DM,
// the file the cost of dry matter and DM.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/chosen_file.hpp"
#include "formats/chosen_set.hpp"

namespace mixmate::formats {

// The first position 1 to N whose DM is 0 (its cost of dry matter cannot be written), or 0.
int position_without_dry_matter(const ChosenSet& chosen);

// Why blend could not load the set ("at most 9 restricted ingredients", "at most N
// ingredients with M restrictions"), or nothing when it can.
std::optional<std::string> problem_limit_fault(const ChosenSet& chosen);

// The whole file for positions 1 to N with the counts held by the set. Requires every
// position 1 to N to have a DM other than 0.
std::string chosen_set_bytes(const ChosenSet& chosen);

// The set a file holds: positions after N empty, FW cost = cost of dry matter x DM / 100,
// the header counts as they stand, no database slots. Throws FileRefused.
ChosenSet read_chosen_set(std::string_view contents);

}  // namespace mixmate::formats

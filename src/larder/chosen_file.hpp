// The chosen-ingredient file (.NGR): the header counts, one record per position with its
// restriction, cost of dry matter and dry matter, then Fat and the eight nutrient groups.
#pragma once

#include <stdexcept>
#include <string>

#include "larder/chosen_set.hpp"

namespace mixmate::larder {

// A file whose contents cannot be a chosen set (a count above 30, too short, text where a
// number belongs); what() says what is wrong and where.
class NotAnIngredientFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The first position 1 to N whose DM is 0 (its cost of dry matter cannot be written), or 0.
int position_without_dry_matter(const ChosenSet& chosen);

// The whole file for positions 1 to N with the counts held by the set. Requires every
// position 1 to N to have a DM other than 0.
std::string chosen_file_bytes(const ChosenSet& chosen);

// The set a file holds: positions after N empty, FW cost = cost of dry matter x DM / 100,
// the header counts as they stand, no database slots. Throws NotAnIngredientFile.
ChosenSet read_chosen_file(const std::string& contents);

// Marks, for each position 1 to N, the first slot whose name equals the position's name;
// other marks stay as they are.
void mark_named_slots(IngredientDatabase& database, const ChosenSet& chosen);

}  // namespace mixmate::larder

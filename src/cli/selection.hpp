// Chosen-ingredient sets from the database by name: a new selection with restrictions, as
// larder builds it, and an existing one refreshed with the database's current figures.
#pragma once

#include <string>
#include <vector>

#include "formats/chosen_set.hpp"

namespace mixmate::cli {

struct Restriction {
  std::string name;
  float grams = 0;  // g/kg of ration DM
  bool minimum = true;
};

// The named ingredients in slot order (each name the first slot that holds it exactly),
// with their restrictions. Throws CommandFailure for an unknown name, a restriction of an
// ingredient not named, a set beyond the problem's limits (more than 9 restrictions, or too
// many ingredients for its restrictions) or an ingredient without dry matter.
formats::ChosenSet select_ingredients(const formats::IngredientDatabase& db,
                                      const std::vector<std::string>& names,
                                      const std::vector<Restriction>& restrictions);

struct RefreshResult {
  std::vector<std::string> changed;
};

// Each position takes the values of the first slot of its name; restrictions stay. Refuses,
// with CommandFailure and `chosen` as it was, what select_ingredients refuses: a name the
// database does not have, or an ingredient that would have no dry matter.
RefreshResult refresh_selection(formats::ChosenSet& chosen, const formats::IngredientDatabase& db);

}  // namespace mixmate::cli

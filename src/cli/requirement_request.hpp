// The requirement dialogue's answers given as options: each checked with the dialogue's
// range, an answer the dialogue would not ask for this animal refused, the defaults
// applied, and the description lines built as the dialogue builds them.
#pragma once

#include <optional>
#include <string>

#include "requirements/requirement_set.hpp"

namespace mixmate::cli {

struct RequirementOptions {
  std::string breed;     // large, medium, small
  std::string roughage;  // coarse, fine
  std::string sex;       // castrate, female, male
  std::optional<float> weight;
  std::optional<float> gain;
  std::optional<float> pregnant;  // days since conception
  std::string parity;             // first, later
  std::optional<float> milk;
  std::optional<float> milk_fat;
  float fat_max = 50;
  float fibre_min = 150;
};

// The requirement set, or nullopt when the model gives none for the description. A
// refused option throws CommandFailure (status 2); `notes` gains what was assumed.
std::optional<requirements::RequirementSet> requirement_set_for(const RequirementOptions& options,
                                                                std::string& notes);

}  // namespace mixmate::cli

// The requirement model: from a description of one class of cattle to its needs per kg of
// diet dry matter and its daily dry-matter intake, or the reason none can be computed.
#pragma once

#include <variant>

#include "requirements/description.hpp"

namespace mixmate::requirements {

// Needs per kg of diet dry matter (ME in MJ/kg, the others in g/kg) and the intake.
struct NutrientNeeds {
  float metabolisable_energy = 0;
  float crude_protein = 0;
  float rdp = 0;
  float udp = 0;
  float calcium = 0;
  float phosphorus = 0;
  float magnesium = 0;
  float dm_intake = 0;         // kg/day
  float metabolisability = 0;  // the q the final energy was computed with
  int passes = 0;              // comparisons the iteration on q made
};

enum class NoRequirement {
  no_value,     // a formula has no value (a logarithm, a division by zero, no intake)
  not_settled,  // q did not settle within kMaxPasses comparisons
  implausible,  // an intake below 1 % of live weight or a diet above 15 MJ ME per kg DM
};

inline constexpr int kMaxPasses = 100;

using ModelResult = std::variant<NutrientNeeds, NoRequirement>;

ModelResult compute_requirements(const Description& d);

}  // namespace mixmate::requirements

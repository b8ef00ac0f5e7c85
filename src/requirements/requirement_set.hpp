// The requirement set gauge shows, prints and stores: nine values per kg of diet dry matter
// in their fixed order, the daily dry-matter intake and the four description lines.
#pragma once

#include <array>
#include <string_view>

#include "requirements/description_lines.hpp"
#include "requirements/requirement_model.hpp"

namespace mixmate::requirements {

inline constexpr size_t kItemCount = 9;

enum Item : size_t {
  fat_maximum,
  energy,
  crude_protein,
  rdp,
  udp,
  calcium,
  phosphorus,
  magnesium,
  fibre_minimum
};

inline constexpr std::array<std::string_view, kItemCount> kItemLabels{
    "Fat (maximum value)", "ME",        "Crude Prot",           "RDP", "UDP", "Calcium",
    "Phosphorus",          "Magnesium", "Fibre (minimum value)"};

struct RequirementSet {
  std::array<float, kItemCount> items{};  // per kg of diet dry matter
  float dm_intake = 0;                    // kg per animal per day
  DescriptionLines animal_description;
};

inline RequirementSet make_requirement_set(const NutrientNeeds& needs, float fat_max,
                                           float fibre_min, const DescriptionLines& lines) {
  return {{fat_max, needs.metabolisable_energy, needs.crude_protein, needs.rdp, needs.udp,
           needs.calcium, needs.phosphorus, needs.magnesium, fibre_min},
          needs.dm_intake,
          lines};
}

}  // namespace mixmate::requirements

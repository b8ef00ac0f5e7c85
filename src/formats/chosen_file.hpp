// The chosen-ingredient file (.NGR): the header counts, one record per ingredient with its
// name, restriction, cost of dry matter and dry matter, then Fat and the eight nutrient
// groups ME, CP, RDP, UDP, Ca, Phos, Mg and Fibre, each one value per ingredient.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/file_refused.hpp"
#include "formats/limits.hpp"

namespace mixmate::formats {

// One ingredient as the file holds it.
struct ChosenRecord {
  std::string name;
  float restriction = 0;  // g/kg ration DM; -L at most L, +L at least L, 0 none
  float dm_cost = 0;      // c/kg of the ingredient's dry matter
  float dry_matter = 0;   // g/kg fresh weight
  float fat = 0;          // g/kg DM
  std::array<float, kNutrientGroups> nutrient{};  // ME, CP, RDP, UDP, Ca, Phos, Mg, Fibre
};

struct ChosenFile {
  int ingredient_count = 0;       // N, 0 to 30
  int max_restriction_count = 0;  // as the header gives them: not recounted
  int min_restriction_count = 0;
  std::array<ChosenRecord, kMaxIngredients + 1> record{};  // [1..N]; [0] unused

  ChosenRecord& at(int i) { return record[static_cast<size_t>(i)]; }
  const ChosenRecord& at(int i) const { return record[static_cast<size_t>(i)]; }
};

// The whole file for records 1 to N: 1 + 10 N records. Names are texts the file can keep.
std::string chosen_file_bytes(const ChosenFile& file);

// The file's contents; records after N empty. Throws FileRefused: a read failure (13, 62) or
// a number out of range (6) with the item and line, counts that are not 0 to 30 (9, 63), a
// name with a double quote (13), or other than the 8 nutrient groups (63).
ChosenFile read_chosen_file(std::string_view contents);

}  // namespace mixmate::formats

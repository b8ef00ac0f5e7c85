// The chosen ingredients: up to 30 copies of database ingredients, each with its signed
// restriction (g/kg of ration dry matter: -L at most L, +L at least L, 0 none).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "formats/ingredient_database.hpp"
#include "formats/limits.hpp"

namespace mixmate::formats {

inline constexpr int kChosenCapacity = formats::kMaxIngredients;

struct ChosenIngredient {
  std::string name;
  std::array<float, kComponentCount + 1> value{};  // [1..11], a copy of the database values
  int database_slot = 0;                           // 0 when not copied from the database
  float restriction = 0;
};

struct ChosenSet {
  int ingredient_count = 0;
  std::array<ChosenIngredient, kChosenCapacity + 1> position{};  // [1..30]; [0] unused
  int max_restriction_count = 0;
  int min_restriction_count = 0;

  ChosenIngredient& at(int i) { return position[static_cast<size_t>(i)]; }
  const ChosenIngredient& at(int i) const { return position[static_cast<size_t>(i)]; }
  // Recounts both restriction counts over positions 1 to 30.
  void recount();
};

// A copy of database slot k's name and values for a position, without a restriction.
ChosenIngredient chosen_copy(const IngredientDatabase& database, int k);

// One selection mark per database slot.
struct SlotMarks {
  std::array<bool, kSlotCount + 1> flag{};  // [1..98]; [0] unused

  bool marked(int k) const { return flag[static_cast<size_t>(k)]; }
  void set_marked(int k, bool on) { flag[static_cast<size_t>(k)] = on; }
  int count() const;
};

// Positions 1 to N hold copies of the marked slots in slot order, without restrictions; the
// positions after N are empty. More than 30 marks make no set.
std::optional<ChosenSet> chosen_from_marks(const IngredientDatabase& database,
                                           const SlotMarks& marks);

}  // namespace mixmate::formats

// The chosen ingredients: up to 30 copies of database ingredients, each with its signed
// restriction (g/kg of ration dry matter: -L at most L, +L at least L, 0 none).
#pragma once

#include <array>
#include <string>

#include "larder/ingredient_database.hpp"

namespace mixmate::larder {

inline constexpr int kChosenCapacity = 30;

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

// Number of marked database slots.
int mark_count(const IngredientDatabase& database);

// Fills positions 1 to N with copies of the marked slots in slot order and empties the
// positions after N. More than 30 marks: too_many, and the set is left as it was.
// A restriction stays with its ingredient (same name, the same slot preferred among equal
// names); a restriction whose ingredient is no longer chosen is dropped; counts recounted.
enum class BuildResult { done, too_many };
BuildResult build_from_marks(ChosenSet& chosen, const IngredientDatabase& database);

// Sets every restriction and both counts to 0.
void clear_restrictions(ChosenSet& chosen);

// Where the database grid editor stands; shared by both forms for the whole run.
struct GridPlace {
  int page = 1;
  int cursor_row = 10;     // 8 (names) or 10..20 (components)
  int cursor_column = 10;  // 10, 20, ... 10 x columns-per-page
};

// Whether this larder may save MATRIX: another one that has it loaded holds its lock.
enum class MatrixUse { own, look_only };

// Everything larder keeps for its run.
struct LarderSession {
  IngredientDatabase database;
  ChosenSet chosen;
  GridPlace grid;
  MatrixUse matrix_use = MatrixUse::own;
};

}  // namespace mixmate::larder

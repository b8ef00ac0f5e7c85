// larder's rules over the chosen set: building it from the selection marks, clearing its
// restrictions, and what larder keeps for its run.
#pragma once

#include <array>
#include <string>

#include "formats/chosen_set.hpp"
#include "larder/ingredient_database.hpp"

namespace mixmate::larder {

using formats::ChosenIngredient;
using formats::ChosenSet;
using formats::kChosenCapacity;

// Marks, for each position 1 to N, the first slot whose name equals the position's name;
// other marks stay as they are.
void mark_named_slots(IngredientDatabase& database, const ChosenSet& chosen);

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
  // The database as MATRIX holds it (last loaded or saved); while `database` differs from it
  // there are unsaved edits.
  IngredientDatabase stored;
  // False while larder runs without a database: started with no MATRIX, no empty one begun.
  bool has_database = true;
  MatrixUse matrix_use = MatrixUse::own;
};

}  // namespace mixmate::larder

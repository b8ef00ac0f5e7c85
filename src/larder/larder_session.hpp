// What larder keeps for its run: the database with its selection marks beside it, the chosen
// set, the grid editor's place and whether this larder may save MATRIX.
#pragma once

#include <optional>
#include <string>

#include "formats/chosen_set.hpp"
#include "formats/ingredient_database.hpp"

namespace mixmate::larder {

using formats::ChosenIngredient;
using formats::ChosenSet;
using formats::component_label;
using formats::IngredientDatabase;
using formats::IngredientSlot;
using formats::kChosenCapacity;
using formats::kComponentCount;
using formats::kSlotCount;
using formats::placeholder_name;
using formats::SlotMarks;
namespace component = formats::component;

// Where the database grid editor stands; shared by both forms for the whole run.
struct GridPlace {
  int page = 1;
  int cursor_row = 10;     // 8 (names) or 10..20 (components)
  int cursor_column = 10;  // 10, 20, ... 10 x columns-per-page
};

// Whether this larder may save MATRIX: another one that has it loaded holds its lock.
enum class MatrixUse { own, look_only };

// This larder's hold on MATRIX: whether it may save it, and the bytes it last loaded or saved
// there (none: there was no MATRIX), so that a save notices a MATRIX changed or made since.
struct MatrixHold {
  MatrixUse use = MatrixUse::own;
  std::optional<std::string> seen;
};

struct LarderSession {
  IngredientDatabase database;
  // Chosen on the CHOOSE INGREDIENTS screen; a mark moves with its ingredient on insert and
  // delete.
  SlotMarks marks;
  ChosenSet chosen;
  GridPlace grid;
  // The database as MATRIX holds it (last loaded or saved); while `database` differs from it
  // there are unsaved edits.
  IngredientDatabase stored;
  // False while larder runs without a database: started with no MATRIX, no empty one begun.
  bool has_database = true;
  MatrixHold matrix;
};

}  // namespace mixmate::larder

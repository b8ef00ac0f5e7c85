// The screens around the MATRIX file: the loading box at start-up, the notice that another
// larder has it, and the save with its question and saving box.
#pragma once

#include "console/console.hpp"
#include "larder/chosen_set.hpp"
#include "larder/ingredient_database.hpp"

namespace mixmate::larder {

// Locks MATRIX for this run and loads it into `db` behind the loading box. A file that is
// missing or does not load raises ErrorCondition (number, and the file, record and fault as
// detail) with the box removed and the position below it, so the report that ends the
// program reads cleanly. When another larder holds the lock a notice says that this one may
// look but not save, until a key is pressed.
MatrixUse load_database(Console& con, IngredientDatabase& db);

// Asks before overwriting MATRIX and saves on yes, or says that it cannot be saved while
// another larder has it (and `use` becomes look_only if one took it since). A failed save
// says so and keeps the previous file. A MATRIX made by the save is locked once written.
void save_database(Console& con, const IngredientDatabase& db, MatrixUse& use);

}  // namespace mixmate::larder

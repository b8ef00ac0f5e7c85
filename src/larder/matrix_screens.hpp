// The screens around the MATRIX file: the loading box at start-up and the save with its
// question and saving box.
#pragma once

#include "console/console.hpp"
#include "larder/ingredient_database.hpp"

namespace mixmate::larder {

// Loads MATRIX into `db` behind the loading box; false, with `db` untouched, when there is no
// MATRIX. A file that does not load raises ErrorCondition (number, and the file, record and
// fault as detail) with the box removed and the position below it, so the report that ends
// the program reads cleanly.
bool load_database(Console& con, IngredientDatabase& db);

// Asks before overwriting MATRIX and saves on yes; true when MATRIX now holds `db`.
bool save_database(Console& con, const IngredientDatabase& db);

// Writes `db` to MATRIX behind the saving box, without a question; true when written. A failed
// save says so and keeps the previous file.
bool write_database(Console& con, const IngredientDatabase& db);

}  // namespace mixmate::larder

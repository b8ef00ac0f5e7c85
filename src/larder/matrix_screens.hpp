// The screens around the MATRIX file: the loading box at start-up, the notice that another
// larder has it, and the save with its question and saving box.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// Locks MATRIX for this run (`matrix.use`) and loads it into `db` behind the loading box; false,
// with `db` untouched, when there is no MATRIX. A file that does not load raises ErrorCondition
// (number, and the file, record and fault as detail) with the box removed and the position
// below it, so the report that ends the program reads cleanly. When another larder holds the
// lock a notice says that this one may look but not save, until a key is pressed.
bool load_database(Console& con, IngredientDatabase& db, MatrixHold& matrix);

// Asks before overwriting MATRIX and saves on yes; true when MATRIX now holds `db`. While
// another larder has MATRIX (and `matrix.use` becomes look_only if one took it since) it says that
// the database cannot be saved.
bool save_database(Console& con, const IngredientDatabase& db, MatrixHold& matrix);

// Writes `db` to MATRIX behind the saving box; true when written. When MATRIX no longer
// holds what this larder last loaded or saved there (another program changed it, or made
// one), it first asks whether to replace it. A failed save says so and keeps the previous
// file. A MATRIX made by the save is locked once written.
bool write_database(Console& con, const IngredientDatabase& db, MatrixHold& matrix);

}  // namespace mixmate::larder

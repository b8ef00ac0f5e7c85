// Save and Load of chosen ingredients: the listing of the .NGR files, the name prompt with
// its default extension, and the writing or reading of the file.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// Writes the chosen set to a file the user names; a set that cannot be written, or a
// failed write, is reported and nothing is replaced. Escape at the prompt writes nothing.
void save_chosen_ingredients(Console& con, LarderSession& session);

// Reads a chosen set from a file the user names and marks its ingredients in the database;
// a missing or damaged file is reported and the prompt comes again. Escape leaves.
void load_chosen_ingredients(Console& con, LarderSession& session);

}  // namespace mixmate::larder

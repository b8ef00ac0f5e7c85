// The ingredient database read from a MATRIX file named on the command line; a fault is a
// CommandFailure "FILE:RECORD: fault".
#pragma once

#include <string>

#include "formats/ingredient_database.hpp"

namespace mixmate::cli {

formats::IngredientDatabase read_database(const std::string& name);

}  // namespace mixmate::cli

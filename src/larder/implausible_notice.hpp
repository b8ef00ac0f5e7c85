// The notice after a load whose file holds values no feed can have: the first (and the count
// of the rest) on a row of its own until a key is pressed. Nothing is shown when all is well.
#pragma once

#include <string>
#include <vector>

#include "console/console.hpp"

namespace mixmate::larder {

void show_implausible_values(Console& con, int row, const std::vector<std::string>& warnings);

}  // namespace mixmate::larder

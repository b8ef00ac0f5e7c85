// The file-name entry of the file screens: a text field like the console's typed entry that
// Escape abandons, so the user can go back to the menu without a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace mixmate {

// Prints `prompt` alone and reads a line in the current colours, ended by Enter (then a line
// break); leading blanks and anything from a comma on are dropped. Escape gives nothing.
std::optional<std::string> read_file_name(Console& con, std::string_view prompt);

}  // namespace mixmate

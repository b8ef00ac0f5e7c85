// The body of every main(): opens the real terminal and printer, runs the program, and on a
// hand-over execs the sibling executable from the directory of the running one.
#pragma once

#include <functional>
#include <string_view>

namespace mixmate {

class Console;

// Returns the process exit status (only when the program does not hand over).
int run_program(std::string_view name, const std::function<void(Console&)>& body);

}  // namespace mixmate

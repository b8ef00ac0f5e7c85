// Hand-over by exception: unwinding to main() closes files and runs destructors first.
#include "shell/hand_over.hpp"

namespace mixmate {

void hand_over(std::string_view program) { throw HandOver{std::string(program)}; }

void leave_system() { throw HandOver{}; }

}  // namespace mixmate

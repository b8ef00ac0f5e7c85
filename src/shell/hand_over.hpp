// Hand-over: a program passes control to a sibling program by name. hand_over throws
// HandOver, which unwinds to main() (files close, destructors run); main() then replaces the
// process with the sibling executable. Nothing else passes.
#pragma once

#include <string>
#include <string_view>

namespace mixmate {

struct HandOver {
  std::string target;  // "hub", "larder", "gauge", "blend"; empty: leave the system
};

[[noreturn]] inline void hand_over(std::string_view program) {
  throw HandOver{std::string(program)};
}
[[noreturn]] inline void leave_system() { throw HandOver{}; }

}  // namespace mixmate

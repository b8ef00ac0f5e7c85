// The main menu: draws its screen, waits for 1 to 4 and hands over or leaves the system.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::shell {

[[noreturn]] void run_hub(Console& con);

}  // namespace mixmate::shell

// The printed pages that explain a result: the price ranges after an optimal solve, and the
// report of a problem that no mixture can meet.
#pragma once

#include "console/printer.hpp"
#include "console/terminal.hpp"

namespace mixmate::blend {

struct BlendSession;

// The "PRICE RANGES" page: every ingredient's break-even price or price range, then the
// ranges of the binding rows; it ends with a form feed.
void print_price_ranges(Printer& pr, const BlendSession& session);

// A whole job: the report's heading, the two files, the requirements and why they cannot
// all be met, ending with a form feed.
void print_infeasible_report(Printer& pr, Terminal::Clock::time_point now,
                             const BlendSession& session);

}  // namespace mixmate::blend

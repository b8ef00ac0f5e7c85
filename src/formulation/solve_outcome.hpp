// How a solve ends.
#pragma once

namespace mixmate::formulation {

enum class SolveOutcome { optimal, infeasible, unbounded, iteration_limit };

}  // namespace mixmate::formulation

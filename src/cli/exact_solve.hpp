// Square systems of linear equations solved in exact rational arithmetic (GMP).
#pragma once

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace mixmate::cli {

using ExactMatrix = std::vector<std::vector<mpq_class>>;

// Solves m z = rhs exactly; none when m is singular.
std::optional<std::vector<mpq_class>> solve_exactly(ExactMatrix m, std::vector<mpq_class> rhs);

}  // namespace mixmate::cli

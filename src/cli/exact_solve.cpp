// Gauss-Jordan elimination over the rationals: the first non-zero entry of each column is its
// pivot (every value is exact, so there is no rounding to choose a pivot against).
#include "cli/exact_solve.hpp"

#include <utility>

namespace mixmate::cli {

std::optional<std::vector<mpq_class>> solve_exactly(ExactMatrix m, std::vector<mpq_class> rhs) {
  const size_t n = rhs.size();
  for (size_t col = 0; col < n; ++col) {
    size_t pivot = col;
    while (pivot < n && m[pivot][col] == 0) ++pivot;
    if (pivot == n) return std::nullopt;
    std::swap(m[pivot], m[col]);
    std::swap(rhs[pivot], rhs[col]);
    for (size_t r = 0; r < n; ++r) {
      if (r == col || m[r][col] == 0) continue;
      const mpq_class factor = m[r][col] / m[col][col];
      for (size_t k = col; k < n; ++k)
        if (m[col][k] != 0) m[r][k] -= factor * m[col][k];
      rhs[r] -= factor * rhs[col];
    }
  }
  for (size_t r = 0; r < n; ++r) rhs[r] /= m[r][r];
  return rhs;
}

}  // namespace mixmate::cli

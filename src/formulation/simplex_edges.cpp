// What the current basis gives without a pivot: the point one pivot along a non-basic
// column's edge, how far a basic column's cost may move before another column prices in,
// and how the duals move with that cost. Each reads the basis inverse and changes nothing.
#include <cmath>
#include <limits>

#include "formulation/bounded_simplex.hpp"

namespace mixmate::formulation {

namespace {

// A rate or a tableau entry this small (the scaled entries are near 1) is rounding noise.
constexpr double kNegligible = 1e-12;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

}  // namespace

std::vector<double> BoundedSimplex::edge_point(int j) const {
  if (j < 0 || j >= n_ + m_ || position_[j] >= 0) return {};
  double direction = 0;
  if (status_[j] == BasisStatus::at_lower) direction = 1;
  if (status_[j] == BasisStatus::at_upper) direction = -1;
  if (direction == 0) return {};
  std::vector<double> alpha;
  ftran(j, alpha);
  double step = upper_[j] - lower_[j];  // as far as j's other bound
  for (int k = 0; k < m_; ++k) {
    const double rate = -alpha[k] * direction;  // of basic variable head_[k], per unit of j
    if (std::fabs(rate) <= kNegligible) continue;
    const int b = head_[k];
    const double room = rate > 0 ? upper_[b] - x_[b] : x_[b] - lower_[b];
    step = std::min(step, std::max(room, 0.0) / std::fabs(rate));
  }
  if (!(step > 0) || !std::isfinite(step)) return {};
  std::vector<double> x(x_.begin(), x_.begin() + n_);
  if (j < n_) x[j] += direction * step;  // a row's own variable is not among the values
  for (int k = 0; k < m_; ++k)
    if (head_[k] < n_) x[head_[k]] -= alpha[k] * direction * step;
  for (int c = 0; c < n_; ++c) x[c] *= scaling_.column[c];
  return x;
}

BoundedSimplex::CostReach BoundedSimplex::basic_cost_reach(int j) const {
  CostReach reach{-kNoLimit, kNoLimit, -1, -1};
  if (j < 0 || j >= n_ || position_[j] < 0) return {};
  const double* row = &inverse_[static_cast<std::size_t>(position_[j]) * m_];
  // A change t of j's scaled cost moves the row prices by t times this row of the inverse and
  // the reduced cost of non-basic q by -t times its tableau entry in j's row.
  for (int q = 0; q < n_ + m_; ++q) {
    if (position_[q] >= 0 || lower_[q] == upper_[q]) continue;
    double entry = 0;
    if (q < n_)
      for (int p = col_start_[q]; p < col_start_[q + 1]; ++p)
        entry += row[col_row_[p]] * col_val_[p];
    else
      entry = -row[q - n_];
    if (std::fabs(entry) <= kNegligible) continue;
    const double limit = d_[q] / entry;  // where q's reduced cost reaches 0
    // at a lower bound q's reduced cost stays >= 0, at an upper <= 0, free: 0; so q limits a
    // rise of j's cost when its entry has the sign of that side, a fall otherwise
    const bool free = status_[q] == BasisStatus::free_at_zero;
    const bool limits_rise = status_[q] == BasisStatus::at_lower ? entry > 0 : entry < 0;
    if ((limits_rise || free) && std::max(limit, 0.0) < reach.up) {
      reach.up = std::max(limit, 0.0);
      reach.up_by = q;
    }
    if ((!limits_rise || free) && std::min(limit, 0.0) > reach.down) {
      reach.down = std::min(limit, 0.0);
      reach.down_by = q;
    }
  }
  const double unit = scaling_.cost * scaling_.column[j];  // scaled cost per own unit
  reach.down /= unit;
  reach.up /= unit;
  return reach;
}

std::vector<double> BoundedSimplex::row_dual_change(int j) const {
  if (j < 0 || j >= n_ || position_[j] < 0) return {};
  // the scaled duals are the basic costs times the inverse: row k of it for j's position
  const double* row = &inverse_[static_cast<std::size_t>(position_[j]) * m_];
  std::vector<double> change(m_, 0.0);
  for (int r = 0; r < m_; ++r)
    if (position_[n_ + r] < 0) change[r] = row[r] * scaling_.row[r] * scaling_.column[j];
  return change;
}

}  // namespace mixmate::formulation

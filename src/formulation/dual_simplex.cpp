// The dual simplex on a dual feasible basis: the leaving row by dual steepest edge, the
// entering variable by a bound-flipping ratio test with Harris' tolerance, and Bland's rule
// while the objective stalls, so that no basis repeats.
#include <algorithm>
#include <cmath>

#include "formulation/bounded_simplex.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kPivotTolerance = 1e-9;
// A row that no entry above kPivotTolerance can move to its bound is proved infeasible only
// when no entry above this one can either: a small entry of a column with room to move (a
// free column, entries in units far apart) still reaches the bound, at a smaller pivot.
constexpr double kSmallPivotTolerance = 1e-12;
constexpr int kRefactorPivots = 64;
constexpr int kStallPivots = 200;  // pivots without progress before Bland's rule

struct Candidate {
  int j;
  double ratio;  // |d_j| / |alpha~_j|
  double alpha;  // alpha~_j: the pivot row entry, signed by the leaving direction
};

}  // namespace

EngineOutcome BoundedSimplex::dual_simplex(int limit) {
  std::vector<double> row_alpha(n_ + m_, 0.0), column;
  std::vector<Candidate> candidates;
  std::vector<int> flips, moved_rows;
  std::vector<double> moved;
  double best_objective = -kNoBound;
  int stalled = 0;
  while (true) {
    if (iterations_ >= limit) return EngineOutcome::iteration_limit;
    if (pivots_since_factor_ >= kRefactorPivots) refresh();
    const bool bland = stalled > kStallPivots;

    // leaving row: largest infeasibility^2 / weight (Bland: smallest variable index)
    int r = -1;
    double best = 0;
    for (int k = 0; k < m_; ++k) {
      const double inf = infeasibility(head_[k]);
      if (inf == 0) continue;
      if (bland) {
        if (r < 0 || head_[k] < head_[r]) r = k;
        continue;
      }
      const double score = inf * inf / weight_[k];
      if (score > best) {
        best = score;
        r = k;
      }
    }
    if (r < 0) return EngineOutcome::optimal;
    const int p = head_[r];
    const bool to_upper = x_[p] > upper_[p];
    const double target = to_upper ? upper_[p] : lower_[p];
    const double sign = to_upper ? 1.0 : -1.0;

    // the pivot row: rho' [A | -I] over the non-basic variables
    const double* rho = &inverse_[static_cast<std::size_t>(r) * m_];
    int rho_entries = 0;
    for (int i = 0; i < m_; ++i) {
      row_alpha[n_ + i] = -rho[i];
      rho_entries += rho[i] != 0;
    }
    if (3 * rho_entries > m_) {
      // a dense row of the inverse: one dot product per non-basic column
      for (int j = 0; j < n_; ++j) {
        double sum = 0;
        if (position_[j] < 0)
          for (int e = col_start_[j]; e < col_start_[j + 1]; ++e)
            sum += rho[col_row_[e]] * col_val_[e];
        row_alpha[j] = sum;
      }
    } else {
      std::fill(row_alpha.begin(), row_alpha.begin() + n_, 0.0);
      for (int i = 0; i < m_; ++i) {
        const double v = rho[i];
        if (v == 0) continue;
        for (int q = row_start_[i]; q < row_start_[i + 1]; ++q)
          row_alpha[row_col_[q]] += v * row_val_[q];
      }
    }
    const auto earlier = [](const Candidate& a, const Candidate& b) {
      return a.ratio != b.ratio ? a.ratio < b.ratio : a.j < b.j;
    };
    double pivot_tolerance = kPivotTolerance, slope = 0;
    std::size_t first = 0;
    while (true) {
      candidates.clear();
      for (int j = 0; j < n_ + m_; ++j) {
        if (position_[j] >= 0 || lower_[j] == upper_[j]) continue;
        const double a = sign * row_alpha[j];
        if (std::fabs(a) <= pivot_tolerance) continue;
        const BasisStatus s = status_[j];
        if ((s == BasisStatus::at_lower && a > 0) || (s == BasisStatus::at_upper && a < 0) ||
            s == BasisStatus::free_at_zero)
          candidates.push_back({j, std::max(d_[j] / a, 0.0), a});
      }
      // pass breakpoints of boxed variables while the dual objective still rises; they are
      // sorted only when the first of them can be passed
      slope = std::fabs(x_[p] - target);
      if (!candidates.empty()) {
        const auto smallest = std::min_element(candidates.begin(), candidates.end(), earlier);
        const double range = upper_[smallest->j] - lower_[smallest->j];
        const bool passable =
            !bland && std::isfinite(range) &&
            slope - std::fabs(smallest->alpha) * range > feasibility_tolerance(p, target);
        if (passable)
          std::sort(candidates.begin(), candidates.end(), earlier);
        else
          std::iter_swap(candidates.begin(), smallest);
      }
      first = 0;
      flips.clear();
      while (first < candidates.size() && !bland) {
        const Candidate& c = candidates[first];
        const double range = upper_[c.j] - lower_[c.j];
        if (!std::isfinite(range)) break;
        const double after = slope - std::fabs(c.alpha) * range;
        if (after <= feasibility_tolerance(p, target)) break;  // this breakpoint closes the gap
        slope = after;
        flips.push_back(c.j);
        ++first;
      }
      if (first < candidates.size() || pivot_tolerance == kSmallPivotTolerance) break;
      pivot_tolerance = kSmallPivotTolerance;  // before the row is declared out of reach
    }
    if (first == candidates.size()) {
      // the row cannot reach its bound whatever the non-basic variables do
      farkas_row_.assign(rho, rho + m_);
      farkas_target_.assign(m_, 0.0);
      farkas_target_[r] = 1.0;
      return EngineOutcome::infeasible;
    }
    // Harris: the largest pivot among the breakpoints within the tolerance of the first
    std::size_t chosen = first;
    if (!bland) {
      double bound = kNoBound;
      for (std::size_t k = first; k < candidates.size(); ++k) {
        const Candidate& c = candidates[k];
        bound =
            std::min(bound, (std::fabs(d_[c.j]) + options_.dual_tolerance) / std::fabs(c.alpha));
      }
      for (std::size_t k = first; k < candidates.size(); ++k)
        if (candidates[k].ratio <= bound &&
            std::fabs(candidates[k].alpha) > std::fabs(candidates[chosen].alpha))
          chosen = k;
    }
    const int q = candidates[chosen].j;
    const double step = candidates[chosen].ratio;

    ftran(q, column);
    if (std::fabs(column[r] - row_alpha[q]) > 1e-7 * (1 + std::fabs(row_alpha[q])) ||
        std::fabs(column[r]) <= pivot_tolerance) {
      // the inverse has drifted: compute it afresh and choose again
      if (pivots_since_factor_ == 0) return EngineOutcome::numerical_trouble;
      refresh();
      ++iterations_;
      continue;
    }

    // dual step
    const double theta = sign * step;
    for (int j = 0; j < n_ + m_; ++j)
      if (position_[j] < 0 && row_alpha[j] != 0) d_[j] -= theta * row_alpha[j];
    d_[p] = -theta;

    // primal: the flips, then the step that takes the leaving variable to its bound
    if (!flips.empty()) {
      moved.assign(m_, 0.0);
      for (const int j : flips) {
        const bool up = status_[j] == BasisStatus::at_lower;
        const double change = up ? upper_[j] - lower_[j] : lower_[j] - upper_[j];
        status_[j] = up ? BasisStatus::at_upper : BasisStatus::at_lower;
        x_[j] = up ? upper_[j] : lower_[j];
        if (j >= n_)
          moved[j - n_] -= change;
        else
          for (int e = col_start_[j]; e < col_start_[j + 1]; ++e)
            moved[col_row_[e]] += col_val_[e] * change;
      }
      moved_rows.clear();
      for (int i = 0; i < m_; ++i)
        if (moved[i] != 0) moved_rows.push_back(i);
      if (4 * moved_rows.size() > static_cast<std::size_t>(m_)) {
        for (int k = 0; k < m_; ++k) {
          const double* row = &inverse_[static_cast<std::size_t>(k) * m_];
          double sum = 0;
          for (int i = 0; i < m_; ++i) sum += row[i] * moved[i];
          x_[head_[k]] -= sum;
        }
      } else {  // few rows moved: only their columns of the inverse
        for (int k = 0; k < m_; ++k) {
          const double* row = &inverse_[static_cast<std::size_t>(k) * m_];
          double sum = 0;
          for (const int i : moved_rows) sum += row[i] * moved[i];
          x_[head_[k]] -= sum;
        }
      }
    }
    const double entering_change = (x_[p] - target) / column[r];
    for (int k = 0; k < m_; ++k) x_[head_[k]] -= column[k] * entering_change;
    x_[q] += entering_change;
    x_[p] = target;
    status_[p] = to_upper ? BasisStatus::at_upper : BasisStatus::at_lower;
    if (lower_[p] == upper_[p]) status_[p] = BasisStatus::at_lower;
    pivot(r, q, column);
    ++iterations_;

    double objective_now = 0;
    for (int j = 0; j < n_; ++j) objective_now += cost_[j] * x_[j];
    if (objective_now > best_objective + 1e-12 * (1 + std::fabs(objective_now))) {
      best_objective = objective_now;
      stalled = 0;
    } else {
      ++stalled;
    }
  }
}

}  // namespace mixmate::formulation

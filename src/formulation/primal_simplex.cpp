// The primal simplex for bases that are not dual feasible: phase 1 minimises the sum of the
// bound violations of the basic variables (its costs recomputed each pivot), phase 2 the
// cost. Dantzig pricing, Harris' two-pass ratio test, the entering variable's own bound flip,
// and Bland's rule while the objective stalls.
#include <algorithm>
#include <cmath>

#include "formulation/bounded_simplex.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kPivotTolerance = 1e-9;
constexpr int kRefactorPivots = 64;
constexpr int kStallPivots = 200;

}  // namespace

// Phase 1 costs of the basic variables: -1 below the lower bound, +1 above the upper, else
// 0. False when every basic variable is within its bounds.
bool BoundedSimplex::phase_one_costs(std::vector<double>& phase_cost) const {
  phase_cost.assign(m_, 0.0);
  bool any = false;
  for (int k = 0; k < m_; ++k) {
    const double inf = infeasibility(head_[k]);
    if (inf < 0) phase_cost[k] = -1, any = true;
    if (inf > 0) phase_cost[k] = 1, any = true;
  }
  return any;
}

EngineOutcome BoundedSimplex::primal_simplex(int limit) {
  std::vector<double> phase_cost, y(m_), reduced(n_ + m_), column;
  double best_objective = kNoBound;
  bool last_phase_one = true;
  int stalled = 0;
  while (true) {
    if (iterations_ >= limit) return EngineOutcome::iteration_limit;
    if (pivots_since_factor_ >= kRefactorPivots) refresh();
    const bool phase_one = phase_one_costs(phase_cost);
    if (phase_one != last_phase_one) stalled = 0, best_objective = kNoBound;
    last_phase_one = phase_one;
    const bool bland = stalled > kStallPivots;

    // prices of this phase: y = c_B' B^-1, reduced costs of the non-basic variables
    std::fill(y.begin(), y.end(), 0.0);
    for (int k = 0; k < m_; ++k) {
      const double c = phase_one ? phase_cost[k] : cost_[head_[k]];
      if (c == 0) continue;
      const double* row = &inverse_[static_cast<std::size_t>(k) * m_];
      for (int i = 0; i < m_; ++i) y[i] += c * row[i];
    }
    int q = -1;
    double best = 0;
    for (int j = 0; j < n_ + m_; ++j) {
      if (position_[j] >= 0) {
        reduced[j] = 0;
        continue;
      }
      double dj = phase_one ? 0.0 : cost_[j];
      if (j >= n_)
        dj += y[j - n_];
      else
        for (int e = col_start_[j]; e < col_start_[j + 1]; ++e) dj -= y[col_row_[e]] * col_val_[e];
      reduced[j] = dj;
      if (!phase_one) d_[j] = dj;
      if (lower_[j] == upper_[j]) continue;
      const BasisStatus s = status_[j];
      const bool improves =
          (s == BasisStatus::at_lower && dj < -options_.dual_tolerance) ||
          (s == BasisStatus::at_upper && dj > options_.dual_tolerance) ||
          (s == BasisStatus::free_at_zero && std::fabs(dj) > options_.dual_tolerance);
      if (!improves) continue;
      if (bland) {
        if (q < 0) q = j;
        continue;
      }
      if (std::fabs(dj) > best) {
        best = std::fabs(dj);
        q = j;
      }
    }
    if (q < 0) {
      if (!phase_one) return EngineOutcome::optimal;
      farkas_row_ = y;  // the phase 1 prices prove that no point meets every bound
      farkas_target_ = phase_cost;
      return EngineOutcome::infeasible;
    }
    const double direction = reduced[q] < 0 ? 1.0 : -1.0;
    ftran(q, column);

    // ratio test: basic variable k moves at rate -column[k] * direction
    auto limit_of = [&](int k, double rate, double slack_tol) {
      const int j = head_[k];
      const double lower_tol = slack_tol * feasibility_tolerance(j, lower_[j]);
      const double upper_tol = slack_tol * feasibility_tolerance(j, upper_[j]);
      const double inf = phase_one ? infeasibility(j) : 0.0;
      if (inf < 0) return rate > 0 ? (lower_[j] - x_[j] + lower_tol) / rate : kNoBound;
      if (inf > 0) return rate < 0 ? (x_[j] - upper_[j] + upper_tol) / -rate : kNoBound;
      if (rate < 0 && std::isfinite(lower_[j])) return (x_[j] - lower_[j] + lower_tol) / -rate;
      if (rate > 0 && std::isfinite(upper_[j])) return (upper_[j] - x_[j] + upper_tol) / rate;
      return kNoBound;
    };
    double bound = kNoBound;
    for (int k = 0; k < m_; ++k) {
      const double rate = -column[k] * direction;
      if (std::fabs(rate) <= kPivotTolerance) continue;
      bound = std::min(bound, limit_of(k, rate, bland ? 0.0 : 1.0));
    }
    int leaving_row = -1;
    double step = 0;
    for (int k = 0; k < m_; ++k) {
      const double rate = -column[k] * direction;
      if (std::fabs(rate) <= kPivotTolerance) continue;
      const double t = limit_of(k, rate, 0.0);
      if (!std::isfinite(t) || t > bound) continue;  // no bound in this direction
      if (leaving_row < 0 || (bland ? head_[k] < head_[leaving_row]
                                    : std::fabs(column[k]) > std::fabs(column[leaving_row]))) {
        leaving_row = k;
        step = std::max(t, 0.0);
      }
    }
    const double range = upper_[q] - lower_[q];
    if (leaving_row < 0 && !std::isfinite(range)) {
      if (phase_one) return EngineOutcome::numerical_trouble;
      ray_.assign(n_, 0.0);
      if (q < n_) ray_[q] = direction;
      for (int k = 0; k < m_; ++k)
        if (head_[k] < n_) ray_[head_[k]] = -column[k] * direction;
      return EngineOutcome::unbounded;
    }
    if (leaving_row < 0 || range <= step) {
      // the entering variable reaches its other bound first
      for (int k = 0; k < m_; ++k) x_[head_[k]] -= column[k] * direction * range;
      status_[q] =
          status_[q] == BasisStatus::at_lower ? BasisStatus::at_upper : BasisStatus::at_lower;
      x_[q] = status_[q] == BasisStatus::at_lower ? lower_[q] : upper_[q];
      ++iterations_;
    } else {
      const int p = head_[leaving_row];
      const double rate = -column[leaving_row] * direction;
      // the bound it reaches: the one it moves to, or (phase 1) the one it violated
      const double violated = phase_one ? infeasibility(p) : 0.0;
      const bool hits_upper = violated == 0 ? rate > 0 : violated > 0;
      for (int k = 0; k < m_; ++k) x_[head_[k]] -= column[k] * direction * step;
      x_[q] += direction * step;
      status_[p] = hits_upper ? BasisStatus::at_upper : BasisStatus::at_lower;
      x_[p] = hits_upper ? upper_[p] : lower_[p];
      pivot(leaving_row, q, column);
      ++iterations_;
    }

    double objective_now = 0;
    if (phase_one) {
      for (int k = 0; k < m_; ++k) objective_now += std::fabs(infeasibility(head_[k]));
    } else {
      for (int j = 0; j < n_; ++j) objective_now += cost_[j] * x_[j];
    }
    if (objective_now < best_objective - 1e-12 * (1 + std::fabs(objective_now))) {
      best_objective = objective_now;
      stalled = 0;
    } else {
      ++stalled;
    }
  }
}

}  // namespace mixmate::formulation

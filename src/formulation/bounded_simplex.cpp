// The bounded simplex engine's set-up and bookkeeping: the scaled problem, the basis and its
// inverse, the basic solution, the duals, the pivot, and the answer in the problem's units.
#include "formulation/bounded_simplex.hpp"

#include <algorithm>
#include <cmath>

namespace mixmate::formulation {

namespace {

constexpr double kSingularPivot = 1e-11;  // a basis column with no larger pivot is dependent

}  // namespace

BoundedSimplex::BoundedSimplex(const LinearProgram& lp, const LpOptions& options)
    : lp_(&lp), options_(options), scaling_(scale_factors(lp, options.scale)) {
  m_ = lp.rows;
  n_ = lp.columns;
  const int total = n_ + m_;
  // scaled A by columns and by rows
  col_start_.assign(n_ + 1, 0);
  row_start_.assign(m_ + 1, 0);
  for (int r = 0; r < m_; ++r)
    for (int c = 0; c < n_; ++c)
      if (lp.at(r, c) != 0) {
        ++col_start_[c + 1];
        ++row_start_[r + 1];
      }
  for (int c = 0; c < n_; ++c) col_start_[c + 1] += col_start_[c];
  for (int r = 0; r < m_; ++r) row_start_[r + 1] += row_start_[r];
  col_row_.resize(col_start_[n_]);
  col_val_.resize(col_start_[n_]);
  row_col_.resize(row_start_[m_]);
  row_val_.resize(row_start_[m_]);
  std::vector<int> col_fill(col_start_.begin(), col_start_.end() - 1);
  std::vector<int> row_fill(row_start_.begin(), row_start_.end() - 1);
  row_entries_.assign(m_, 0.0);
  for (int r = 0; r < m_; ++r)
    for (int c = 0; c < n_; ++c)
      if (const double a = lp.at(r, c); a != 0) {
        row_entries_[r] += std::fabs(a);
        const double scaled = scaling_.row[r] * a * scaling_.column[c];
        col_row_[col_fill[c]] = r;
        col_val_[col_fill[c]++] = scaled;
        row_col_[row_fill[r]] = c;
        row_val_[row_fill[r]++] = scaled;
      }
  cost_.assign(total, 0.0);
  lower_.resize(total);
  upper_.resize(total);
  for (int c = 0; c < n_; ++c) {
    cost_[c] = scaling_.cost * lp.cost[c] * scaling_.column[c];
    lower_[c] = lp.column_lower[c] / scaling_.column[c];
    upper_[c] = lp.column_upper[c] / scaling_.column[c];
  }
  for (int r = 0; r < m_; ++r) {
    lower_[n_ + r] = lp.row_lower[r] * scaling_.row[r];
    upper_[n_ + r] = lp.row_upper[r] * scaling_.row[r];
  }
  x_.assign(total, 0.0);
  d_.assign(total, 0.0);
  status_.assign(total, BasisStatus::at_lower);
  head_.assign(m_, 0);
  position_.assign(total, -1);
  weight_.assign(m_, 1.0);
  narrowing_.assign(total, 1.0);
  work_.assign(std::max(total, 1), 0.0);
  if (!options.warm_start.empty())
    set_basis(options.warm_start);
  else
    slack_basis();
}

void BoundedSimplex::place_nonbasic(int j) {
  const bool has_lower = std::isfinite(lower_[j]), has_upper = std::isfinite(upper_[j]);
  BasisStatus s = BasisStatus::free_at_zero;
  if (has_lower && has_upper)
    s = cost_[j] >= 0 ? BasisStatus::at_lower : BasisStatus::at_upper;
  else if (has_lower)
    s = BasisStatus::at_lower;
  else if (has_upper)
    s = BasisStatus::at_upper;
  status_[j] = s;
  x_[j] = s == BasisStatus::at_lower ? lower_[j] : s == BasisStatus::at_upper ? upper_[j] : 0.0;
}

void BoundedSimplex::slack_basis() {
  for (int j = 0; j < n_; ++j) {
    position_[j] = -1;
    place_nonbasic(j);
  }
  for (int r = 0; r < m_; ++r) {
    head_[r] = n_ + r;
    position_[n_ + r] = r;
    status_[n_ + r] = BasisStatus::basic;
  }
  refresh();
}

void BoundedSimplex::set_basis(const LpBasis& basis) {
  if (static_cast<int>(basis.column_status.size()) != n_ ||
      static_cast<int>(basis.row_status.size()) != m_) {
    slack_basis();
    return;
  }
  int basic = 0;
  for (int j = 0; j < n_ + m_; ++j) {
    const BasisStatus s = j < n_ ? basis.column_status[j] : basis.row_status[j - n_];
    if (s == BasisStatus::basic) ++basic;
  }
  if (basic != m_) {
    slack_basis();
    return;
  }
  int k = 0;
  for (int j = 0; j < n_ + m_; ++j) {
    const BasisStatus s = j < n_ ? basis.column_status[j] : basis.row_status[j - n_];
    if (s == BasisStatus::basic) {
      status_[j] = s;
      head_[k] = j;
      position_[j] = k++;
      continue;
    }
    position_[j] = -1;
    place_at(j, s);
  }
  refresh();
}

// Non-basic variable j at the side `s` where that side exists; placed afresh otherwise.
void BoundedSimplex::place_at(int j, BasisStatus s) {
  const bool fits =
      (s == BasisStatus::at_lower && std::isfinite(lower_[j])) ||
      (s == BasisStatus::at_upper && std::isfinite(upper_[j])) ||
      (s == BasisStatus::free_at_zero && !std::isfinite(lower_[j]) && !std::isfinite(upper_[j]));
  if (!fits) {
    place_nonbasic(j);
    return;
  }
  status_[j] = s;
  x_[j] = s == BasisStatus::at_lower ? lower_[j] : s == BasisStatus::at_upper ? upper_[j] : 0.0;
}

void BoundedSimplex::reload_costs() {
  scaling_.cost = cost_factor(*lp_, scaling_, options_.scale);
  for (int c = 0; c < n_; ++c) cost_[c] = scaling_.cost * lp_->cost[c] * scaling_.column[c];
  compute_dual();
}

void BoundedSimplex::reload_bounds() {
  for (int c = 0; c < n_; ++c) {
    lower_[c] = lp_->column_lower[c] / scaling_.column[c];
    upper_[c] = lp_->column_upper[c] / scaling_.column[c];
  }
  for (int r = 0; r < m_; ++r) {
    lower_[n_ + r] = lp_->row_lower[r] * scaling_.row[r];
    upper_[n_ + r] = lp_->row_upper[r] * scaling_.row[r];
  }
  for (int j = 0; j < n_ + m_; ++j)
    if (position_[j] < 0) place_at(j, status_[j]);
  compute_primal();
}

LpBasis BoundedSimplex::basis() const {
  LpBasis b;
  b.column_status.assign(status_.begin(), status_.begin() + n_);
  b.row_status.assign(status_.begin() + n_, status_.end());
  return b;
}

void BoundedSimplex::set_column_bounds(int c, double lower, double upper) {
  values_fresh_ = false;  // the basic values move by an update below
  lower_[c] = lower / scaling_.column[c];
  upper_[c] = upper / scaling_.column[c];
  if (position_[c] >= 0) return;  // a basic column's new bounds only change its feasibility
  const double before = x_[c];
  const bool keeps = (status_[c] == BasisStatus::at_lower && std::isfinite(lower_[c])) ||
                     (status_[c] == BasisStatus::at_upper && std::isfinite(upper_[c]));
  if (keeps)
    x_[c] = status_[c] == BasisStatus::at_lower ? lower_[c] : upper_[c];
  else
    place_nonbasic(c);
  const double change = x_[c] - before;
  if (change == 0) return;
  // the basic variables move with it: x_B -= B^-1 a_c * change
  std::vector<double>& alpha = work_;
  ftran(c, alpha);
  for (int k = 0; k < m_; ++k) x_[head_[k]] -= alpha[k] * change;
}

void BoundedSimplex::column_into(int j, std::vector<double>& dense) const {
  if (j >= n_) {
    dense[j - n_] -= 1.0;
    return;
  }
  for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) dense[col_row_[p]] += col_val_[p];
}

void BoundedSimplex::ftran(int j, std::vector<double>& alpha) const {
  alpha.assign(m_, 0.0);
  if (j >= n_) {
    const int i = j - n_;
    for (int k = 0; k < m_; ++k) alpha[k] = -inverse_[static_cast<std::size_t>(k) * m_ + i];
    return;
  }
  if (4 * (col_start_[j + 1] - col_start_[j]) < m_) {
    for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) {
      const int i = col_row_[p];
      const double v = col_val_[p];
      for (int k = 0; k < m_; ++k) alpha[k] += inverse_[static_cast<std::size_t>(k) * m_ + i] * v;
    }
    return;
  }
  // a dense column: each entry a dot product along a row of the inverse
  std::vector<double>& column = dense_column_;
  column.assign(m_, 0.0);
  for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) column[col_row_[p]] = col_val_[p];
  for (int k = 0; k < m_; ++k) {
    const double* row = &inverse_[static_cast<std::size_t>(k) * m_];
    double sum = 0;
    for (int i = 0; i < m_; ++i) sum += row[i] * column[i];
    alpha[k] = sum;
  }
}

// The inverse from the block form of B: with the basic columns S first and the rows their
// row variables leave uncovered first, B = [S1 0; S2 -I] and B^-1 = [S1^-1 0; S2 S1^-1 -I],
// so only the k x k block S1 (k basic columns) is inverted. False when S1 is singular.
bool BoundedSimplex::factorise_blocks() {
  const int m = m_;
  std::vector<int> structural;        // basis positions of the basic columns
  std::vector<int> uncovered;         // rows whose row variable is not basic
  std::vector<int> block_row(m, -1);  // row -> its index among the uncovered rows
  for (int k = 0; k < m; ++k)
    if (head_[k] < n_) structural.push_back(k);
  for (int i = 0; i < m; ++i)
    if (position_[n_ + i] < 0) {
      block_row[i] = static_cast<int>(uncovered.size());
      uncovered.push_back(i);
    }
  const int k = static_cast<int>(structural.size());
  if (static_cast<int>(uncovered.size()) != k) return false;
  // S1^-1 by Gauss-Jordan with partial pivoting on [S1 | I]
  const std::size_t width = 2 * static_cast<std::size_t>(k);
  std::vector<double> w(static_cast<std::size_t>(k) * width, 0.0);
  for (int q = 0; q < k; ++q) {
    const int j = head_[structural[q]];
    for (int p = col_start_[j]; p < col_start_[j + 1]; ++p)
      if (const int b = block_row[col_row_[p]]; b >= 0) w[b * width + q] = col_val_[p];
  }
  for (int b = 0; b < k; ++b) w[b * width + k + b] = 1.0;
  std::vector<int> pivot_of(k, -1);  // column q -> its pivot row in w
  std::vector<char> used(k, 0);
  for (int q = 0; q < k; ++q) {
    int best = -1;
    double best_value = kSingularPivot;
    for (int b = 0; b < k; ++b)
      if (!used[b] && std::fabs(w[b * width + q]) > best_value) {
        best_value = std::fabs(w[b * width + q]);
        best = b;
      }
    if (best < 0) return false;
    used[best] = 1;
    pivot_of[q] = best;
    double* prow = &w[best * width];
    const double inv = 1.0 / prow[q];
    for (std::size_t c = q; c < width; ++c) prow[c] *= inv;
    for (int b = 0; b < k; ++b) {
      if (b == best) continue;
      double* row = &w[b * width];
      const double f = row[q];
      if (f == 0) continue;
      for (std::size_t c = q; c < width; ++c) row[c] -= f * prow[c];
    }
  }
  // rows of the basic columns: S1^-1 over the uncovered rows
  inverse_.assign(static_cast<std::size_t>(m) * m, 0.0);
  for (int q = 0; q < k; ++q) {
    double* out = &inverse_[static_cast<std::size_t>(structural[q]) * m];
    const double* in = &w[pivot_of[q] * width + k];
    for (int b = 0; b < k; ++b) out[uncovered[b]] = in[b];
  }
  // rows of the basic row variables: (S2 S1^-1) over the uncovered rows, -1 on their own row
  for (int q = 0; q < k; ++q) {
    const int j = head_[structural[q]];
    const double* s1_inverse_row = &inverse_[static_cast<std::size_t>(structural[q]) * m];
    for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) {
      const int i = col_row_[p];
      if (block_row[i] >= 0) continue;
      double* out = &inverse_[static_cast<std::size_t>(position_[n_ + i]) * m];
      const double v = col_val_[p];
      for (int b = 0; b < k; ++b) out[uncovered[b]] += v * s1_inverse_row[uncovered[b]];
    }
  }
  for (int i = 0; i < m; ++i)
    if (block_row[i] < 0) inverse_[static_cast<std::size_t>(position_[n_ + i]) * m + i] = -1.0;
  return true;
}

// B^-1 from the block form; when that block is singular, Gauss-Jordan on the whole [B | I],
// where a dependent column is swapped for the row variable of a row left without a pivot.
bool BoundedSimplex::factorise() {
  if (factorise_blocks()) {
    for (int k = 0; k < m_; ++k) recompute_weight(k);
    pivots_since_factor_ = 0;
    return true;
  }
  const int m = m_;
  const std::size_t width = 2 * static_cast<std::size_t>(m);
  std::vector<double> w(static_cast<std::size_t>(m) * width, 0.0);
  for (int k = 0; k < m; ++k) {
    const int j = head_[k];
    if (j >= n_)
      w[(j - n_) * width + k] = -1.0;
    else
      for (int p = col_start_[j]; p < col_start_[j + 1]; ++p)
        w[col_row_[p] * width + k] = col_val_[p];
    w[static_cast<std::size_t>(k) * width + m + k] = 1.0;
  }
  std::vector<int> order;
  order.reserve(m);
  for (int k = 0; k < m; ++k)
    if (head_[k] >= n_) order.push_back(k);
  for (int k = 0; k < m; ++k)
    if (head_[k] < n_) order.push_back(k);
  std::vector<int> pivot_row(m, -1);
  std::vector<char> used(m, 0);
  std::vector<int> dependent;
  for (const int k : order) {
    int best = -1;
    double best_value = kSingularPivot;
    if (head_[k] >= n_ && !used[head_[k] - n_] && std::fabs(w[(head_[k] - n_) * width + k]) > 0.5) {
      best = head_[k] - n_;
    } else {
      for (int i = 0; i < m; ++i)
        if (!used[i] && std::fabs(w[i * width + k]) > best_value) {
          best_value = std::fabs(w[i * width + k]);
          best = i;
        }
    }
    if (best < 0) {
      dependent.push_back(k);
      continue;
    }
    used[best] = 1;
    pivot_row[k] = best;
    double* prow = &w[best * width];
    const double inv = 1.0 / prow[k];
    for (std::size_t c = 0; c < width; ++c) prow[c] *= inv;
    prow[k] = 1.0;
    for (int i = 0; i < m; ++i) {
      if (i == best) continue;
      double* row = &w[i * width];
      const double f = row[k];
      if (f == 0) continue;
      for (std::size_t c = 0; c < width; ++c)
        if (prow[c] != 0) row[c] -= f * prow[c];
      row[k] = 0.0;
    }
  }
  if (!dependent.empty()) {
    // swap each dependent column for the row variable of a row without a pivot
    int next = 0;
    for (const int k : dependent) {
      while (used[next]) ++next;
      used[next] = 1;
      const int leaving = head_[k];
      position_[leaving] = -1;
      place_nonbasic(leaving);
      head_[k] = n_ + next;
      position_[n_ + next] = k;
      status_[n_ + next] = BasisStatus::basic;
    }
    factorise();
    return false;
  }
  inverse_.resize(static_cast<std::size_t>(m) * m);
  for (int k = 0; k < m; ++k)
    std::copy_n(&w[pivot_row[k] * width + m], m, &inverse_[static_cast<std::size_t>(k) * m]);
  for (int k = 0; k < m; ++k) recompute_weight(k);
  pivots_since_factor_ = 0;
  return true;
}

void BoundedSimplex::recompute_weight(int row) {
  const double* r = &inverse_[static_cast<std::size_t>(row) * m_];
  double sum = 0;
  for (int i = 0; i < m_; ++i) sum += r[i] * r[i];
  weight_[row] = std::max(sum, 1e-12);
}

void BoundedSimplex::compute_primal() {
  std::vector<double>& v = work_;
  v.assign(m_, 0.0);
  for (int j = 0; j < n_ + m_; ++j) {
    if (position_[j] >= 0 || x_[j] == 0) continue;
    if (j >= n_) {
      v[j - n_] -= x_[j];
      continue;
    }
    for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) v[col_row_[p]] += col_val_[p] * x_[j];
  }
  for (int k = 0; k < m_; ++k) {
    const double* r = &inverse_[static_cast<std::size_t>(k) * m_];
    double sum = 0;
    for (int i = 0; i < m_; ++i) sum += r[i] * v[i];
    x_[head_[k]] = -sum;
  }
}

void BoundedSimplex::compute_dual() {
  std::vector<double> y(m_, 0.0);
  for (int k = 0; k < m_; ++k) {
    const double c = cost_[head_[k]];
    if (c == 0) continue;
    const double* r = &inverse_[static_cast<std::size_t>(k) * m_];
    for (int i = 0; i < m_; ++i) y[i] += c * r[i];
  }
  for (int j = 0; j < n_; ++j) {
    if (position_[j] >= 0) {
      d_[j] = 0;
      continue;
    }
    double sum = cost_[j];
    for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) sum -= y[col_row_[p]] * col_val_[p];
    d_[j] = sum;
  }
  for (int i = 0; i < m_; ++i) d_[n_ + i] = position_[n_ + i] >= 0 ? 0.0 : y[i];
}

void BoundedSimplex::refresh() {
  factorise();
  compute_primal();
  compute_dual();
  values_fresh_ = true;
}

bool BoundedSimplex::primal_feasible() const {
  for (int k = 0; k < m_; ++k)
    if (infeasibility(head_[k]) != 0) return false;
  return true;
}

// Moves each boxed non-basic variable whose reduced cost has the wrong sign to its other
// bound; true when no wrong sign is left (the basis is then dual feasible).
bool BoundedSimplex::make_dual_feasible() {
  bool feasible = true, moved = false;
  const double tol = options_.dual_tolerance;
  for (int j = 0; j < n_ + m_; ++j) {
    if (position_[j] >= 0 || lower_[j] == upper_[j]) continue;
    const BasisStatus s = status_[j];
    const bool wrong = (s == BasisStatus::at_lower && d_[j] < -tol) ||
                       (s == BasisStatus::at_upper && d_[j] > tol) ||
                       (s == BasisStatus::free_at_zero && std::fabs(d_[j]) > tol);
    if (!wrong) continue;
    if (std::isfinite(lower_[j]) && std::isfinite(upper_[j])) {
      status_[j] = s == BasisStatus::at_lower ? BasisStatus::at_upper : BasisStatus::at_lower;
      x_[j] = status_[j] == BasisStatus::at_lower ? lower_[j] : upper_[j];
      moved = true;
    } else {
      feasible = false;
    }
  }
  if (moved) compute_primal();
  return feasible;
}

void BoundedSimplex::pivot(int row, int entering, const std::vector<double>& alpha) {
  const std::size_t m = static_cast<std::size_t>(m_);
  double* prow = &inverse_[row * m];
  const double inv = 1.0 / alpha[row];
  for (std::size_t i = 0; i < m; ++i) prow[i] *= inv;
  for (int k = 0; k < m_; ++k) {
    if (k == row || alpha[k] == 0) continue;
    double* r = &inverse_[k * m];
    const double f = alpha[k];
    double norm = 0;  // the row's steepest-edge weight, in the same pass
    for (std::size_t i = 0; i < m; ++i) {
      r[i] -= f * prow[i];
      norm += r[i] * r[i];
    }
    weight_[k] = std::max(norm, 1e-12);
  }
  recompute_weight(row);
  const int leaving = head_[row];
  position_[leaving] = -1;
  head_[row] = entering;
  position_[entering] = row;
  status_[entering] = BasisStatus::basic;
  d_[entering] = 0;
  ++pivots_since_factor_;
}

EngineOutcome BoundedSimplex::run(int iteration_limit) {
  const int limit = iterations_ + iteration_limit;
  // values and prices computed afresh and left so by a run without a pivot or a flip need no
  // second computation to be confirmed
  const int first_iteration = iterations_;
  const bool fresh = values_fresh_;
  values_fresh_ = false;
  farkas_row_.clear();
  farkas_target_.clear();
  ray_.clear();
  for (int attempt = 0; attempt < 6; ++attempt) {
    EngineOutcome outcome;
    if (!(prefer_primal_ && attempt == 0) && make_dual_feasible())
      outcome = dual_simplex(limit);
    else
      outcome = primal_simplex(limit);
    if (outcome != EngineOutcome::optimal) {
      values_fresh_ = false;  // a refresh on the way may have been followed by updates
      return outcome;
    }
    // confirm with values and prices computed afresh, and on a fresh inverse after a slip
    if (attempt == 0) {
      if (!fresh || iterations_ != first_iteration) {
        compute_primal();
        compute_dual();
      }
    } else {
      refresh();
    }
    bool dual_ok = true;
    for (int j = 0; j < n_ + m_ && dual_ok; ++j) {
      if (position_[j] >= 0 || lower_[j] == upper_[j]) continue;
      const BasisStatus s = status_[j];
      dual_ok = !((s == BasisStatus::at_lower && d_[j] < -options_.dual_tolerance) ||
                  (s == BasisStatus::at_upper && d_[j] > options_.dual_tolerance) ||
                  (s == BasisStatus::free_at_zero && std::fabs(d_[j]) > options_.dual_tolerance));
    }
    if (dual_ok && primal_feasible() && !tighten_refused_values()) {
      values_fresh_ = true;
      return EngineOutcome::optimal;
    }
  }
  values_fresh_ = false;
  return EngineOutcome::numerical_trouble;
}

// The scaled tolerance lets a value pass its bound by more than the check on the unscaled data
// accepts where a row's or a column's scale hides the slip (a bound near 0, entries far
// apart): each such variable's tolerance is narrowed a thousandfold and the simplex goes on,
// so that it moves the value inside or finds that no value is. True when any was narrowed.
bool BoundedSimplex::tighten_refused_values() {
  // the least the check allows is a column's slip of 1e-12 (in its own units) and a row's of
  // 1e-9 of its bound plus 1e-12 of its entries: within that, no need to look further
  bool slipped = false;
  for (int k = 0; k < m_ && !slipped; ++k) {
    const int j = head_[k];
    const double bound = x_[j] < lower_[j] ? lower_[j] : upper_[j];
    const double excess = std::max({lower_[j] - x_[j], x_[j] - upper_[j], 0.0});
    if (excess == 0) continue;
    if (j < n_) {
      slipped = excess * scaling_.column[j] > 1e-12;
    } else {
      const double row_scale = scaling_.row[j - n_];
      slipped = excess / row_scale >
                kCertificateTolerance * std::fabs(bound / row_scale) + 1e-12 * row_entries_[j - n_];
    }
  }
  if (!slipped) return false;
  std::vector<double> x(n_), lower(n_), upper(n_);
  for (int c = 0; c < n_; ++c) {
    x[c] = column_value(c);
    lower[c] = column_lower(c);
    upper[c] = column_upper(c);
  }
  bool narrowed = false;
  for (const int j : refused_values(*lp_, lower, upper, x)) {
    if (narrowing_[j] < 1e-6) continue;  // as narrow as the double precision values allow
    narrowing_[j] *= 1e-3;
    narrowed = true;
  }
  return narrowed;
}

// Row multipliers y with y'B = target (one entry per basis position), improved by one step of
// iterative refinement: the residual solved through the inverse once more. A large entry of a
// basic column magnifies any rounding of y into a reduced cost (or a Farkas column sum) that
// should be 0, which a column without bounds cannot carry.
std::vector<double> BoundedSimplex::refined(std::vector<double> y,
                                            const std::vector<double>& target) const {
  std::vector<double> residual(m_, 0.0);
  for (int k = 0; k < m_; ++k) {
    const int j = head_[k];
    double sum = target[k];
    if (j >= n_)
      sum += y[j - n_];
    else
      for (int p = col_start_[j]; p < col_start_[j + 1]; ++p) sum -= y[col_row_[p]] * col_val_[p];
    residual[k] = sum;
  }
  for (int k = 0; k < m_; ++k) {
    if (residual[k] == 0) continue;
    const double* row = &inverse_[static_cast<std::size_t>(k) * m_];
    for (int i = 0; i < m_; ++i) y[i] += residual[k] * row[i];
  }
  return y;
}

double BoundedSimplex::column_value(int c) const { return x_[c] * scaling_.column[c]; }

double BoundedSimplex::objective() const {
  double sum = 0;
  for (int c = 0; c < n_; ++c) sum += lp_->cost[c] * column_value(c);
  return sum;
}

LpSolution BoundedSimplex::solution(EngineOutcome outcome) const {
  LpSolution s;
  s.iterations = iterations_;
  s.basis = basis();
  s.x.resize(n_);
  for (int c = 0; c < n_; ++c) s.x[c] = column_value(c);
  s.row_activity.assign(m_, 0.0);
  for (int r = 0; r < m_; ++r) {
    double sum = 0;  // over the row's entries that are not 0, in column order
    for (int p = row_start_[r]; p < row_start_[r + 1]; ++p)
      sum += lp_->at(r, row_col_[p]) * s.x[row_col_[p]];
    s.row_activity[r] = sum;
  }
  s.objective = objective();
  if (outcome == EngineOutcome::optimal) {
    s.status = LpStatus::optimal;
    s.row_dual.resize(m_);
    std::vector<double> y_scaled(m_, 0.0), basic_cost(m_, 0.0);
    for (int i = 0; i < m_; ++i) y_scaled[i] = position_[n_ + i] >= 0 ? 0.0 : d_[n_ + i];
    for (int k = 0; k < m_; ++k) basic_cost[k] = head_[k] < n_ ? cost_[head_[k]] : 0.0;
    y_scaled = refined(std::move(y_scaled), basic_cost);
    double cost_size = 0;
    for (int c = 0; c < n_; ++c) cost_size = std::max(cost_size, std::fabs(lp_->cost[c]));
    for (int r = 0; r < m_; ++r) {
      double& y = s.row_dual[r];
      y = position_[n_ + r] >= 0 ? 0.0 : y_scaled[r] * scaling_.row[r] / scaling_.cost;
      // a price too small to move any cost is rounding noise of a 0
      if (y == 0) {
        y = 0;  // never -0
        continue;
      }
      double largest_entry = 0;
      for (int p = row_start_[r]; p < row_start_[r + 1]; ++p)
        largest_entry = std::max(largest_entry, std::fabs(lp_->at(r, row_col_[p])));
      if (std::fabs(y) * largest_entry <= 1e-13 * cost_size) y = 0;
    }
    s.reduced_cost.resize(n_);
    for (int c = 0; c < n_; ++c) {
      double sum = lp_->cost[c];  // over the column's entries that are not 0, in row order
      for (int p = col_start_[c]; p < col_start_[c + 1]; ++p)
        sum -= s.row_dual[col_row_[p]] * lp_->at(col_row_[p], c);
      s.reduced_cost[c] = sum;
    }
  } else if (outcome == EngineOutcome::infeasible) {
    s.status = LpStatus::infeasible;
    s.farkas.resize(m_);
    const std::vector<double> f = refined(farkas_row_, farkas_target_);
    double largest = 0;
    for (int r = 0; r < m_; ++r) {
      s.farkas[r] = f[r] * scaling_.row[r];
      largest = std::max(largest, std::fabs(s.farkas[r]));
    }
    if (largest > 0)
      for (double& f : s.farkas) f /= largest;
  } else if (outcome == EngineOutcome::unbounded) {
    s.status = LpStatus::unbounded;
    s.ray.resize(n_);
    double largest = 0;
    for (int c = 0; c < n_; ++c) {
      s.ray[c] = ray_[c] * scaling_.column[c];
      largest = std::max(largest, std::fabs(s.ray[c]));
    }
    if (largest > 0)
      for (double& v : s.ray) {
        v /= largest;
        if (std::fabs(v) <= 1e-12) v = 0;  // rounding noise of entries that are 0
      }
  }
  return s;
}

}  // namespace mixmate::formulation

// The pieces of a ratio's map: the basis at a piece's start, its reach from a rank-one update
// of the basis matrix (Sherman-Morrison), the points solved from it.
#include "formulation/ratio_pieces.hpp"

#include <cmath>

#include "formulation/piece_search.hpp"
#include "formulation/sweep_building.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

void set_ratio(LinearProgram& lp, const SweptRatio& ratio, double r) {
  for (size_t j = 0; j < ratio.numerator.size(); ++j)
    lp.at(ratio.row, static_cast<int>(j)) = ratio.numerator[j] - r * ratio.denominator[j];
}

namespace {

using Matrix = std::vector<std::vector<double>>;

// Solves a * x = b by Gaussian elimination with partial pivoting; false when a is singular.
bool solve_dense(Matrix a, std::vector<double>& b) {
  const size_t n = b.size();
  for (size_t k = 0; k < n; ++k) {
    size_t pivot = k;
    for (size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    if (a[pivot][k] == 0) return false;
    std::swap(a[k], a[pivot]);
    std::swap(b[k], b[pivot]);
    for (size_t i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      if (f == 0) continue;
      for (size_t c = k; c < n; ++c) a[i][c] -= f * a[k][c];
      b[i] -= f * b[k];
    }
  }
  for (size_t k = n; k-- > 0;) {
    for (size_t c = k + 1; c < n; ++c) b[k] -= a[k][c] * b[c];
    b[k] /= a[k][k];
  }
  return true;
}

// The least t > 0 at which alpha + beta * t, now alpha (about 0 or more), falls below 0.
struct Reach {
  std::optional<double> t;
  void keep(double alpha, double beta) {
    if (!(beta < 0)) return;
    const double at = std::max(alpha, 0.0) / -beta;
    if (!t || at < *t) t = at;
  }
};

// The basis of the solution: its basic columns and its rows at a bound (as many).
struct BasisParts {
  std::vector<int> basic_columns, bound_rows;
};

BasisParts parts_of(const LpBasis& basis) {
  BasisParts p;
  for (size_t c = 0; c < basis.column_status.size(); ++c)
    if (basis.column_status[c] == BasisStatus::basic)
      p.basic_columns.push_back(static_cast<int>(c));
  for (size_t r = 0; r < basis.row_status.size(); ++r)
    if (basis.row_status[r] != BasisStatus::basic) p.bound_rows.push_back(static_cast<int>(r));
  return p;
}

double denominator_of(const SweptRatio& ratio, int c) {
  return static_cast<size_t>(c) < ratio.denominator.size()
             ? ratio.denominator[static_cast<size_t>(c)]
             : 0;
}

// The ratio row is not at a bound: the solution and the duals stay, the row's activity
// num.x - r den.x runs straight.
BasisReach reach_of_free_row(const LinearProgram& lp, const LpSolution& s,
                             const SweptRatio& ratio) {
  double activity = 0, slope = 0;
  for (int c = 0; c < lp.columns; ++c) {
    activity += lp.at(ratio.row, c) * s.x[static_cast<size_t>(c)];
    slope -= denominator_of(ratio, c) * s.x[static_cast<size_t>(c)];
  }
  Reach reach;
  if (std::isfinite(lp.row_lower[ratio.row])) reach.keep(activity - lp.row_lower[ratio.row], slope);
  if (std::isfinite(lp.row_upper[ratio.row]))
    reach.keep(lp.row_upper[ratio.row] - activity, -slope);
  return {reach.t, s.objective, 0, 0, 0};
}

}  // namespace

BasisReach basis_reach(const LinearProgram& lp, const LpSolution& s, const SweptRatio& ratio) {
  if (s.basis.column_status.size() != static_cast<size_t>(lp.columns) ||
      s.basis.row_status.size() != static_cast<size_t>(lp.rows))
    throw SweepRefused("the map could not be made sure of: the engine gave no basis");
  if (s.basis.row_status[static_cast<size_t>(ratio.row)] == BasisStatus::basic)
    return reach_of_free_row(lp, s, ratio);
  const BasisParts parts = parts_of(s.basis);
  const size_t m = parts.bound_rows.size();
  if (parts.basic_columns.size() != m) throw SweepRefused("the ration's basis is not square");
  Matrix a(m, std::vector<double>(m)), at(m, std::vector<double>(m));
  size_t k = 0;  // the ratio row's place among the rows at a bound
  for (size_t i = 0; i < m; ++i) {
    if (parts.bound_rows[i] == ratio.row) k = i;
    for (size_t l = 0; l < m; ++l)
      at[l][i] = a[i][l] = lp.at(parts.bound_rows[i], parts.basic_columns[l]);
  }
  std::vector<double> x0(m), v(m), w(m, 0.0);
  for (size_t l = 0; l < m; ++l) {
    x0[l] = s.x[static_cast<size_t>(parts.basic_columns[l])];
    v[l] = denominator_of(ratio, parts.basic_columns[l]);
  }
  w[k] = 1;
  std::vector<double> q = v;
  if (!solve_dense(a, w) || !solve_dense(at, q)) return {0.0, s.objective, 0, 0, 0};
  double sigma = 0, vx = 0, g = 0;
  for (size_t l = 0; l < m; ++l) sigma += v[l] * w[l], vx += v[l] * x0[l];
  std::vector<bool> is_basic(static_cast<size_t>(lp.columns), false);
  for (const int c : parts.basic_columns) is_basic[static_cast<size_t>(c)] = true;
  double fixed = 0;
  for (int c = 0; c < lp.columns; ++c)
    if (!is_basic[static_cast<size_t>(c)]) {
      g += denominator_of(ratio, c) * s.x[static_cast<size_t>(c)];
      fixed += lp.cost[static_cast<size_t>(c)] * s.x[static_cast<size_t>(c)];
    }
  std::vector<double> p(m);
  for (size_t l = 0; l < m; ++l) p[l] = (vx + g) * w[l] - sigma * x0[l];
  Reach reach;
  reach.keep(1, -sigma);  // the basis turns singular where 1 - t sigma reaches 0
  BasisReach out{std::nullopt, 0, 0, sigma, fixed};
  for (size_t l = 0; l < m; ++l) {  // basic shares within their bounds (times 1 - t sigma)
    const int c = parts.basic_columns[l];
    out.cost0 += lp.cost[static_cast<size_t>(c)] * x0[l];
    out.slope += lp.cost[static_cast<size_t>(c)] * p[l];
    const double lower = lp.column_lower[static_cast<size_t>(c)],
                 upper = lp.column_upper[static_cast<size_t>(c)];
    if (std::isfinite(lower)) reach.keep(x0[l] - lower, p[l] + lower * sigma);
    if (std::isfinite(upper)) reach.keep(upper - x0[l], -p[l] - upper * sigma);
  }
  for (int r = 0; r < lp.rows; ++r) {  // rows off their bounds stay within them
    if (s.basis.row_status[static_cast<size_t>(r)] != BasisStatus::basic) continue;
    double base = 0, rate = 0;
    for (size_t l = 0; l < m; ++l) {
      base += lp.at(r, parts.basic_columns[l]) * x0[l];
      rate += lp.at(r, parts.basic_columns[l]) * p[l];
    }
    const double rest =
        s.row_activity[static_cast<size_t>(r)] - base;  // from the columns at a bound
    if (std::isfinite(lp.row_lower[r]))
      reach.keep(base + rest - lp.row_lower[r], rate + (rest - lp.row_lower[r]) * -sigma);
    if (std::isfinite(lp.row_upper[r]))
      reach.keep(lp.row_upper[r] - base - rest, -rate - (lp.row_upper[r] - rest) * sigma);
  }
  const double yk = s.row_dual[static_cast<size_t>(parts.bound_rows[k])];
  for (size_t i = 0; i < m; ++i) {  // duals of the rows at a bound keep their signs
    const int r = parts.bound_rows[i];
    if (lp.row_lower[r] == lp.row_upper[r]) continue;
    const double y = s.row_dual[static_cast<size_t>(r)];
    const double alpha = y, beta = -y * sigma + yk * q[i];
    if (s.basis.row_status[static_cast<size_t>(r)] == BasisStatus::at_lower)
      reach.keep(alpha, beta);
    else
      reach.keep(-alpha, -beta);
  }
  for (int c = 0; c < lp.columns; ++c) {  // reduced costs of the columns at a bound likewise
    if (is_basic[static_cast<size_t>(c)]) continue;
    if (lp.column_lower[static_cast<size_t>(c)] == lp.column_upper[static_cast<size_t>(c)])
      continue;
    double qa = 0;
    for (size_t i = 0; i < m; ++i) qa += q[i] * lp.at(parts.bound_rows[i], c);
    const double d = s.reduced_cost[static_cast<size_t>(c)];
    const double beta = -d * sigma + yk * (denominator_of(ratio, c) - qa);
    if (s.basis.column_status[static_cast<size_t>(c)] == BasisStatus::at_lower)
      reach.keep(d, beta);
    else
      reach.keep(-d, -beta);
  }
  out.t = reach.t;
  return out;
}

namespace {

// Points agree with the basis's cost to this, relative to the cost (and at least absolutely).
constexpr double kPointAgreement = 1e-7;
constexpr int kPastAttempts = 3;

double tolerance(double value) { return kEndTolerance * std::max(1.0, std::fabs(value)); }

// A step past a piece's start, so that the solve finds the basis beyond a breakpoint; longer
// when a degenerate basis reaches no further.
double past(double value, int attempt) {
  constexpr double kSteps[] = {1e-9, 1e-7, 1e-5};
  return value + kSteps[attempt] * std::max(1.0, std::fabs(value));
}

struct RatioWalk {
  LinearProgram& lp;
  const SweptRatio& ratio;
  size_t feeds;
  std::vector<std::string>& notes;  // the map's

  // The solution at r, from `warm` when given; once more unscaled when it cannot be settled.
  LpSolution solve(double r, const LpBasis& warm = {}) {
    set_ratio(lp, ratio, r);
    LpOptions options;
    options.warm_start = warm;
    LpSolution s = solve_linear_program(lp, options);
    if (s.status == LpStatus::undecided) {
      LpOptions unscaled;
      unscaled.scale = false;
      s = solve_linear_program(lp, unscaled);
    }
    return s;
  }

  // The solution at r or, where the engine cannot settle it, a hair off it within [low, high].
  LpSolution settled(double& r, double low, double high, const LpBasis& warm = {}) {
    const double asked = r;
    LpSolution s;
    for (int attempt = 0; attempt < kNudges; ++attempt) {
      r = nudged(asked, attempt, low, high);
      s = solve(r, warm);
      if (s.status != LpStatus::undecided) return s;
    }
    throw SweepRefused("the ration at " + number_text(asked) +
                       " could not be settled: " + s.reason);
  }

  // Where a stretch without a ration from `none` ends: `to` when there is none there either,
  // else the first value with a ration, to within the tolerance.
  double resume(double none, double to) {
    double end = to;
    if (settled(end, none, to).status != LpStatus::optimal) return to;
    double low = none, high = end;
    while (high - low > tolerance(low)) {
      double middle = low + (high - low) / 2;
      const bool has_ration = settled(middle, low, high).status == LpStatus::optimal;
      // settled only at an end (the engine cannot tell nearer the change): that is as close
      // as the change can be located
      if (middle <= low || middle >= high) {
        notes.push_back("the change at " + number_text(high) + " lies between " + number_text(low) +
                        " and " + number_text(high) +
                        ": the engine could not settle the rations between");
        break;
      }
      (has_ration ? high : low) = middle;
    }
    return high;
  }

  // The piece from `start` to `end` of the basis solved at `at`, its points solved from it.
  SweepInterval piece(double start, double end, double at, const LpSolution& s,
                      const BasisReach& reach) {
    SweepInterval v{start, end, true, 0, 0, {}, {}};
    const int count = end > start ? kPointsPerPiece : 1;
    for (int k = 0; k < count; ++k) {
      double r = k + 1 == count ? end : start + (end - start) * k / (count - 1);
      const LpSolution p = settled(r, start, end, s.basis);
      const double expected = reach.cost_at(r - at);
      if (p.status != LpStatus::optimal ||
          std::fabs(p.objective - expected) > kPointAgreement * std::max(1.0, std::fabs(expected)))
        throw SweepRefused("the map could not be made sure of: at " + number_text(r) +
                           " the least cost is not the one its piece gives");
      v.points.push_back({r, p.objective, feed_shares(p.x, feeds)});
    }
    v.cost_from = v.points.front().cost;
    v.cost_to = v.points.back().cost;
    v.share_from = v.points.front().share;
    v.share_to = v.points.back().share;
    return v;
  }
};

}  // namespace

void map_ratio_pieces(LinearProgram lp, const SweptRatio& ratio, double from, double to,
                      size_t feeds, SweepMap& map) {
  RatioWalk walk{lp, ratio, feeds, map.notes};
  for (double start = from; start < to;) {
    LpSolution s;
    BasisReach reach;
    double at = start, end = start;
    for (int attempt = 0; attempt <= kPastAttempts; ++attempt) {
      at = attempt == 0 ? start : past(start, attempt - 1);
      s = walk.solve(at);
      if (s.status == LpStatus::undecided) continue;
      if (s.status != LpStatus::optimal) break;
      reach = basis_reach(lp, s, ratio);
      end = reach.t ? std::min(to, at + *reach.t) : to;
      if (end > start + tolerance(start)) break;
    }
    if (s.status == LpStatus::undecided)
      throw SweepRefused("the ration at " + number_text(start) +
                         " could not be settled: " + s.reason);
    if (s.status != LpStatus::optimal) {
      end = walk.resume(at, to);
      add_interval(map, {start, end, false, 0, 0, {}, {}});
    } else {
      add_interval(map, walk.piece(start, std::max(end, start), at, s, reach));
    }
    start = std::max(end, at);
  }
}

}  // namespace mixmate::formulation

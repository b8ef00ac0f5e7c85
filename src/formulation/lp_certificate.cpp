// The certificate of a linear program's solution checked in double precision on the data
// itself: primal feasibility, dual signs and complementary slackness for an optimum, the
// Farkas inequality for an infeasible problem, a descent ray for an unbounded one.
#include <algorithm>
#include <cmath>
#include <string>

#include "formulation/bounded_simplex.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kTolerance = kCertificateTolerance;

std::string row_label(const LinearProgram& lp, int r) {
  if (r < static_cast<int>(lp.row_name.size()) && !lp.row_name[r].empty())
    return "row " + lp.row_name[r];
  return "row " + std::to_string(r + 1);
}
std::string column_label(const LinearProgram& lp, int c) {
  if (c < static_cast<int>(lp.column_name.size()) && !lp.column_name[c].empty())
    return "column " + lp.column_name[c];
  return "column " + std::to_string(c + 1);
}

CertificateCheck failed(std::string why, double worst = kNoBound) {
  return {false, worst, std::move(why)};
}

// The bound a multiplier of sign `v` pairs with: the lower for v > 0, the upper for v < 0.
double paired_bound(double v, double lower, double upper) { return v > 0 ? lower : upper; }

bool has_crossed_bounds(const LinearProgram& lp) {
  for (int c = 0; c < lp.columns; ++c)
    if (lp.column_lower[c] > lp.column_upper[c]) return true;
  for (int r = 0; r < lp.rows; ++r)
    if (lp.row_lower[r] > lp.row_upper[r]) return true;
  return false;
}

// What the check allows each row at x: a relative slip of the row's terms, plus the
// rounding of values near 0; and how far the row lies outside its bounds.
struct RowSlip {
  double allowance, excess, scale;
};

// Two doubles worked on lane by lane, as one double each: the sums below are those of one
// row at a time, two rows side by side.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));
using PairBits = long long __attribute__((vector_size(2 * sizeof(double))));

// |v| lane by lane: the sign bits cleared, as fabs does.
Pair magnitude(Pair v) {
  const PairBits sign = {static_cast<long long>(1ULL << 63), static_cast<long long>(1ULL << 63)};
  return reinterpret_cast<Pair>(reinterpret_cast<PairBits>(v) & ~sign);
}

std::vector<RowSlip> row_slips(const LinearProgram& lp, const std::vector<double>& x) {
  std::vector<RowSlip> slips(lp.rows);
  std::vector<double> at_least_one(static_cast<size_t>(lp.columns));
  for (int c = 0; c < lp.columns; ++c)
    at_least_one[static_cast<size_t>(c)] = std::max(1.0, std::fabs(x[c]));
  // Each row's terms are added in column order, as row by row; an odd last row is summed
  // beside itself.
  for (int first = 0; first < lp.rows; first += 2) {
    const int second = std::min(first + 1, lp.rows - 1);
    const double* one = &lp.coefficients[static_cast<size_t>(first) * lp.columns];
    const double* two = &lp.coefficients[static_cast<size_t>(second) * lp.columns];
    Pair activity{}, size{}, rounding{};
    for (int c = 0; c < lp.columns; ++c) {
      const Pair a = {one[c], two[c]};
      const Pair term = a * x[c];
      activity += term;
      size += magnitude(term);
      rounding += magnitude(a) * at_least_one[static_cast<size_t>(c)];
    }
    for (int i = 0; i < 2 && first + i < lp.rows; ++i) {
      const int r = first + i;
      const double excess =
          std::max({lp.row_lower[r] - activity[i], activity[i] - lp.row_upper[r], 0.0});
      const double bound = activity[i] < lp.row_lower[r] ? lp.row_lower[r] : lp.row_upper[r];
      const double scale =
          std::max({size[i], std::isfinite(bound) ? std::fabs(bound) : 0.0, 1e-300}) +
          1e-3 * rounding[i];
      slips[r] = {kTolerance * scale, excess, scale};
    }
  }
  return slips;
}

// Whether column c's value passes its bounds by no more than the check allows: a slip
// relative to the bound that moves no row by more than that row's allowance.
bool column_slip_allowed(const LinearProgram& lp, const std::vector<RowSlip>& rows, int c,
                         double lower, double upper, double x) {
  const double excess = std::max({lower - x, x - upper, 0.0});
  if (excess == 0) return true;
  const double bound = x < lower ? lower : upper;
  bool ok = excess <= kTolerance * std::max(1.0, std::fabs(bound));
  for (int r = 0; r < lp.rows && ok; ++r) ok = excess * std::fabs(lp.at(r, c)) <= rows[r].allowance;
  return ok;
}

// Every row within its bounds, relative to the size of its terms; every column within its
// bounds, or so close that the slip moves no row by more than that row's tolerance.
CertificateCheck check_primal(const LinearProgram& lp, const std::vector<double>& x,
                              const std::vector<RowSlip>& rows) {
  double worst = 0;
  for (int r = 0; r < lp.rows; ++r) {
    if (rows[r].excess == 0) continue;
    worst = std::max(worst, rows[r].excess / rows[r].scale);
    if (rows[r].excess > rows[r].allowance)
      return failed(row_label(lp, r) + " is outside its bounds", rows[r].excess / rows[r].scale);
  }
  for (int c = 0; c < lp.columns; ++c) {
    if (!std::isfinite(x[c])) return failed(column_label(lp, c) + " has no finite value");
    if (!column_slip_allowed(lp, rows, c, lp.column_lower[c], lp.column_upper[c], x[c]))
      return failed(column_label(lp, c) + " is outside its bounds",
                    std::max(lp.column_lower[c] - x[c], x[c] - lp.column_upper[c]));
  }
  return {true, worst, {}};
}

CertificateCheck check_optimal(const LinearProgram& lp, const LpSolution& s) {
  if (static_cast<int>(s.row_dual.size()) != lp.rows ||
      static_cast<int>(s.reduced_cost.size()) != lp.columns)
    return failed("the optimum has no dual values");
  const std::vector<RowSlip> slips = row_slips(lp, s.x);
  CertificateCheck primal = check_primal(lp, s.x, slips);
  if (!primal.ok) return primal;
  double cost_size = 0;
  for (int c = 0; c < lp.columns; ++c) cost_size = std::max(cost_size, std::fabs(lp.cost[c]));
  // complementary slackness: each dual times the distance of its variable from the bound it
  // pairs with, against the size of the objective's and the dual bound's terms. A distance
  // the primal check accepts as a slip past the bound counts as none: a limit within rounding
  // of what the feeds reach is met that way.
  const auto beyond_slip = [](double distance, double allowance) {
    return std::max(0.0, std::fabs(distance) - allowance);
  };
  double slack = 0, size = 0, objective = 0;
  for (int r = 0; r < lp.rows; ++r) {
    const double y = s.row_dual[r];
    if (y == 0) continue;
    if (!std::isfinite(y)) return failed(row_label(lp, r) + " has no finite dual value");
    double activity = 0, largest = 0;
    for (int c = 0; c < lp.columns; ++c) {
      activity += lp.at(r, c) * s.x[c];
      largest = std::max(largest, std::fabs(lp.at(r, c)));
    }
    const double bound = paired_bound(y, lp.row_lower[r], lp.row_upper[r]);
    if (!std::isfinite(bound)) {
      if (std::fabs(y) * largest <= kTolerance * cost_size) continue;  // rounding noise
      return failed(row_label(lp, r) + " has a dual value of the wrong sign");
    }
    slack += std::fabs(y) * beyond_slip(activity - bound, slips[r].allowance);
    size += std::fabs(y * bound);
  }
  for (int c = 0; c < lp.columns; ++c) {
    double d = lp.cost[c], d_size = std::fabs(lp.cost[c]);
    for (int r = 0; r < lp.rows; ++r) {
      d -= s.row_dual[r] * lp.at(r, c);
      d_size += std::fabs(s.row_dual[r] * lp.at(r, c));
    }
    if (std::fabs(d - s.reduced_cost[c]) > kTolerance * std::max(d_size, 1e-300) * 10)
      return failed(column_label(lp, c) + " has a reduced cost that does not match the duals");
    objective += lp.cost[c] * s.x[c];
    size += std::fabs(lp.cost[c] * s.x[c]);
    if (std::fabs(d) <= kTolerance * d_size) continue;
    const double bound = paired_bound(d, lp.column_lower[c], lp.column_upper[c]);
    if (!std::isfinite(bound))
      return failed(column_label(lp, c) + " has a reduced cost of the wrong sign");
    double allowance = kTolerance * std::max(1.0, std::fabs(bound));
    for (int r = 0; r < lp.rows && s.x[c] != bound; ++r)
      if (lp.at(r, c) != 0)
        allowance = std::min(allowance, slips[r].allowance / std::fabs(lp.at(r, c)));
    slack += std::fabs(d) * beyond_slip(s.x[c] - bound, allowance);
    size += std::fabs(d * bound);
  }
  const double rel = slack / std::max(size, 1e-300);
  if (rel > kTolerance) return failed("the duals do not prove the optimum", rel);
  if (std::fabs(objective - s.objective) > kTolerance * std::max(size, 1e-300))
    return failed("the objective does not match the values", rel);
  return {true, std::max(primal.worst, rel), {}};
}

CertificateCheck check_infeasible(const LinearProgram& lp, const LpSolution& s) {
  if (has_crossed_bounds(lp)) return {true, 0, {}};
  if (static_cast<int>(s.farkas.size()) != lp.rows) return failed("no proof of infeasibility");
  // a multiplier's weight is its size times its row's largest entry; rounding noise on a row
  // whose paired bound is missing weighs nothing beside the rows that make the proof. A row
  // with no coefficients adds nothing to the columns' side, so its multiplier is never noise.
  std::vector<double> weight(lp.rows, 0.0);
  std::vector<char> empty_row(lp.rows, 0);
  double heaviest = 0;
  bool any = false;
  for (int r = 0; r < lp.rows; ++r) {
    if (!std::isfinite(s.farkas[r])) return failed("no proof of infeasibility");
    double largest_entry = 0;
    for (int c = 0; c < lp.columns; ++c)
      largest_entry = std::max(largest_entry, std::fabs(lp.at(r, c)));
    empty_row[r] = largest_entry == 0;
    weight[r] = std::fabs(s.farkas[r]) * largest_entry;
    if (!std::isfinite(weight[r])) return failed("no proof of infeasibility");
    heaviest = std::max(heaviest, weight[r]);
    any = any || s.farkas[r] != 0;
  }
  if (!any) return failed("no proof of infeasibility");
  // the proof checked is the one without that noise: every multiplier that light is 0
  std::vector<double> farkas = s.farkas;
  for (int r = 0; r < lp.rows; ++r)
    if (!empty_row[r] && weight[r] <= 1e-14 * heaviest) farkas[r] = 0;
  double rows_side = 0, columns_side = 0, size = 0;
  for (int r = 0; r < lp.rows; ++r) {
    const double f = farkas[r];
    if (f == 0) continue;
    const double bound = paired_bound(f, lp.row_lower[r], lp.row_upper[r]);
    // an empty row's content is 0 itself, which its multiplier may use in place of a bound
    if (!std::isfinite(bound) && empty_row[r]) continue;
    if (!std::isfinite(bound))
      return failed("the proof of infeasibility uses a missing bound of " + row_label(lp, r));
    rows_side += f * bound;
    size += std::fabs(f * bound);
  }
  for (int c = 0; c < lp.columns; ++c) {
    double g = 0, g_size = 0;
    for (int r = 0; r < lp.rows; ++r) {
      g += farkas[r] * lp.at(r, c);
      g_size += std::fabs(farkas[r] * lp.at(r, c));
    }
    if (std::fabs(g) <= 1e-11 * g_size) continue;
    const double bound = g > 0 ? lp.column_upper[c] : lp.column_lower[c];
    if (!std::isfinite(bound))
      return failed("the proof of infeasibility uses a missing bound of " + column_label(lp, c));
    columns_side += g * bound;
    size += std::fabs(g * bound) + g_size * std::fabs(bound) * 1e-15;
  }
  const double margin = rows_side - columns_side;
  if (!(margin > kTolerance * std::max(size, 1e-300)))
    return failed("the proof of infeasibility is too weak", margin);
  return {true, 0, {}};
}

CertificateCheck check_unbounded(const LinearProgram& lp, const LpSolution& s) {
  if (static_cast<int>(s.ray.size()) != lp.columns) return failed("no ray");
  CertificateCheck primal = check_primal(lp, s.x, row_slips(lp, s.x));
  if (!primal.ok) return primal;
  double descent = 0, descent_size = 0, largest = 0;
  for (int c = 0; c < lp.columns; ++c) {
    descent += lp.cost[c] * s.ray[c];
    descent_size += std::fabs(lp.cost[c] * s.ray[c]);
    largest = std::max(largest, std::fabs(s.ray[c]));
  }
  if (!(descent < -kTolerance * descent_size) || !(largest > 0))
    return failed("the ray does not lower the cost");
  for (int c = 0; c < lp.columns; ++c) {
    const double v = s.ray[c];
    if ((v < -kTolerance * largest && std::isfinite(lp.column_lower[c])) ||
        (v > kTolerance * largest && std::isfinite(lp.column_upper[c])))
      return failed("the ray leaves the bounds of " + column_label(lp, c));
  }
  for (int r = 0; r < lp.rows; ++r) {
    double change = 0, size = 0;
    for (int c = 0; c < lp.columns; ++c) {
      change += lp.at(r, c) * s.ray[c];
      size += std::fabs(lp.at(r, c) * s.ray[c]);
    }
    if ((change < -kTolerance * size && std::isfinite(lp.row_lower[r])) ||
        (change > kTolerance * size && std::isfinite(lp.row_upper[r])))
      return failed("the ray leaves the bounds of " + row_label(lp, r));
  }
  return {true, 0, {}};
}

}  // namespace

std::vector<int> refused_values(const LinearProgram& lp, const std::vector<double>& column_lower,
                                const std::vector<double>& column_upper,
                                const std::vector<double>& x) {
  std::vector<int> refused;
  const std::vector<RowSlip> rows = row_slips(lp, x);
  for (int c = 0; c < lp.columns; ++c)
    if (!column_slip_allowed(lp, rows, c, column_lower[c], column_upper[c], x[c]))
      refused.push_back(c);
  for (int r = 0; r < lp.rows; ++r)
    if (rows[r].excess > rows[r].allowance) refused.push_back(lp.columns + r);
  return refused;
}

CertificateCheck check_certificate(const LinearProgram& lp, const LpSolution& solution) {
  if (solution.status == LpStatus::infeasible) return check_infeasible(lp, solution);
  if (static_cast<int>(solution.x.size()) != lp.columns) return failed("no values to check");
  switch (solution.status) {
    case LpStatus::optimal:
      return check_optimal(lp, solution);
    case LpStatus::unbounded:
      return check_unbounded(lp, solution);
    default:
      return failed("an undecided solution has no certificate");
  }
}

}  // namespace mixmate::formulation

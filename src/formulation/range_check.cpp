// Re-solves at the ends of a range. A step beside an end is a small part of the figures it
// concerns; the step outside grows until the change shows above the solver's tolerance,
// since beyond the end the solution is no longer a least-cost one however far it goes.
#include "formulation/range_check.hpp"

#include <algorithm>
#include <cmath>

#include "formulation/true_ranges.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kInsideStep = 1e-7;
constexpr double kOutsideSteps[] = {1e-6, 1e-4, 1e-2, 1};
constexpr double kFarStep = 1e3;
constexpr double kCostTolerance = 1e-8;  // of the sum of the magnitudes of the cost's terms

template <typename Edit>
std::optional<double> least_cost(WarmResolver& solver, Edit&& edit) {
  const LpSolution s = solver.solve(edit);
  if (s.status != LpStatus::optimal) return std::nullopt;
  return s.objective;
}

// The cost of x and the sum of the magnitudes of its terms, with column c at cost t (none
// changed for c = -1).
double objective_with(const LinearProgram& lp, const std::vector<double>& x, int c, double t) {
  double sum = 0;
  for (int k = 0; k < lp.columns; ++k) sum += (k == c ? t : lp.cost[k]) * x[k];
  return sum;
}

double cost_magnitude(const LinearProgram& lp, const std::vector<double>& x, int c, double t) {
  double sum = 0;
  for (int k = 0; k < lp.columns; ++k) sum += std::fabs((k == c ? t : lp.cost[k]) * x[k]);
  return std::max(sum, 1e-300);
}

double cost_magnitude(const LinearProgram& lp, const std::vector<double>& x) {
  return cost_magnitude(lp, x, -1, 0);
}

// The solution's cost and the least cost with column c at cost t.
struct CostAt {
  double solution = 0;
  std::optional<double> least;
  double tolerance = 0;
};

CostAt cost_at(WarmResolver& solver, const std::vector<double>& x, int c, double t) {
  const LinearProgram& lp = solver.program();
  return {objective_with(lp, x, c, t),
          least_cost(solver, [c, t](LinearProgram& priced) { priced.cost[c] = t; }),
          kCostTolerance * cost_magnitude(lp, x, c, t)};
}

// Whether a point that meets every row and bound of lp (to the certificate check's
// tolerance) costs less, with column c at cost t, than x by more than the tolerance: such a
// point proves x is no longer a least-cost one without any proof of optimality. The
// engine's unchecked optimum at t is that point when it meets the rows (not beaten at this
// step when it costs no less: a larger step is tried); else a checked re-solve decides.
bool beaten_at(WarmResolver& solver, const std::vector<double>& x, int c, double t) {
  const LinearProgram& lp = solver.program();
  const double tolerance = kCostTolerance * cost_magnitude(lp, x, c, t);
  const std::optional<std::vector<double>> point =
      solver.unchecked_point([c, t](LinearProgram& priced) { priced.cost[c] = t; });
  if (point && refused_values(lp, lp.column_lower, lp.column_upper, *point).empty())
    return objective_with(lp, *point, c, t) < objective_with(lp, x, c, t) - tolerance;
  const CostAt at = cost_at(solver, x, c, t);
  return at.least && *at.least < at.solution - at.tolerance;
}

// The point one pivot from the optimum along variable `entering`, out of the optimum's
// basis, checked once to meet every row and bound (to the certificate check's tolerance):
// beyond an end where that variable would enter, it costs less than x, which proves the end
// without a re-solve. For column c out of the basis that is c itself; for c in the basis,
// the column or row whose reduced cost reaches 0 at the end (known when the optimum's basis
// gives the end).
std::optional<std::vector<double>> feasible_edge(WarmResolver& solver, int c, double outward) {
  int entering = c;
  if (const std::optional<BoundedSimplex::CostReach> reach = solver.basic_cost_reach(c))
    entering = outward < 0 ? reach->down_by : reach->up_by;
  if (entering < 0) return std::nullopt;
  const LinearProgram& lp = solver.program();
  std::optional<std::vector<double>> point = solver.edge_point(entering);
  if (point && !refused_values(lp, lp.column_lower, lp.column_upper, *point).empty())
    return std::nullopt;
  return point;
}

bool cheaper_at(const LinearProgram& lp, const std::vector<double>& point,
                const std::vector<double>& x, int c, double t) {
  const double tolerance = kCostTolerance * cost_magnitude(lp, x, c, t);
  return objective_with(lp, point, c, t) < objective_with(lp, x, c, t) - tolerance;
}

bool stays_least(const CostAt& at) {
  return at.least && std::fabs(*at.least - at.solution) <= at.tolerance;
}

// The end `end` of a range whose other end is `other` (none: unbounded), `outward` the sign
// of a step away from the range.
std::string check_cost_end(WarmResolver& solver, const std::vector<double>& x, int c, double end,
                           std::optional<double> other, double outward) {
  const LinearProgram& lp = solver.program();
  const double scale = std::max({std::fabs(end), std::fabs(lp.cost[c]), 1e-300});
  double inside = kInsideStep * scale;
  if (other) inside = std::min(inside, std::fabs(*other - end) / 2);
  if (!stays_least(cost_at(solver, x, c, end - outward * inside)))
    return "the price range could not be confirmed inside its end";
  if (const std::optional<std::vector<double>> edge = feasible_edge(solver, c, outward))
    for (double step : kOutsideSteps)
      if (cheaper_at(lp, *edge, x, c, end + outward * step * scale)) return {};
  for (double step : kOutsideSteps)
    if (beaten_at(solver, x, c, end + outward * step * scale)) return {};
  return "the price range could not be confirmed outside its end";
}

// An end that is absent: far beyond the other end, the solution is still a least-cost one.
std::string check_no_end(WarmResolver& solver, const std::vector<double>& x, int c, double from,
                         double outward) {
  const LinearProgram& lp = solver.program();
  const double scale = std::max({std::fabs(from), std::fabs(lp.cost[c]), 1.0});
  if (!stays_least(cost_at(solver, x, c, from + outward * kFarStep * scale)))
    return "the price range has an end that could not be found";
  return {};
}

// The least cost with the active bound of row r at b, beside the line through the optimum.
struct BoundAt {
  double line = 0;
  std::optional<double> least;
  double tolerance = 0;
};

double active_bound(const LinearProgram& lp, const std::vector<double>& x, int r) {
  if (lp.row_lower[r] == lp.row_upper[r]) return lp.row_lower[r];
  const double a = row_activity(lp, x, r);
  if (!std::isfinite(lp.row_upper[r])) return lp.row_lower[r];
  if (!std::isfinite(lp.row_lower[r])) return lp.row_upper[r];
  return std::fabs(a - lp.row_lower[r]) <= std::fabs(a - lp.row_upper[r]) ? lp.row_lower[r]
                                                                          : lp.row_upper[r];
}

BoundAt bound_at(WarmResolver& solver, const std::vector<double>& x, int r, double slope,
                 double b) {
  const LinearProgram& lp = solver.program();
  const double value = active_bound(lp, x, r);
  const double f0 = objective_of(lp, x);
  const double line = f0 + slope * (b - value);
  const auto move = [&lp, r, value, b](LinearProgram& moved) {
    if (lp.row_lower[r] == value) moved.row_lower[r] = b;
    if (lp.row_upper[r] == value) moved.row_upper[r] = b;
  };
  return {line, least_cost(solver, move),
          kCostTolerance * (cost_magnitude(lp, x) + std::fabs(slope * (b - value)))};
}

std::string check_bound_end(WarmResolver& solver, const std::vector<double>& x, int r, double slope,
                            double end, std::optional<double> other, double outward) {
  const double scale = std::max(std::fabs(end), 1e-300);
  double inside = kInsideStep * scale;
  if (other) inside = std::min(inside, std::fabs(*other - end) / 2);
  const BoundAt in = bound_at(solver, x, r, slope, end - outward * inside);
  if (!in.least || std::fabs(*in.least - in.line) > in.tolerance)
    return "the row's range could not be confirmed inside its end";
  for (double step : kOutsideSteps) {
    const BoundAt out = bound_at(solver, x, r, slope, end + outward * step * std::max(scale, 1.0));
    if (!out.least || *out.least > out.line + out.tolerance) return {};
  }
  return "the row's range could not be confirmed outside its end";
}

}  // namespace

std::string check_cost_range(WarmResolver& solver, const std::vector<double>& x, int c,
                             const std::optional<double>& lowest,
                             const std::optional<double>& highest) {
  const LinearProgram& lp = solver.program();
  std::string why;
  if (lowest) why = check_cost_end(solver, x, c, *lowest, highest, -1);
  if (why.empty() && highest) why = check_cost_end(solver, x, c, *highest, lowest, 1);
  if (why.empty() && !highest && column_place(lp, x, c) == ColumnPlace::between)
    why = check_no_end(solver, x, c, lowest.value_or(lp.cost[c]), 1);
  return why;
}

std::string check_bound_range(WarmResolver& solver, const std::vector<double>& x, int r,
                              double slope, const std::optional<double>& lowest,
                              const std::optional<double>& highest) {
  const LinearProgram& lp = solver.program();
  std::string why;
  if (lowest) why = check_bound_end(solver, x, r, slope, *lowest, highest, -1);
  if (why.empty() && highest) why = check_bound_end(solver, x, r, slope, *highest, lowest, 1);
  // an end that is absent: far beyond the other, the least cost is still on the line
  const double value = active_bound(lp, x, r);
  double scale = std::max(1.0, std::fabs(value));
  for (int c = 0; c < lp.columns; ++c) scale = std::max(scale, std::fabs(lp.at(r, c)));
  for (const auto& [end, outward] : {std::pair{lowest, -1.0}, {highest, 1.0}}) {
    if (!why.empty() || end) continue;
    const double from = outward < 0 ? highest.value_or(value) : lowest.value_or(value);
    const BoundAt far = bound_at(solver, x, r, slope, from + outward * kFarStep * scale);
    if (!far.least || std::fabs(*far.least - far.line) > far.tolerance)
      why = "the row's range has an end that could not be found";
  }
  return why;
}

}  // namespace mixmate::formulation

// Warm re-solves of a program from one set-up engine.
#include "formulation/warm_resolve.hpp"

#include <cmath>

namespace mixmate::formulation {

namespace {

// The relative tolerance of check_certificate for a reduced cost that counts as 0.
constexpr double kCertificateTolerance = 1e-9;

// A basis of lp: one status per column and row, `rows` of them basic.
bool fits(const LinearProgram& lp, const LpBasis& b) {
  if (static_cast<int>(b.column_status.size()) != lp.columns ||
      static_cast<int>(b.row_status.size()) != lp.rows)
    return false;
  int basic = 0;
  for (const auto* list : {&b.column_status, &b.row_status})
    for (BasisStatus s : *list) basic += s == BasisStatus::basic ? 1 : 0;
  return basic == lp.rows;
}

// Costs and bounds the engine can take as they are: finite costs, no NaN, no infinity on the
// wrong side, no bound above its partner, and no empty row whose bounds exclude 0. Anything
// else goes to solve_linear_program, which answers it at once.
bool plain(const LinearProgram& lp) {
  for (int c = 0; c < lp.columns; ++c)
    if (!std::isfinite(lp.cost[c]) || std::isnan(lp.column_lower[c]) ||
        std::isnan(lp.column_upper[c]) || lp.column_lower[c] == kNoBound ||
        lp.column_upper[c] == -kNoBound || lp.column_lower[c] > lp.column_upper[c])
      return false;
  for (int r = 0; r < lp.rows; ++r)
    if (std::isnan(lp.row_lower[r]) || std::isnan(lp.row_upper[r]) || lp.row_lower[r] == kNoBound ||
        lp.row_upper[r] == -kNoBound || lp.row_lower[r] > lp.row_upper[r])
      return false;
  return excluding_empty_row(lp) < 0;
}

}  // namespace

WarmResolver::WarmResolver(const LinearProgram& lp, const LpBasis& start)
    : original_(lp), changed_(lp) {
  if (!malformed_program(lp).empty()) return;  // every solve says why, from scratch
  LpOptions options;
  if (fits(lp, start)) {
    options.warm_start = start;
  } else if (plain(lp)) {
    options.warm_start = solve_linear_program(lp).basis;
  }
  iteration_limit_ = 50 * (lp.rows + lp.columns) + 1000;  // solve_linear_program's own
  start_.emplace(changed_, options);
  start_solution_ = solve_from_start();
}

bool WarmResolver::bounds_changed() const {
  return changed_.column_lower != original_.column_lower ||
         changed_.column_upper != original_.column_upper ||
         changed_.row_lower != original_.row_lower || changed_.row_upper != original_.row_upper;
}

std::optional<LpSolution> WarmResolver::start_still_optimal() {
  if (!start_ || bounds_changed()) return std::nullopt;
  const LpSolution& start = start_solution_;
  if (start.status != LpStatus::optimal || start.basis.empty()) return std::nullopt;
  LpSolution s = start;
  for (int c = 0; c < changed_.columns; ++c) {
    if (changed_.cost[c] == original_.cost[c]) continue;
    // a column out of the basis at a bound of 0, with a reduced cost of the sign of that
    // bound or within the certificate's tolerance of 0
    const bool at_zero_lower = start.x[c] == 0 && changed_.column_lower[c] == 0;
    const bool at_zero_upper = start.x[c] == 0 && changed_.column_upper[c] == 0;
    if (start.basis.column_status[c] == BasisStatus::basic || !(at_zero_lower || at_zero_upper))
      return std::nullopt;
    double d = changed_.cost[c], d_size = std::fabs(changed_.cost[c]);
    for (int r = 0; r < changed_.rows; ++r) {
      d -= start.row_dual[r] * changed_.at(r, c);
      d_size += std::fabs(start.row_dual[r] * changed_.at(r, c));
    }
    const bool zero = std::fabs(d) <= kCertificateTolerance * d_size;
    if (!zero && !(d > 0 && at_zero_lower) && !(d < 0 && at_zero_upper)) return std::nullopt;
    s.reduced_cost[c] = d;
  }
  double objective = 0;  // as the engine sums it
  for (int c = 0; c < changed_.columns; ++c) objective += changed_.cost[c] * s.x[c];
  s.objective = objective;
  s.iterations = 0;
  return s;
}

void WarmResolver::restore() {
  changed_.cost = original_.cost;
  changed_.column_lower = original_.column_lower;
  changed_.column_upper = original_.column_upper;
  changed_.row_lower = original_.row_lower;
  changed_.row_upper = original_.row_upper;
}

LpSolution WarmResolver::solve_changed() {
  if (!start_ || !plain(changed_)) return solve_linear_program(changed_);
  if (changed_.cost != original_.cost)
    if (std::optional<LpSolution> s = start_still_optimal()) return *std::move(s);
  return solve_from_start();
}

LpSolution WarmResolver::solve_from_start() {
  if (!start_ || !plain(changed_)) return solve_linear_program(changed_);
  BoundedSimplex engine = *start_;
  if (changed_.cost != original_.cost) engine.reload_costs();
  if (bounds_changed()) engine.reload_bounds();
  const EngineOutcome outcome = engine.run(iteration_limit_);
  if (outcome == EngineOutcome::optimal || outcome == EngineOutcome::infeasible ||
      outcome == EngineOutcome::unbounded) {
    std::string why;
    LpSolution s = finish_solution(changed_, engine, outcome, why);
    if (s.status != LpStatus::undecided) return s;
  }
  return solve_linear_program(changed_);
}

}  // namespace mixmate::formulation

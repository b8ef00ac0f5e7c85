// Warm re-solves of a program from one set-up engine.
#include "formulation/warm_resolve.hpp"

#include <cmath>

namespace mixmate::formulation {

namespace {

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
}

const LpSolution& WarmResolver::start_solution() {
  if (!start_solution_) start_solution_ = solve([](LinearProgram&) {});
  return *start_solution_;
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
  BoundedSimplex engine = *start_;
  if (changed_.cost != original_.cost) engine.reload_costs();
  if (changed_.column_lower != original_.column_lower ||
      changed_.column_upper != original_.column_upper ||
      changed_.row_lower != original_.row_lower || changed_.row_upper != original_.row_upper)
    engine.reload_bounds();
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

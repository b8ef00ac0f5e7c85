// Warm re-solves of a program from one set-up engine.
#include "formulation/warm_resolve.hpp"

#include <cmath>

namespace mixmate::formulation {

namespace {

// A basis of lp: one status per column and row, `rows` of them basic.
bool fits(const LinearProgram& lp, const LpBasis& b) {
  // An empty basis, the constructor's default, fails this size test for a program with columns or
  // rows, so the constructor then takes its basis from a first solve.
  if (static_cast<int>(b.column_status.size()) != lp.columns ||
      static_cast<int>(b.row_status.size()) != lp.rows)
    return false;
  // The count runs over columns and rows together: with 3 columns and 2 rows, exactly 2 of the 5
  // statuses must be basic.
  int basic = 0;
  for (const auto* list : {&b.column_status, &b.row_status})
    for (BasisStatus s : *list) basic += s == BasisStatus::basic ? 1 : 0;
  return basic == lp.rows;
}

// A cost the engine can take: finite. Bounds it can take: no NaN, no infinity on the wrong
// side, none above its partner. Anything else goes to solve_linear_program, which answers it
// at once; so does an empty row whose bounds exclude 0.
bool plain_cost(double cost) { return std::isfinite(cost); }
// Equal bounds pass, and so does a pair open on both sides. NaN is tested by name because it would
// also pass the two inequality tests against kNoBound.
bool plain_bounds(double lower, double upper) {
  return !std::isnan(lower) && !std::isnan(upper) && lower != kNoBound && upper != -kNoBound &&
         lower <= upper;
}
// A row without entries always sums to 0, so bounds of 1 to 5 can't be met while 0 to 5 can.
bool excludes_zero(double lower, double upper) { return lower > 0 || upper < 0; }

bool plain(const LinearProgram& lp) {
  for (int c = 0; c < lp.columns; ++c)
    if (!plain_cost(lp.cost[c]) || !plain_bounds(lp.column_lower[c], lp.column_upper[c]))
      return false;
  for (int r = 0; r < lp.rows; ++r)
    if (!plain_bounds(lp.row_lower[r], lp.row_upper[r])) return false;
  return excluding_empty_row(lp) < 0;
}

}  // namespace

// The engines are built over changed_, the copy that edits write to, while original_ stays as the
// reference for finding changes and undoing them. An early return leaves start_ empty, which
// solve_changed and point_of_changed test before they use an engine.
WarmResolver::WarmResolver(const LinearProgram& lp, const LpBasis& start)
    : original_(lp), changed_(lp) {
  // a program the engine cannot take as it is: every solve from scratch, which says why
  if (!malformed_program(lp).empty() || !plain(lp)) return;
  LpOptions options;
  options.warm_start = fits(lp, start) ? start : solve_linear_program(lp).basis;
  // With 10 rows and 20 columns this gives 50 * 30 + 1000 = 2500 iterations.
  iteration_limit_ = 50 * (lp.rows + lp.columns) + 1000;  // solve_linear_program's own
  for (int r = 0; r < lp.rows; ++r) {
    // Found once here because edits leave the coefficients alone; changes() needs it whenever a
    // row's bounds move.
    bool empty = true;
    for (int c = 0; c < lp.columns && empty; ++c) empty = lp.at(r, c) == 0;
    empty_row_.push_back(empty);
  }
  // Must come before solve_from_start, which copies its working engine from start_.
  start_.emplace(changed_, options);
  start_solution_ = solve_from_start({});
  const LpBasis at_start = start_->basis();
  // The solve may have pivoted away from the given basis or been redone from scratch. Then start_
  // and start_solution_ describe different bases, and edge_point, basic_cost_reach and
  // start_repriced, which combine the two, must give no answer.
  start_is_optimum_ = start_solution_.status == LpStatus::optimal &&
                      start_solution_.basis.column_status == at_start.column_status &&
                      start_solution_.basis.row_status == at_start.row_status;
}

// Compares exactly, so an edit that writes back the same value counts as no change. A NaN differs
// from everything, so it is seen as a change and then clears plain, which stays false from there
// on.
WarmResolver::Changes WarmResolver::changes() const {
  Changes k;
  for (int c = 0; c < changed_.columns; ++c) {
    if (changed_.cost[c] != original_.cost[c]) {
      k.costs = true;
      k.plain = k.plain && plain_cost(changed_.cost[c]);
    }
    const double lower = changed_.column_lower[c], upper = changed_.column_upper[c];
    if (lower != original_.column_lower[c] || upper != original_.column_upper[c]) {
      k.bounds = true;
      k.plain = k.plain && plain_bounds(lower, upper);
    }
  }
  for (int r = 0; r < changed_.rows; ++r) {
    const double lower = changed_.row_lower[r], upper = changed_.row_upper[r];
    if (lower == original_.row_lower[r] && upper == original_.row_upper[r]) continue;
    k.bounds = true;
    k.plain = k.plain && plain_bounds(lower, upper) &&
              !(empty_row_[static_cast<size_t>(r)] && excludes_zero(lower, upper));
  }
  return k;
}

// Called only when no bound changed, so the start's values still satisfy the program and only the
// pricing is in question. Unchanged columns keep their reduced costs because the duals stay as
// they are.
std::optional<LpSolution> WarmResolver::start_still_optimal() {
  const LpSolution& start = start_solution_;
  if (start.status != LpStatus::optimal || start.basis.empty()) return std::nullopt;
  LpSolution s = start;
  for (int c = 0; c < changed_.columns; ++c) {
    if (changed_.cost[c] == original_.cost[c]) continue;
    // a column out of the basis at a bound of 0, with a reduced cost of the sign of that
    // bound or within the certificate's tolerance of 0
    const bool at_zero_lower = start.x[c] == 0 && changed_.column_lower[c] == 0;
    const bool at_zero_upper = start.x[c] == 0 && changed_.column_upper[c] == 0;
    // A basic column's cost moves the duals themselves, so the reduced costs gathered so far in s
    // are dropped and the whole start is priced again.
    if (start.basis.column_status[c] == BasisStatus::basic) return start_repriced();
    if (!(at_zero_lower || at_zero_upper)) return std::nullopt;
    // d_size adds up the magnitudes of the terms, which makes the zero test relative. Cost 10 with
    // duals 2 and 3 on coefficients 1 and 2 gives d = 10 - 2 - 6 = 2 and d_size = 18.
    double d = changed_.cost[c], d_size = std::fabs(changed_.cost[c]);
    for (int r = 0; r < changed_.rows; ++r) {
      d -= start.row_dual[r] * changed_.at(r, c);
      d_size += std::fabs(start.row_dual[r] * changed_.at(r, c));
    }
    const bool zero = std::fabs(d) <= kCertificateTolerance * d_size;
    // A positive d keeps the column at its lower bound and a negative one at its upper; a column
    // fixed at 0 passes with either sign.
    if (!zero && !(d > 0 && at_zero_lower) && !(d < 0 && at_zero_upper)) return std::nullopt;
    s.reduced_cost[c] = d;
  }
  double objective = 0;  // as the engine sums it
  for (int c = 0; c < changed_.columns; ++c) objective += changed_.cost[c] * s.x[c];
  s.objective = objective;
  s.iterations = 0;
  return s;
}

std::optional<LpSolution> WarmResolver::start_repriced() {
  if (!start_is_optimum_) return std::nullopt;
  LpSolution s = start_solution_;
  for (int c = 0; c < changed_.columns; ++c) {
    const double change = changed_.cost[c] - original_.cost[c];
    if (change == 0 || s.basis.column_status[c] != BasisStatus::basic) continue;
    // The duals are linear in the basic costs, so the effects add up: a cost raised from 5 to 7
    // moves each dual by twice its per-unit change.
    const std::vector<double> per_unit = start_->row_dual_change(c);
    for (int r = 0; r < changed_.rows; ++r) s.row_dual[r] += change * per_unit[r];
  }
  double objective = 0;
  // Every column is priced again, changed or not, since moved duals can alter any reduced cost.
  for (int c = 0; c < changed_.columns; ++c) {
    double d = changed_.cost[c];  // over the column's entries that are not 0, in row order
    for (int r = 0; r < changed_.rows; ++r)
      if (const double a = changed_.at(r, c); a != 0) d -= s.row_dual[r] * a;
    s.reduced_cost[c] = d;
    objective += changed_.cost[c] * s.x[c];
  }
  s.objective = objective;
  s.iterations = 0;
  // The moved duals may leave a reduced cost with the wrong sign. The caller then lets the engine
  // pivot on from the start basis.
  if (!check_certificate(changed_, s).ok) return std::nullopt;
  return s;
}

// Only costs and bounds are put back, so an edit that touched a coefficient or a size would carry
// over into later solves.
void WarmResolver::restore() {
  changed_.cost = original_.cost;
  changed_.column_lower = original_.column_lower;
  changed_.column_upper = original_.column_upper;
  changed_.row_lower = original_.row_lower;
  changed_.row_upper = original_.row_upper;
}

// Tries the cheapest answer first: the stored solution, then the start's basis without a pivot,
// then an engine run.
LpSolution WarmResolver::solve_changed() {
  const Changes k = changes();
  if (!start_ || !k.plain) return solve_linear_program(changed_);
  if (!k.costs && !k.bounds) return start_solution_;  // the same program, the same answer
  if (k.costs && !k.bounds)
    if (std::optional<LpSolution> s = start_still_optimal()) return *std::move(s);
  return solve_from_start(k);
}

std::optional<std::vector<double>> WarmResolver::point_of_changed() {
  const Changes k = changes();
  if (!start_ || !k.plain) return std::nullopt;
  if (!k.costs && !k.bounds) return start_solution_.x;
  BoundedSimplex& engine = engine_at_start(k);
  // Unlike solve_from_start, there is no second try from scratch here; an outcome other than
  // optimal gives no point.
  if (engine.run(iteration_limit_) != EngineOutcome::optimal) return std::nullopt;
  std::vector<double> x(static_cast<size_t>(changed_.columns));
  for (int c = 0; c < changed_.columns; ++c) x[static_cast<size_t>(c)] = engine.column_value(c);
  return x;
}

std::optional<std::vector<double>> WarmResolver::edge_point(int j) const {
  if (!start_is_optimum_) return std::nullopt;
  std::vector<double> x = start_->edge_point(j);
  if (x.empty()) return std::nullopt;
  return x;
}

std::optional<BoundedSimplex::CostReach> WarmResolver::basic_cost_reach(int c) const {
  if (!start_is_optimum_ || start_solution_.basis.column_status[c] != BasisStatus::basic)
    return std::nullopt;
  return start_->basic_cost_reach(c);
}

// Reloading has to follow the copy, which brings in the start's own costs and bounds. The
// reference returned is to the one shared work_, so the next call overwrites its state.
BoundedSimplex& WarmResolver::engine_at_start(const Changes& k) {
  if (work_)
    *work_ = *start_;  // the set-up engine's state into the one kept for solving
  else
    work_.emplace(*start_);
  if (k.costs) work_->reload_costs();
  if (k.bounds) work_->reload_bounds();
  return *work_;
}

LpSolution WarmResolver::solve_from_start(const Changes& k) {
  BoundedSimplex& engine = engine_at_start(k);
  const EngineOutcome outcome = engine.run(iteration_limit_);
  if (outcome == EngineOutcome::optimal || outcome == EngineOutcome::infeasible ||
      outcome == EngineOutcome::unbounded) {
    std::string why;
    // The engine's outcome is only a claim until finish_solution has tested it against changed_;
    // an undecided result falls through to the solve from scratch.
    LpSolution s = finish_solution(changed_, engine, outcome, why);
    if (s.status != LpStatus::undecided) return s;
  }
  return solve_linear_program(changed_);
}

}  // namespace mixmate::formulation

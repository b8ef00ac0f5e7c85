// Solving a linear program: the input checked, the engine run, its certificate checked on
// the unscaled data, and further attempts (the primal simplex from the slack basis, the other
// scaling, the rows widened by a share of the check's tolerance) before a solution whose
// certificate fails is turned into an undecided answer.
#include <cmath>
#include <string>

#include "formulation/bounded_simplex.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

namespace {

LpSolution undecided(std::string reason) {
  LpSolution s;
  s.status = LpStatus::undecided;
  s.reason = std::move(reason);
  return s;
}

}  // namespace

std::string malformed_program(const LinearProgram& lp) {
  const auto rows = static_cast<std::size_t>(lp.rows),
             columns = static_cast<std::size_t>(lp.columns);
  if (lp.rows < 0 || lp.columns < 0 || lp.cost.size() != columns ||
      lp.column_lower.size() != columns || lp.column_upper.size() != columns ||
      lp.row_lower.size() != rows || lp.row_upper.size() != rows ||
      lp.coefficients.size() != rows * columns ||
      (!lp.integer.empty() && lp.integer.size() != columns))
    return "the problem's lists do not match its numbers of rows and columns";
  for (const double v : lp.coefficients)
    if (!std::isfinite(v)) return "a coefficient is not a finite number";
  for (const double v : lp.cost)
    if (!std::isfinite(v)) return "a cost is not a finite number";
  for (std::size_t c = 0; c < columns; ++c)
    if (std::isnan(lp.column_lower[c]) || std::isnan(lp.column_upper[c]) ||
        lp.column_lower[c] == kNoBound || lp.column_upper[c] == -kNoBound)
      return "a column bound is NaN or an infinity on the wrong side";
  for (std::size_t r = 0; r < rows; ++r)
    if (std::isnan(lp.row_lower[r]) || std::isnan(lp.row_upper[r]) || lp.row_lower[r] == kNoBound ||
        lp.row_upper[r] == -kNoBound)
      return "a row bound is NaN or an infinity on the wrong side";
  return {};
}

std::string crossed_bounds(const LinearProgram& lp) {
  for (int c = 0; c < lp.columns; ++c)
    if (lp.column_lower[c] > lp.column_upper[c])
      return "column " + std::to_string(c + 1) + " has its lower bound above its upper";
  for (int r = 0; r < lp.rows; ++r)
    if (lp.row_lower[r] > lp.row_upper[r])
      return "row " + std::to_string(r + 1) + " has its lower bound above its upper";
  return {};
}

int excluding_empty_row(const LinearProgram& lp) {
  for (int r = 0; r < lp.rows; ++r) {
    if (lp.row_lower[r] <= 0 && lp.row_upper[r] >= 0) continue;
    bool empty = true;
    for (int c = 0; c < lp.columns && empty; ++c) empty = lp.at(r, c) == 0;
    if (empty) return r;
  }
  return -1;
}

namespace {

int automatic_limit(const LinearProgram& lp, const LpOptions& options) {
  return options.iteration_limit > 0 ? options.iteration_limit : 50 * (lp.rows + lp.columns) + 1000;
}

// The program with each finite row bound moved outwards by `share` of the least slip the
// certificate check allows that row. A program that misses being feasible by less than the
// check's tolerance (a limit within rounding of what the feeds reach) has neither a point the
// check accepts nor a proof strong enough to pass it; a widened one has points, and an optimum
// of it meets the original within the tolerance. A proof that it has none holds for the
// original as well, whose rows are narrower.
LinearProgram widened(const LinearProgram& lp, double share) {
  LinearProgram w = lp;
  for (int r = 0; r < lp.rows; ++r) {
    double entries = 0;
    for (int c = 0; c < lp.columns; ++c) entries += std::fabs(lp.at(r, c));
    const auto slip = [&](double bound) {
      return share * kCertificateTolerance * (std::fabs(bound) + 1e-3 * entries);
    };
    if (std::isfinite(lp.row_lower[r])) w.row_lower[r] -= slip(lp.row_lower[r]);
    if (std::isfinite(lp.row_upper[r])) w.row_upper[r] += slip(lp.row_upper[r]);
  }
  return w;
}

// The shares of the check's slip the last attempts widen the rows by: as little as settles
// the program first, so that an optimum lies as close to the original's rows as it can.
constexpr double kWidenings[] = {1e-3, 0.9};

}  // namespace

LpSolution finish_solution(const LinearProgram& lp, BoundedSimplex& engine, EngineOutcome outcome,
                           std::string& why) {
  LpSolution s = engine.solution(outcome);
  if (outcome == EngineOutcome::iteration_limit || outcome == EngineOutcome::numerical_trouble) {
    s.status = LpStatus::undecided;
    return s;
  }
  CertificateCheck check = check_certificate(lp, s);
  if (!check.ok && s.status == LpStatus::infeasible) {
    // the multipliers prove it with one sign or the other
    for (double& f : s.farkas) f = -f;
    CertificateCheck other = check_certificate(lp, s);
    if (other.ok)
      check = other;
    else
      for (double& f : s.farkas) f = -f;
  }
  if (!check.ok) {
    why = check.reason;
    s.status = LpStatus::undecided;
  }
  return s;
}

LpSolution solve_linear_program(const LinearProgram& lp, const LpOptions& options) {
  if (std::string why = malformed_program(lp); !why.empty()) return undecided(why);
  if (std::string why = crossed_bounds(lp); !why.empty()) {
    LpSolution s;
    s.status = LpStatus::infeasible;
    s.reason = why;
    return s;
  }
  if (const int r = excluding_empty_row(lp); r >= 0) {
    // the row's content is 0 whatever the values: its own bound is the proof
    LpSolution s;
    s.status = LpStatus::infeasible;
    s.farkas.assign(lp.rows, 0.0);
    s.farkas[r] = lp.row_lower[r] > 0 ? 1.0 : -1.0;
    return s;
  }
  const int limit = automatic_limit(lp, options);
  LpOptions attempt = options;
  std::string why;
  int iterations = 0;
  LpSolution last;
  LinearProgram wider;
  for (int round = 0; round < 5; ++round) {
    if (round == 1) attempt.warm_start = {};
    if (round == 2) {
      attempt = options;
      attempt.scale = !options.scale;
      attempt.warm_start = {};
    }
    if (round >= 3) {
      attempt = options;
      wider = widened(lp, kWidenings[round - 3]);
    }
    BoundedSimplex engine(round >= 3 ? wider : lp, attempt);
    engine.prefer_primal(round == 1);
    const EngineOutcome outcome = engine.run(limit);
    iterations += engine.iterations();
    if (outcome == EngineOutcome::iteration_limit) {
      // the guard stops the solve when the first attempt reaches it; a later attempt that does
      // (the other scaling of extreme data, say) leaves the next one to try
      const std::string guard = "the simplex stopped after " + std::to_string(limit) +
                                " pivots (its iteration limit) without an answer";
      if (round == 0) {
        LpSolution s = undecided(guard);
        s.iterations = iterations;
        return s;
      }
      why = guard;
      continue;
    }
    last = finish_solution(lp, engine, outcome, why);
    last.iterations = iterations;
    if (outcome == EngineOutcome::numerical_trouble) why = "the basis became too ill-conditioned";
    if (last.status != LpStatus::undecided) return last;
  }
  last.status = LpStatus::undecided;
  last.reason = "no answer could be verified: " + why;
  return last;
}

}  // namespace mixmate::formulation

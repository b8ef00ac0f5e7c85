// A linear program of any size with row and column bounds, its solution with a certificate,
// and branch and bound over integer columns. The engine is a bounded dual simplex in double
// precision (with a primal phase for starts that are not dual feasible) on a power-of-two
// scaled copy of the problem; every answer is checked on the unscaled data before it is given.
#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace mixmate::formulation {

inline constexpr double kNoBound = std::numeric_limits<double>::infinity();
// The certificate check's tolerance, relative to the size of the terms compared.
inline constexpr double kCertificateTolerance = 1e-9;

// minimise sum cost[c]*x[c]  subject to  row_lower[r] <= sum_c at(r,c)*x[c] <= row_upper[r]
// and column_lower[c] <= x[c] <= column_upper[c]; -kNoBound / +kNoBound for an absent bound.
// A row with equal bounds is an equation; a ranged row is one row, not two.
struct LinearProgram {
  int rows = 0, columns = 0;
  std::vector<double> cost, column_lower, column_upper;  // one per column
  std::vector<double> row_lower, row_upper;              // one per row (equal: an equation)
  std::vector<double> coefficients;                      // rows x columns, row-major, 0-based
  std::vector<bool> integer;                             // empty, or one per column
  std::vector<std::string> row_name, column_name;        // for messages; may be empty

  double at(int r, int c) const { return coefficients[static_cast<std::size_t>(r) * columns + c]; }
  double& at(int r, int c) { return coefficients[static_cast<std::size_t>(r) * columns + c]; }
  bool is_integer(int c) const { return !integer.empty() && integer[c]; }

  // Appends a column (all its coefficients 0) and returns its index. Adding the columns before
  // the rows is cheapest: a column added later moves every row's coefficients.
  int add_column(double column_cost, double lower = 0, double upper = kNoBound,
                 std::string name = {}, bool is_integer_column = false);
  // Appends a row with the given (column, coefficient) entries and returns its index.
  int add_row(double lower, double upper, const std::vector<std::pair<int, double>>& entries = {},
              std::string name = {});
};

// Status of a variable in a basis: basic, or non-basic at its lower or upper bound, or a free
// non-basic variable held at zero.
enum class BasisStatus : unsigned char { basic, at_lower, at_upper, free_at_zero };

// A basis: one status per column and one per row (the row's activity as a variable).
// Exactly `rows` entries are basic in a basis the engine returns.
struct LpBasis {
  std::vector<BasisStatus> column_status, row_status;
  bool empty() const { return column_status.empty(); }
};

struct LpOptions {
  // Pivots allowed (per attempt) before the engine gives up with `undecided`. 0 or less
  // means automatic: 50 * (rows + columns) + 1000, far more than any problem with a solution
  // needs (ration programs take about rows / 2 to 2 * rows pivots); a stop says so in the
  // reason ("the simplex stopped after N pivots (its iteration limit) without an answer").
  int iteration_limit = 0;
  // Tolerances of the simplex on the scaled problem (whose entries are near 1): a variable
  // may pass a bound b by primal_tolerance * max(1, |b|); a reduced cost may have the wrong
  // sign by dual_tolerance. The answer is then checked on the unscaled data (see
  // check_certificate), so these steer the search, not what is accepted.
  double primal_tolerance = 1e-9;
  double dual_tolerance = 1e-9;
  // Power-of-two row and column scaling (exact in binary) before the simplex.
  bool scale = true;
  // A basis to start from (e.g. a neighbour's final basis); ignored when its sizes do not fit.
  LpBasis warm_start;
};

enum class LpStatus { optimal, infeasible, unbounded, undecided };

// Signs of the certificates (all on the unscaled problem):
//  - row_dual[r] = y[r] is d objective / d (the active bound of row r): y[r] >= 0 at a lower
//    bound, <= 0 at an upper bound, 0 for a row strictly between its bounds;
//    reduced_cost[c] = cost[c] - sum_r y[r]*at(r,c): >= 0 at a lower bound, <= 0 at an upper
//    bound, 0 for a column strictly between its bounds. Then the objective equals
//    sum over rows of y[r]*(active bound) + sum over columns of d[c]*(active bound).
//  - infeasible: farkas[r] = f[r] with f[r] > 0 taken at row_lower[r] and f[r] < 0 at
//    row_upper[r] (that bound then finite). With g[c] = sum_r f[r]*at(r,c), every x within the
//    column bounds has sum_c g[c]*x[c] <= G = sum_c (g[c] > 0 ? g[c]*column_upper[c]
//    : g[c]*column_lower[c]) (the bound used is finite), while every x meeting the rows has
//    sum_r f[r]*activity[r] >= F = sum_r (f[r] > 0 ? f[r]*row_lower[r] : f[r]*row_upper[r]).
//    F > G proves that no x meets both.
//  - unbounded: ray[c] with sum_c cost[c]*ray[c] < 0, ray[c] >= 0 where column_lower[c] is
//    finite, <= 0 where column_upper[c] is finite, and (A ray)[r] >= 0 where row_lower[r] is
//    finite, <= 0 where row_upper[r] is finite; x is then a feasible point the ray starts at.
struct LpSolution {
  LpStatus status = LpStatus::undecided;
  double objective = 0;
  std::vector<double> x, row_activity;
  std::vector<double> row_dual;      // y[r]: d objective / d (the active bound of row r)
  std::vector<double> reduced_cost;  // cost[c] - sum_r y[r]*at(r,c)
  std::vector<double> farkas;        // infeasible: row multipliers proving it (rule above)
  std::vector<double> ray;           // unbounded: a direction of unbounded descent from x
  std::string reason;                // undecided: why, in words for a user
  int iterations = 0;
  LpBasis basis;  // the final basis, for warm starts of neighbouring problems
};

// Solves `lp`. A program that is malformed (lists of the wrong size, a coefficient or cost
// that is not finite, a bound that is NaN) is undecided with the reason; a bound above its
// partner makes it infeasible at once. Otherwise the dual simplex runs from the warm start or
// the slack basis (the primal simplex where that basis is not dual feasible), and its answer
// is given only when its certificate checks; if not, the primal simplex from the slack basis,
// then the other scaling, then the program with its row bounds widened by a thousandth and by
// nine tenths of the check's tolerance (whose optimum meets this program within it: a limit
// within rounding of what the feeds reach) are tried, and when no attempt checks the answer
// is undecided with the reason. Never a wrong status.
LpSolution solve_linear_program(const LinearProgram& lp, const LpOptions& options = {});

// Result of checking a solution's certificate. `worst` is the largest violation found,
// relative to the scale of the data it concerns.
struct CertificateCheck {
  bool ok = false;
  double worst = 0;
  std::string reason;  // what failed, in words, when !ok
};

// Checks the certificate of a solution in double precision: primal and dual feasibility and
// complementary slackness (optimal) or the Farkas condition (infeasible) or the ray
// (unbounded), to a tolerance scaled to the data: 1e-9 relative to the size of the terms
// compared (a row's |a*x| summed, or its bound; a column's slip counted in every row it
// enters; the duality gap against the objective's and the dual bound's terms; the Farkas
// margin against its terms). A solution whose certificate fails is never shown:
// solve_linear_program turns it into `undecided` with the reason.
CertificateCheck check_certificate(const LinearProgram& lp, const LpSolution& solution);

struct MipOptions {
  // Branch-and-bound nodes (LP solves) before the search stops with its best ration so far.
  int node_limit = 100000;
  // Wall-clock seconds before the search stops likewise; 0 or less: no time limit. Only the
  // time limit can make two runs differ, and only when it is reached.
  double time_limit_seconds = 10;
  // A node is cut off when its bound cannot beat the best solution by more than this
  // (relative to the best objective, and at least absolute_gap).
  double relative_gap = 1e-9;
  double absolute_gap = 1e-9;
  // Options of every LP solve; a warm start given here is where the root relaxation starts,
  // the nodes start from the search's last basis.
  LpOptions lp;
};

enum class MipStatus {
  optimal,     // proven optimal
  stopped,     // a limit stopped the search: x is the best found, with bound and gap
  infeasible,  // no integer solution exists
  unbounded,   // the relaxation is unbounded
  undecided    // neither (reason says why, e.g. a limit reached before any solution)
};

struct MipSolution {
  MipStatus status = MipStatus::undecided;
  std::vector<double> x;  // the best solution found (empty when none)
  double objective = 0;   // its objective
  double best_bound = 0;  // no integer solution costs less than this
  double gap = 0;         // (objective - best_bound) / max(1, |objective|); 0 when proven
  int nodes = 0;
  long long lp_iterations = 0;
  std::string reason;  // stopped or undecided: which limit or what failed, in words
};

// Branch and bound over the columns marked integer: best-bound search with depth-first dives,
// warm-started dual re-solves at each node, and bound tightening from the rows that tie a
// column to an indicator (x <= U z, x >= L z: U lowered to what the other rows allow, the
// column fixed as soon as its indicator is) and from rows of indicators with an upper limit
// (at most K feeds: once K are in, the others are out). Integer columns that round without
// breaking a row are rounded instead of branched on. The best solution is solved once more
// with its integer columns fixed, by solve_linear_program, and given only when that checks.
// Deterministic for the same input and options (unless the time limit is reached).
MipSolution solve_mixed_integer(const LinearProgram& lp, const MipOptions& options = {});

}  // namespace mixmate::formulation

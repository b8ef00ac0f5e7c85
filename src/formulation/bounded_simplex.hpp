// The bounded simplex engine behind solve_linear_program and the branch and bound: a dual
// simplex (dual steepest edge pricing, bound-flipping Harris ratio test) with a primal simplex
// (composite phase 1, then phase 2) for starts that are not dual feasible, on a power-of-two
// scaled copy of the problem. Rows are variables too: A x - s = 0 with each s[r] between the
// row's bounds, so ranged rows and equations need nothing extra. The basis inverse is kept
// explicitly, updated at each pivot and computed afresh every few dozen pivots.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/lp_scaling.hpp"

namespace mixmate::formulation {

enum class EngineOutcome { optimal, infeasible, unbounded, iteration_limit, numerical_trouble };

class BoundedSimplex {
 public:
  BoundedSimplex(const LinearProgram& lp, const LpOptions& options);

  // Bounds of column c in the problem's own units; the basis is kept.
  void set_column_bounds(int c, double lower, double upper);
  double column_lower(int c) const { return lower_[c] * scaling_.column[c]; }
  double column_upper(int c) const { return upper_[c] * scaling_.column[c]; }

  // Starts from `basis` (ignored when it does not fit); the slack basis otherwise.
  void set_basis(const LpBasis& basis);
  // Read the costs, or the bounds, of the program again after they were changed in place
  // (its sizes and coefficients unchanged), keeping the basis and its inverse: the prices, or
  // the basic values, are computed afresh; a non-basic variable stays on the same side where
  // that bound still exists. A copy of a set-up engine re-solves a neighbouring program this
  // way without scaling or factorising again.
  void reload_costs();
  void reload_bounds();
  LpBasis basis() const;

  // The primal simplex even from a dual feasible basis: a second opinion whose phase 1 prices
  // give another proof of infeasibility.
  void prefer_primal(bool primal) { prefer_primal_ = primal; }

  // Runs the simplex from the current basis for at most `iteration_limit` more pivots.
  EngineOutcome run(int iteration_limit);

  // The answer in the problem's own units: values, duals, reduced costs, and the Farkas
  // multipliers or the ray after an infeasible or unbounded outcome.
  LpSolution solution(EngineOutcome outcome) const;
  double objective() const;          // of the current basic solution, own units
  double column_value(int c) const;  // likewise
  int iterations() const { return iterations_; }

  // The columns' values, in the problem's own units, one pivot from the current basic
  // solution: non-basic variable j (a column, or row r as n + r) moved off its bound (up from
  // its lower, down from its upper) with the basic variables following it, as far as the
  // first of them to reach a bound, or j's other bound, allows. Unchecked: a point to be
  // checked on the program. Empty when j is basic or free, or the move has no end or length.
  std::vector<double> edge_point(int j) const;

  // How far the cost of basic column j (own units) may fall and rise with the current basis
  // still priced optimal: each non-basic variable's reduced cost keeps its sign. `down` <= 0
  // <= `up`, infinite where nothing limits the change; `down_by` and `up_by` are the
  // non-basic variables (columns, then rows as n + r) whose reduced costs reach 0 there (-1:
  // none).
  struct CostReach {
    double down = 0, up = 0;
    int down_by = -1, up_by = -1;
  };
  CostReach basic_cost_reach(int j) const;

  // How much each row's dual (own units, as in solution()) moves per unit of the cost of basic
  // column j, the basis kept; empty when j is not basic.
  std::vector<double> row_dual_change(int j) const;

 private:
  // set-up and bookkeeping (bounded_simplex.cpp)
  void slack_basis();
  void place_nonbasic(int j);
  void place_at(int j, BasisStatus s);
  bool factorise();
  bool factorise_blocks();
  void compute_primal();
  void compute_dual();
  void refresh();
  std::vector<double> refined(std::vector<double> y, const std::vector<double>& target) const;
  // How far variable j may pass a bound: relative to that bound in the scaled problem, where
  // every row's and column's entries are near 1 (at least 1 of them), and narrower for a
  // variable whose value the certificate check refused (see tighten_refused_values).
  double feasibility_tolerance(int j, double bound) const {
    return options_.primal_tolerance * std::max(1.0, std::fabs(bound)) * narrowing_[j];
  }
  // How far variable j lies below its lower bound (< 0) or above its upper (> 0) beyond the
  // tolerance; 0 within its bounds.
  double infeasibility(int j) const {
    if (x_[j] < lower_[j] - feasibility_tolerance(j, lower_[j])) return x_[j] - lower_[j];
    if (x_[j] > upper_[j] + feasibility_tolerance(j, upper_[j])) return x_[j] - upper_[j];
    return 0;
  }
  bool tighten_refused_values();
  bool primal_feasible() const;
  bool make_dual_feasible();
  void column_into(int j, std::vector<double>& dense) const;
  void ftran(int j, std::vector<double>& alpha) const;
  void pivot(int row, int entering, const std::vector<double>& alpha);
  void recompute_weight(int row);
  // the dual simplex (dual_simplex.cpp)
  EngineOutcome dual_simplex(int limit);
  // the primal simplex (primal_simplex.cpp)
  EngineOutcome primal_simplex(int limit);
  bool phase_one_costs(std::vector<double>& phase_cost) const;

  const LinearProgram* lp_;  // the program, which outlives the engine
  LpOptions options_;
  LpScaling scaling_;
  int m_ = 0, n_ = 0;
  // scaled columns and rows of A, sparse
  std::vector<int> col_start_, col_row_, row_start_, row_col_;
  std::vector<double> col_val_, row_val_;
  // per variable (columns then rows): scaled cost and bounds, value, reduced cost, status
  std::vector<double> cost_, lower_, upper_, x_, d_;
  std::vector<BasisStatus> status_;
  std::vector<int> head_;            // basic variable of each basis row
  std::vector<int> position_;        // basis row of each variable, -1 when non-basic
  std::vector<double> inverse_;      // m x m, row-major: the basis inverse
  std::vector<double> weight_;       // dual steepest-edge weight of each basis row
  std::vector<double> narrowing_;    // per variable: its share of the feasibility tolerance
  std::vector<double> row_entries_;  // per row: the sum of its entries' sizes, own units
  int iterations_ = 0;
  bool prefer_primal_ = false;
  int pivots_since_factor_ = 0;
  bool values_fresh_ = false;  // x_ and d_ computed afresh (not updated) for the basis
  // the certificate of the last infeasible or unbounded outcome, scaled
  std::vector<double> farkas_row_;     // multipliers on s (row variables)
  std::vector<double> farkas_target_;  // what they give each basis position: farkas_row_' B
  std::vector<double> ray_;            // direction in x (column variables)
  mutable std::vector<double> work_, dense_column_;
};

// Why the program cannot be solved as given (lists of the wrong size, a value that is not a
// number), or empty.
std::string malformed_program(const LinearProgram& lp);
// Which bound lies above its partner (which proves infeasibility on its own), or empty.
std::string crossed_bounds(const LinearProgram& lp);
// The first row with no coefficients whose bounds exclude 0 (a proof of infeasibility on its
// own), or -1.
int excluding_empty_row(const LinearProgram& lp);

// The rows (as lp.columns + r) and columns whose values x the certificate check refuses, with
// the columns within the given bounds (a node's, not lp's own); empty when it accepts them.
std::vector<int> refused_values(const LinearProgram& lp, const std::vector<double>& column_lower,
                                const std::vector<double>& column_upper,
                                const std::vector<double>& x);

// The engine's answer with its certificate checked on `lp`; a failed check makes it
// undecided and leaves the reason in `why`.
LpSolution finish_solution(const LinearProgram& lp, BoundedSimplex& engine, EngineOutcome outcome,
                           std::string& why);

}  // namespace mixmate::formulation

// GLPK's sensitivity analysis (glp_analyze_coef, glp_analyze_bound) and feasibility answers
// on the problem as glpk_problem builds it.
#include "glpk_sensitivity.hpp"

#include <glpk.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "glpk_reference.hpp"

namespace mixmate::testing {

namespace {

// Answers questions about ranges and feasibility, each on a fresh problem from glpk_problem that
// is changed, solved and deleted within the call. Rows run "<=", ">=", then equalities, so loops
// up to le_row_count + ge_row_count reach the requirements and leave the equalities as built. GLPK
// gives an open end of a range as plus or minus DBL_MAX, which becomes an empty optional here.
std::optional<double> finite(double value) {
  if (value <= -DBL_MAX || value >= DBL_MAX) return std::nullopt;
  return value;
}

// The final basis stays in lp, where analyse reads it.
int run(glp_prob* lp) {
  glp_smcp params;
  glp_init_smcp(&params);
  params.msg_lev = GLP_MSG_OFF;
  glp_simplex(lp, &params);
  return glp_get_status(lp);
}

bool basic_column(const Tableau& t, int c) {
  for (int i = 1; i <= t.m; ++i)
    if (t.basis[i] == c) return true;
  return false;
}

// Tableau row of problem row r.
int tableau_row(const FormulationProblem& p, int r) {
  // The tableau puts the equalities between the "<=" and ">=" rows. With 2 "<=", 3 ">=" and 1
  // equality, problem row 4 is tableau row 5 and the equality, row 6, is tableau row 3.
  if (r <= p.le_row_count + p.ge_row_count) return r <= p.le_row_count ? r : r + p.eq_row_count;
  return r - p.ge_row_count;
}

int row_status(const FormulationProblem& p, const Tableau& t, int r) {
  const int i = tableau_row(p, r);
  bool basic = basic_column(t, t.identity_column(i));
  // A ">=" row has a surplus column besides its identity column, and either one in the basis makes
  // the row basic in GLPK.
  if (row_relation(p, r) == Relation::at_least)
    basic = basic || basic_column(t, t.first_surplus_column() + r - p.le_row_count - 1);
  if (basic) return GLP_BS;
  switch (row_relation(p, r)) {
    case Relation::at_most:
      return GLP_NU;
    case Relation::at_least:
      return GLP_NL;
    case Relation::equal:
      return GLP_NS;
  }
  return GLP_NS;
}

bool set_basis(glp_prob* lp, const FormulationProblem& p, const Tableau& t) {
  // Ingredient j sits in tableau column j + 1.
  for (int j = 1; j <= p.ingredient_count; ++j)
    glp_set_col_stat(lp, j, basic_column(t, j + 1) ? GLP_BS : GLP_NL);
  for (int r = 1; r <= p.row_count; ++r) glp_set_row_stat(lp, r, row_status(p, t, r));
  // Warming up factorises the basis and computes its values without a pivot, so the status judges
  // the tableau's own basis. A singular basis gives false.
  return glp_warm_up(lp) == 0 && glp_get_status(lp) == GLP_OPT;
}

void analyse(glp_prob* lp, const FormulationProblem& p, GlpkRanges& g) {
  const int m = p.row_count;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    g.basic[j] = glp_get_col_stat(lp, j) == GLP_BS;
    if (!g.basic[j]) {
      // A cost of 20 with a reduced cost of 3 can fall to 17 before the ingredient enters. Raising
      // it changes nothing, so cost_high stays empty.
      g.cost_low[j] = p.dm_cost[j] - glp_get_col_dual(lp, j);
      continue;
    }
    double coef1 = 0, value1 = 0, coef2 = 0, value2 = 0;
    int var1 = 0, var2 = 0;
    // GLPK numbers the rows first, so column j is variable m + j. This call accepts only basic
    // variables, glp_analyze_bound only non-basic ones.
    glp_analyze_coef(lp, m + j, &coef1, &var1, &value1, &coef2, &var2, &value2);
    g.cost_low[j] = finite(coef1);
    g.cost_high[j] = finite(coef2);
  }
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    g.active[r] = glp_get_row_stat(lp, r) != GLP_BS;
    if (!g.active[r]) continue;
    double value1 = 0, value2 = 0;
    int var1 = 0, var2 = 0;
    glp_analyze_bound(lp, r, &value1, &var1, &value2, &var2);
    g.bound_low[r] = finite(value1);
    g.bound_high[r] = finite(value2);
  }
}

void set_requirement(glp_prob* lp, const FormulationProblem& p, int r, double value) {
  // The value goes in for both sides and the kind picks one. Only requirement rows may come here:
  // an equality would turn into a lower bound.
  glp_set_row_bnds(lp, r, row_relation(p, r) == Relation::at_most ? GLP_UP : GLP_LO, value, value);
}

// Frees every requirement row not in `rows`.
void keep_rows(glp_prob* lp, const FormulationProblem& p, const std::vector<int>& rows) {
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r)
    if (std::find(rows.begin(), rows.end(), r) == rows.end()) glp_set_row_bnds(lp, r, GLP_FR, 0, 0);
}

}  // namespace

GlpkRanges glpk_ranges(const FormulationProblem& p, const Tableau* basis) {
  glp_prob* lp = glpk_problem(p);
  GlpkRanges g;
  g.optimal = basis ? set_basis(lp, p, *basis) : run(lp) == GLP_OPT;
  if (g.optimal) analyse(lp, p, g);
  glp_delete_prob(lp);
  return g;
}

std::optional<double> glpk_cost_with(const FormulationProblem& p, int r, double value) {
  glp_prob* lp = glpk_problem(p);
  set_requirement(lp, p, r, value);
  std::optional<double> cost;
  if (run(lp) == GLP_OPT) cost = glp_get_obj_val(lp);
  glp_delete_prob(lp);
  return cost;
}

bool glpk_rows_can_hold(const FormulationProblem& p, const std::vector<int>& rows,
                        const std::vector<std::pair<int, double>>& moved) {
  glp_prob* lp = glpk_problem(p);
  keep_rows(lp, p, rows);
  // Comes after keep_rows, so a moved row is bound again even if `rows` leaves it out.
  for (const auto& [r, value] : moved) set_requirement(lp, p, r, value);
  const int status = run(lp);
  glp_delete_prob(lp);
  return status == GLP_OPT;
}

std::optional<double> glpk_best_content(const FormulationProblem& p, const std::vector<int>& others,
                                        int row) {
  glp_prob* lp = glpk_problem(p);
  keep_rows(lp, p, others);
  const bool highest = row_relation(p, row) == Relation::at_least;
  glp_set_obj_dir(lp, highest ? GLP_MAX : GLP_MIN);
  // The row's content replaces the cost as objective. Leaving `row` out of `others` frees it, so
  // its own requirement does not limit the result.
  for (int j = 1; j <= p.ingredient_count; ++j) glp_set_obj_coef(lp, j, p.composition[row][j]);
  std::optional<double> best;
  if (run(lp) == GLP_OPT) best = glp_get_obj_val(lp);
  glp_delete_prob(lp);
  return best;
}

std::optional<double> glpk_smallest_relaxation(const FormulationProblem& p) {
  glp_prob* lp = glpk_problem(p);
  // With the feeds free of cost, the objective counts nothing but the changes.
  for (int j = 1; j <= p.ingredient_count; ++j) glp_set_obj_coef(lp, j, 0);
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    const int c = glp_add_cols(lp, 1);
    const double size = p.requirement[r] != 0 ? std::fabs(double{p.requirement[r]}) : 1.0;
    glp_set_col_bnds(lp, c, GLP_LO, 0, 0);
    // Lowering a requirement of 14.4 by 0.9 costs 0.9 / 14.4 = 0.0625.
    glp_set_obj_coef(lp, c, 1 / size);
    const int index[2] = {0, r};
    // The elastic column adds to the content of a ">=" row and takes from that of a "<=" row: 13.5
    // plus 0.9 meets 14.4.
    const double value[2] = {0, row_relation(p, r) == Relation::at_least ? 1.0 : -1.0};
    glp_set_mat_col(lp, c, 1, index, value);
  }
  std::optional<double> total;
  if (run(lp) == GLP_OPT) total = glp_get_obj_val(lp);
  glp_delete_prob(lp);
  return total;
}

}  // namespace mixmate::testing

// GLPK as the reference solver: one structural column per ingredient, one row per problem
// row with its relation, minimised cost.
#include "glpk_reference.hpp"

#include <glpk.h>

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Builds the problem in GLPK, solves it and copies the result into a Reference. Ingredients and
// rows count from 1 on both sides, so indices pass unchanged and element 0 of the arrays is
// unused. glpk_solve deletes the problem it builds, while a direct caller of glpk_problem owns the
// one it gets.
void add_rows(glp_prob* lp, const FormulationProblem& p) {
  glp_add_rows(lp, p.row_count);
  for (int r = 1; r <= p.row_count; ++r) {
    const double b = p.requirement[r];
    switch (row_relation(p, r)) {
      case Relation::at_most:
        glp_set_row_bnds(lp, r, GLP_UP, 0, b);
        break;
      case Relation::at_least:
        glp_set_row_bnds(lp, r, GLP_LO, b, 0);
        break;
      case Relation::equal:
        glp_set_row_bnds(lp, r, GLP_FX, b, b);
        break;
    }
    std::array<int, kMaxIngredients + 1> index{};
    std::array<double, kMaxIngredients + 1> value{};
    for (int j = 1; j <= p.ingredient_count; ++j) {
      index[static_cast<size_t>(j)] = j;
      value[static_cast<size_t>(j)] = p.composition[r][j];
    }
    glp_set_mat_row(lp, r, p.ingredient_count, index.data(), value.data());
  }
}

}  // namespace

glp_prob* glpk_problem(const FormulationProblem& p) {
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MIN);
  glp_add_cols(lp, p.ingredient_count);
  for (int j = 1; j <= p.ingredient_count; ++j) {
    glp_set_col_bnds(lp, j, GLP_LO, 0, 0);
    glp_set_obj_coef(lp, j, p.dm_cost[j]);
  }
  // The rows come after the columns, because their coefficients may only name columns that already
  // exist.
  add_rows(lp, p);
  return lp;
}

glp_smcp glpk_quiet_parameters() {
  glp_smcp params;
  glp_init_smcp(&params);
  params.msg_lev = GLP_MSG_OFF;
  params.presolve = GLP_OFF;
  return params;
}

Reference glpk_solve(const FormulationProblem& p) {
  glp_prob* lp = glpk_problem(p);
  const glp_smcp params = glpk_quiet_parameters();
  // The outcome starts as infeasible and stays so unless GLPK reports an optimum or an unbounded
  // cost.
  Reference ref;
  glp_simplex(lp, &params);
  const int status = glp_get_status(lp);
  if (status == GLP_OPT) {
    ref.outcome = SolveOutcome::optimal;
    ref.cost = glp_get_obj_val(lp);
    // With costs 10 and 20, contents 8 and 13, a minimum content of 10 and shares adding up to 1,
    // the duals are 2 and -6, and 2 * 10 - 6 gives the cost of 14.
    for (int r = 1; r <= p.row_count; ++r)
      ref.dual[static_cast<size_t>(r)] = glp_get_row_dual(lp, r);
    for (int j = 1; j <= p.ingredient_count; ++j)
      ref.share[static_cast<size_t>(j)] = glp_get_col_prim(lp, j);
  } else if (status == GLP_UNBND) {
    ref.outcome = SolveOutcome::unbounded;
  }
  glp_delete_prob(lp);
  return ref;
}

}  // namespace mixmate::testing

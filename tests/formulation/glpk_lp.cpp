// GLPK on a LinearProgram: the simplex and branch and cut answers for the engine's checks.
#include "glpk_lp.hpp"

#include <cmath>

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Puts a LinearProgram into GLPK and brings the answer back in plain structs. LinearProgram counts
// rows and columns from 0 and marks an open side with an infinite bound; GLPK counts from 1 and
// wants a bound kind, so each index is shifted by one and each pair of bounds classified. The
// simplex and the branch and cut answers both start from glpk_program, copy what they need and
// then delete the GLPK problem.
int bound_kind(double lower, double upper) {
  const bool lo = std::isfinite(lower), up = std::isfinite(upper);
  if (lo && up) return lower == upper ? GLP_FX : GLP_DB;
  if (lo) return GLP_LO;
  if (up) return GLP_UP;
  return GLP_FR;
}
// GLPK ignores the value on a side that the bound kind leaves open, so 0 stands in there and no
// infinity reaches it.
double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

LinearProgram as_linear_program(const FormulationProblem& p) {
  LinearProgram lp;
  for (int j = 1; j <= p.ingredient_count; ++j) lp.add_column(p.dm_cost[j]);
  for (int r = 1; r <= p.row_count; ++r) {
    const double b = p.requirement[r];
    std::vector<std::pair<int, double>> entries;
    // Ingredients count from 1 and program columns from 0: ingredient 3 becomes column 2.
    for (int j = 1; j <= p.ingredient_count; ++j) entries.push_back({j - 1, p.composition[r][j]});
    switch (row_relation(p, r)) {
      case Relation::at_most:
        lp.add_row(-kNoBound, b, entries, p.row_label[r]);
        break;
      case Relation::at_least:
        lp.add_row(b, kNoBound, entries, p.row_label[r]);
        break;
      case Relation::equal:
        lp.add_row(b, b, entries, p.row_label[r]);
        break;
    }
  }
  return lp;
}

glp_prob* glpk_program(const LinearProgram& lp) {
  glp_term_out(GLP_OFF);
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MIN);
  // GLPK stops the whole program when asked to add 0 rows or columns, hence the two guards.
  if (lp.rows > 0) glp_add_rows(p, lp.rows);
  if (lp.columns > 0) glp_add_cols(p, lp.columns);
  for (int r = 0; r < lp.rows; ++r)
    glp_set_row_bnds(p, r + 1, bound_kind(lp.row_lower[r], lp.row_upper[r]),
                     finite_or_zero(lp.row_lower[r]), finite_or_zero(lp.row_upper[r]));
  for (int c = 0; c < lp.columns; ++c) {
    glp_set_col_bnds(p, c + 1, bound_kind(lp.column_lower[c], lp.column_upper[c]),
                     finite_or_zero(lp.column_lower[c]), finite_or_zero(lp.column_upper[c]));
    glp_set_obj_coef(p, c + 1, lp.cost[c]);
    if (lp.is_integer(c)) glp_set_col_kind(p, c + 1, GLP_IV);
  }
  // GLPK reads triplets from element 1, so element 0 is filler: three non-zeros make vectors of
  // size 4 and a count of 3.
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int r = 0; r < lp.rows; ++r)
    for (int c = 0; c < lp.columns; ++c)
      if (lp.at(r, c) != 0) {
        ia.push_back(r + 1);
        ja.push_back(c + 1);
        ar.push_back(lp.at(r, c));
      }
  glp_load_matrix(p, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  return p;
}

glp_smcp glpk_dual_parameters() {
  glp_smcp params;
  glp_init_smcp(&params);
  params.msg_lev = GLP_MSG_OFF;
  params.presolve = GLP_OFF;
  params.meth = GLP_DUALP;
  return params;
}

GlpkLpAnswer glpk_simplex_answer(const LinearProgram& lp, bool exact) {
  glp_prob* p = glpk_program(lp);
  const glp_smcp params = glpk_dual_parameters();
  glp_scale_prob(p, GLP_SF_AUTO);
  glp_simplex(p, &params);
  // GLP_INFEAS only says that the current point breaks a bound; GLP_NOFEAS is the proof that no
  // point fits. The second run starts from the basis the first one left.
  if (glp_get_status(p) == GLP_INFEAS || glp_get_status(p) == GLP_UNDEF) {
    // the dual simplex stops where no dual feasible basis exists: the primal settles it
    glp_smcp primal = params;
    primal.meth = GLP_PRIMAL;
    glp_simplex(p, &primal);
  }
  if (exact) glp_exact(p, &params);
  GlpkLpAnswer a;
  const int status = glp_get_status(p);
  if (status == GLP_OPT) {
    a.status = LpStatus::optimal;
    a.objective = glp_get_obj_val(p);
    a.duals_unique = true;
    for (int c = 0; c < lp.columns; ++c) {
      a.x.push_back(glp_get_col_prim(p, c + 1));
      if (glp_get_col_stat(p, c + 1) == GLP_BS) {
        const double v = a.x.back(), lo = lp.column_lower[c], up = lp.column_upper[c];
        // The gap grows with the value: 1e-7 at 0, 1e-4 at 999. An infinite bound is infinitely
        // far away and so never clears duals_unique.
        const double gap = 1e-7 * (1 + std::fabs(v));
        if (std::fabs(v - lo) <= gap || std::fabs(v - up) <= gap) a.duals_unique = false;
      }
    }
    for (int r = 0; r < lp.rows; ++r) {
      a.row_dual.push_back(glp_get_row_dual(p, r + 1));
      if (glp_get_row_stat(p, r + 1) == GLP_BS) {
        const double v = glp_get_row_prim(p, r + 1), lo = lp.row_lower[r], up = lp.row_upper[r];
        const double gap = 1e-7 * (1 + std::fabs(v));
        if (std::fabs(v - lo) <= gap || std::fabs(v - up) <= gap) a.duals_unique = false;
      }
    }
  } else if (status == GLP_NOFEAS) {
    a.status = LpStatus::infeasible;
  } else if (status == GLP_UNBND) {
    // Other statuses leave the answer undecided.
    a.status = LpStatus::unbounded;
  }
  glp_delete_prob(p);
  return a;
}

GlpkMipAnswer glpk_intopt_answer(const LinearProgram& lp) {
  glp_prob* p = glpk_program(lp);
  glp_iocp params;
  glp_init_iocp(&params);
  params.msg_lev = GLP_MSG_OFF;
  // Without the presolver glp_intopt needs an optimal basis of the relaxation beforehand; with it,
  // the program can be passed as built.
  params.presolve = GLP_ON;
  GlpkMipAnswer a;
  const int rc = glp_intopt(p, &params);
  // The presolver reports a relaxation without a primal or dual feasible solution through the
  // return code, not the status, so both are read.
  const int status = glp_mip_status(p);
  if (rc == 0 && status == GLP_OPT) {
    a.status = MipStatus::optimal;
    a.objective = glp_mip_obj_val(p);
    for (int c = 0; c < lp.columns; ++c) a.x.push_back(glp_mip_col_val(p, c + 1));
  } else if (status == GLP_NOFEAS || rc == GLP_ENOPFS || rc == GLP_ENODFS) {
    a.status = rc == GLP_ENODFS ? MipStatus::unbounded : MipStatus::infeasible;
  }
  glp_delete_prob(p);
  return a;
}

}  // namespace mixmate::testing

// The exact price map by GLPK: ranging, a step past the breakpoint, a warm re-solve.
#include "glpk_price_map.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace mixmate::bench {

namespace {

constexpr int kMostIntervals = 10000;  // a map that never reaches `to` is a fault

void solve_from_last_basis(glp_prob* lp) {
  glp_smcp params;
  glp_init_smcp(&params);
  params.msg_lev = GLP_MSG_OFF;
  if (glp_simplex(lp, &params) != 0 || glp_get_status(lp) != GLP_OPT)
    throw std::runtime_error("GLPK found no optimum on the price map");
}

// The end of the interval the current basis holds: where the basis stops being optimal. A
// column out of the basis (at its lower bound 0) stays out at any higher cost.
double interval_end(glp_prob* lp, int column) {
  if (glp_get_col_stat(lp, column) != GLP_BS) return std::numeric_limits<double>::infinity();
  if (!glp_bf_exists(lp) && glp_factorize(lp) != 0)
    throw std::runtime_error("GLPK cannot factorise the basis");
  double low = 0, high = 0, value = 0;
  int variable = 0;
  // ranging numbers the rows first, then the columns
  glp_analyze_coef(lp, glp_get_num_rows(lp) + column, &low, &variable, &value, &high, &variable,
                   &value);
  return high;
}

}  // namespace

std::vector<GlpkInterval> glpk_price_map(glp_prob* lp, int column, double from, double to) {
  std::vector<GlpkInterval> map;
  const int columns = glp_get_num_cols(lp);
  double cost = from;
  glp_set_obj_coef(lp, column, cost);
  glp_std_basis(lp);  // the first solve from scratch, as the library's map makes it
  solve_from_last_basis(lp);
  while (static_cast<int>(map.size()) < kMostIntervals) {
    GlpkInterval interval{cost, std::min(to, interval_end(lp, column)), {}};
    interval.shares.resize(static_cast<size_t>(columns) + 1);
    for (int j = 1; j <= columns; ++j)
      interval.shares[static_cast<size_t>(j)] = glp_get_col_prim(lp, j);
    map.push_back(std::move(interval));
    if (map.back().to >= to) return map;
    // Past the breakpoint by more than GLPK's dual tolerance, so the re-solve takes the next
    // basis; a step that GLPK still finds optimal for the old basis is made larger.
    const double end = map.back().to;
    for (double step = 1e-6 * std::max(1.0, std::fabs(end));; step *= 10) {
      cost = end + step;
      glp_set_obj_coef(lp, column, cost);
      solve_from_last_basis(lp);
      if (interval_end(lp, column) > end) break;
    }
  }
  throw std::runtime_error("GLPK's price map did not reach its end");
}

}  // namespace mixmate::bench

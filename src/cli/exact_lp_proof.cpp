// The optimum: the columns out of the basis stand at the bound their status names, the rows
// out of it (tight rows) at theirs; the basic columns then solve the tight rows' equations.
// The duals solve the transposed system on the basic columns' costs, so that complementary
// slackness holds by construction; what remains to prove is the sign of each dual and each
// reduced cost out of the basis. Infeasibility: with g = A'f, every x within the column bounds
// has g'x <= G (each g at the bound that makes it largest), while every x meeting the rows
// has f'Ax >= F (each f at the row bound its sign takes); F > G proves that none does both.
#include "cli/exact_lp_proof.hpp"

#include <algorithm>
#include <cmath>

#include "cli/exact_solve.hpp"

namespace mixmate::cli {

namespace {

using formulation::BasisStatus;
using formulation::LinearProgram;

// A multiplier of the wrong sign this small beside the largest is the rounding of a 0. Leaving
// it out proves with other multipliers, which is as good a proof: the sums are still exact.
constexpr double kNoise = 1e-9;

mpq_class exact(double value) { return mpq_class(value); }

std::string column_name(const LinearProgram& lp, int c) {
  return c < static_cast<int>(lp.column_name.size()) && !lp.column_name[c].empty()
             ? lp.column_name[c]
             : "column " + std::to_string(c + 1);
}

std::string row_name(const LinearProgram& lp, int r) {
  return r < static_cast<int>(lp.row_name.size()) && !lp.row_name[r].empty()
             ? lp.row_name[r]
             : "row " + std::to_string(r + 1);
}

// The value a variable out of the basis stands at, or false when its status names a bound it
// does not have.
bool nonbasic_value(BasisStatus s, double lower, double upper, mpq_class& value) {
  if (s == BasisStatus::at_lower && std::isfinite(lower)) return value = exact(lower), true;
  if (s == BasisStatus::at_upper && std::isfinite(upper)) return value = exact(upper), true;
  if (s == BasisStatus::free_at_zero && !std::isfinite(lower) && !std::isfinite(upper))
    return value = 0, true;
  return false;
}

struct BasisParts {
  std::vector<int> basic_columns, tight_rows;
  std::vector<mpq_class> tight_value;  // the bound each tight row stands at
};

std::string split_basis(const LinearProgram& lp, const formulation::LpBasis& basis,
                        BasisParts& parts, std::vector<mpq_class>& x) {
  if (static_cast<int>(basis.column_status.size()) != lp.columns ||
      static_cast<int>(basis.row_status.size()) != lp.rows)
    return "the basis does not name every share and row";
  for (int c = 0; c < lp.columns; ++c) {
    const BasisStatus s = basis.column_status[static_cast<size_t>(c)];
    if (s == BasisStatus::basic)
      parts.basic_columns.push_back(c);
    else if (!nonbasic_value(s, lp.column_lower[c], lp.column_upper[c], x[static_cast<size_t>(c)]))
      return "the basis holds the share of " + column_name(lp, c) + " at a bound it does not have";
  }
  for (int r = 0; r < lp.rows; ++r) {
    const BasisStatus s = basis.row_status[static_cast<size_t>(r)];
    if (s == BasisStatus::basic) continue;
    mpq_class value;
    if (!nonbasic_value(s, lp.row_lower[r], lp.row_upper[r], value))
      return "the basis holds row " + row_name(lp, r) + " at a limit it does not have";
    parts.tight_rows.push_back(r);
    parts.tight_value.push_back(value);
  }
  if (parts.basic_columns.size() != parts.tight_rows.size())
    return "the basis does not have one variable per row";
  return {};
}

// The basis's columns in the tight rows: the matrix both systems share.
ExactMatrix basis_matrix(const LinearProgram& lp, const BasisParts& parts) {
  const size_t k = parts.basic_columns.size();
  ExactMatrix m(k, std::vector<mpq_class>(k));
  for (size_t i = 0; i < k; ++i)
    for (size_t j = 0; j < k; ++j)
      if (const double a = lp.at(parts.tight_rows[i], parts.basic_columns[j]); a != 0)
        m[i][j] = exact(a);
  return m;
}

std::string solve_primal(const LinearProgram& lp, const BasisParts& parts, const ExactMatrix& m,
                         ExactOptimum& out) {
  std::vector<mpq_class> rhs = parts.tight_value;
  std::vector<bool> basic(static_cast<size_t>(lp.columns), false);
  for (int c : parts.basic_columns) basic[static_cast<size_t>(c)] = true;
  for (size_t i = 0; i < rhs.size(); ++i)
    for (int c = 0; c < lp.columns; ++c)
      if (const double a = lp.at(parts.tight_rows[i], c); a != 0 && !basic[static_cast<size_t>(c)])
        rhs[i] -= exact(a) * out.x[static_cast<size_t>(c)];
  const auto z = solve_exactly(m, rhs);
  if (!z) return "the basis is singular";
  for (size_t j = 0; j < parts.basic_columns.size(); ++j)
    out.x[static_cast<size_t>(parts.basic_columns[j])] = (*z)[j];
  for (int c = 0; c < lp.columns; ++c) {
    const mpq_class& v = out.x[static_cast<size_t>(c)];
    if (std::isfinite(lp.column_lower[c]) && v < exact(lp.column_lower[c]))
      return "the share of " + column_name(lp, c) + " is below its least";
    if (std::isfinite(lp.column_upper[c]) && v > exact(lp.column_upper[c]))
      return "the share of " + column_name(lp, c) + " is above its most";
  }
  out.activity.assign(static_cast<size_t>(lp.rows), 0);
  for (int r = 0; r < lp.rows; ++r) {
    mpq_class& sum = out.activity[static_cast<size_t>(r)];
    for (int c = 0; c < lp.columns; ++c)
      if (const double a = lp.at(r, c); a != 0) sum += exact(a) * out.x[static_cast<size_t>(c)];
    if ((std::isfinite(lp.row_lower[r]) && sum < exact(lp.row_lower[r])) ||
        (std::isfinite(lp.row_upper[r]) && sum > exact(lp.row_upper[r])))
      return "row " + row_name(lp, r) + " is not met";
  }
  return {};
}

std::string solve_dual(const LinearProgram& lp, const formulation::LpBasis& basis,
                       const BasisParts& parts, const ExactMatrix& m, ExactOptimum& out) {
  const size_t k = parts.basic_columns.size();
  ExactMatrix transposed(k, std::vector<mpq_class>(k));
  std::vector<mpq_class> costs(k);
  for (size_t i = 0; i < k; ++i) {
    costs[i] = exact(lp.cost[parts.basic_columns[i]]);
    for (size_t j = 0; j < k; ++j) transposed[i][j] = m[j][i];
  }
  const auto y = solve_exactly(transposed, costs);
  if (!y) return "the basis is singular";
  out.y.assign(static_cast<size_t>(lp.rows), 0);
  for (size_t i = 0; i < k; ++i) out.y[static_cast<size_t>(parts.tight_rows[i])] = (*y)[i];
  for (int c = 0; c < lp.columns; ++c) {
    const BasisStatus s = basis.column_status[static_cast<size_t>(c)];
    if (s == BasisStatus::basic || lp.column_lower[c] == lp.column_upper[c]) continue;
    mpq_class d = exact(lp.cost[c]);
    for (size_t i = 0; i < k; ++i)
      if (const double a = lp.at(parts.tight_rows[i], c); a != 0) d -= (*y)[i] * exact(a);
    if ((s != BasisStatus::at_upper && d < 0) || (s != BasisStatus::at_lower && d > 0))
      return "a ration with " + std::string(d < 0 ? "more " : "less ") + column_name(lp, c) +
             " costs less";
  }
  for (size_t i = 0; i < k; ++i) {
    const int r = parts.tight_rows[i];
    const BasisStatus s = basis.row_status[static_cast<size_t>(r)];
    if (lp.row_lower[r] == lp.row_upper[r]) continue;
    if ((s != BasisStatus::at_upper && (*y)[i] < 0) || (s != BasisStatus::at_lower && (*y)[i] > 0))
      return "a ration with row " + row_name(lp, r) + " off its limit costs less";
  }
  return {};
}

}  // namespace

ExactOptimum prove_optimum(const LinearProgram& lp, const formulation::LpBasis& basis) {
  ExactOptimum out;
  out.x.assign(static_cast<size_t>(lp.columns), 0);
  BasisParts parts;
  out.violation = split_basis(lp, basis, parts, out.x);
  if (!out.violation.empty()) return out;
  const ExactMatrix m = basis_matrix(lp, parts);
  out.violation = solve_primal(lp, parts, m, out);
  if (out.violation.empty()) out.violation = solve_dual(lp, basis, parts, m, out);
  for (int c = 0; c < lp.columns; ++c)
    out.objective += exact(lp.cost[c]) * out.x[static_cast<size_t>(c)];
  return out;
}

std::string prove_infeasible(const LinearProgram& lp, const std::vector<double>& farkas) {
  if (static_cast<int>(farkas.size()) != lp.rows) return "no Farkas multiplier for each row";
  double largest = 0;
  for (double f : farkas) {
    if (!std::isfinite(f)) return "a Farkas multiplier is not a number";
    largest = std::max(largest, std::fabs(f));
  }
  mpq_class rows_bound = 0;  // F
  std::vector<mpq_class> g(static_cast<size_t>(lp.columns), 0);
  for (int r = 0; r < lp.rows; ++r) {
    const double f = farkas[static_cast<size_t>(r)];
    if (f == 0) continue;
    const double bound = f > 0 ? lp.row_lower[r] : lp.row_upper[r];
    if (!std::isfinite(bound) && std::fabs(f) <= kNoise * largest)
      continue;  // rounding of a multiplier that is 0: the others are checked without it
    if (!std::isfinite(bound))
      return "the Farkas multiplier of row " + row_name(lp, r) + " has the wrong sign";
    const mpq_class q = exact(f);
    rows_bound += q * exact(bound);
    for (int c = 0; c < lp.columns; ++c)
      if (const double a = lp.at(r, c); a != 0) g[static_cast<size_t>(c)] += q * exact(a);
  }
  mpq_class columns_bound = 0;  // G
  for (int c = 0; c < lp.columns; ++c) {
    const mpq_class& gc = g[static_cast<size_t>(c)];
    if (gc == 0) continue;
    const double bound = gc > 0 ? lp.column_upper[c] : lp.column_lower[c];
    if (!std::isfinite(bound))
      return "the Farkas multipliers leave the share of " + column_name(lp, c) + " unbounded";
    columns_bound += gc * exact(bound);
  }
  if (rows_bound <= columns_bound)
    return "the Farkas multipliers do not prove that no ration meets the rows";
  return {};
}

}  // namespace mixmate::cli

// Exact proofs with GMP rationals. An optimum: the basis's equations solved exactly give
// shares and surpluses that must be 0 or more (the ration meets every row) and duals that
// leave no ingredient, surplus or slack out of the basis with a negative reduced cost (no
// ration costs less); the answer's figures must be those, rounded. An infeasible problem:
// with g = A'f, every share at 0 or more gives g'x <= 0 once each g is 0 or below, while the
// rows give f'Ax >= F; F > 0 proves that no ration meets them. Before that, the multiplier of
// "Tie" (every share 1, an equation) is lowered by the largest g above 0, which moves every
// g and F by the same amount, so that the rounding of the written multipliers cannot spoil
// a proof that holds.
#include "cli/exact_proof.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "cli/exact_solve.hpp"
#include "formulation/row_kinds.hpp"

namespace mixmate::cli {

namespace {

using formulation::FormulationProblem;
using formulation::Relation;
using Matrix = ExactMatrix;

mpq_class exact(double value) { return mpq_class(value); }

// The rows that take part: "Excl" and any other row of zeros with a value of 0 bind nothing.
std::vector<int> live_rows(const FormulationProblem& p) {
  std::vector<int> rows;
  for (int r = 1; r <= p.row_count; ++r) {
    bool empty = p.requirement[r] == 0;
    for (int j = 1; j <= p.ingredient_count && empty; ++j) empty = p.composition[r][j] == 0;
    if (!empty) rows.push_back(r);
  }
  return rows;
}

// +1 for a slack ("<=") or an artificial ("="), -1 for a surplus (">=").
int slack_sign(const FormulationProblem& p, int r) {
  return formulation::row_relation(p, r) == Relation::at_least ? -1 : 1;
}

bool close(double claimed, const mpq_class& exact_value, double relative) {
  const double value = exact_value.get_d();
  return std::fabs(claimed - value) <= relative * std::max(1.0, std::fabs(value));
}

std::string check_optimum(const FormulationProblem& p, const ClaimedAnswer& a) {
  const std::vector<int> rows = live_rows(p);
  std::vector<int> basic_rows;
  for (int r : a.basic_rows)
    if (std::find(rows.begin(), rows.end(), r) != rows.end()) basic_rows.push_back(r);
  for (int j : a.basic_ingredients)
    if (j < 1 || j > p.ingredient_count)
      return "the basis names no ingredient " + std::to_string(j);
  const size_t n = a.basic_ingredients.size() + basic_rows.size();
  if (n != rows.size()) return "the basis does not have one variable per row";
  // primal: row i of M holds row rows[i]; column k a basic ingredient, then a basic row's own
  Matrix m(n, std::vector<mpq_class>(n));
  std::vector<mpq_class> b(n);
  for (size_t i = 0; i < n; ++i) {
    const int r = rows[i];
    b[i] = exact(p.requirement[r]);
    for (size_t k = 0; k < a.basic_ingredients.size(); ++k)
      m[i][k] = exact(p.composition[r][a.basic_ingredients[k]]);
    for (size_t k = 0; k < basic_rows.size(); ++k)
      if (basic_rows[k] == r) m[i][a.basic_ingredients.size() + k] = slack_sign(p, r);
  }
  const std::optional<std::vector<mpq_class>> z = solve_exactly(m, b);
  if (!z) return "the basis is singular";
  std::vector<mpq_class> x(static_cast<size_t>(p.ingredient_count) + 1, 0);
  for (size_t k = 0; k < a.basic_ingredients.size(); ++k) {
    x[static_cast<size_t>(a.basic_ingredients[k])] = (*z)[k];
    if ((*z)[k] < 0)
      return "the share of " + p.ingredient_name[a.basic_ingredients[k]] + " is below 0";
  }
  for (size_t k = 0; k < basic_rows.size(); ++k) {
    const mpq_class& s = (*z)[a.basic_ingredients.size() + k];
    const int r = basic_rows[k];
    const bool equation = formulation::row_relation(p, r) == Relation::equal;
    if (s < 0 || (equation && s != 0)) return "row " + p.row_label[r] + " is not met";
  }
  // dual: y'M = the basic costs, y = 0 on a row whose own variable is basic
  Matrix mt(n, std::vector<mpq_class>(n));
  std::vector<mpq_class> c(n, 0);
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < n; ++k) mt[k][i] = m[i][k];
  for (size_t k = 0; k < a.basic_ingredients.size(); ++k)
    c[k] = exact(p.dm_cost[a.basic_ingredients[k]]);
  const std::optional<std::vector<mpq_class>> y = solve_exactly(mt, c);
  if (!y) return "the basis is singular";
  for (int j = 1; j <= p.ingredient_count; ++j) {
    mpq_class d = exact(p.dm_cost[j]);
    for (size_t i = 0; i < n; ++i) d -= (*y)[i] * exact(p.composition[rows[i]][j]);
    if (d < 0) return "a ration with more " + p.ingredient_name[j] + " costs less";
  }
  for (size_t i = 0; i < n; ++i) {
    const int r = rows[i];
    if (formulation::row_relation(p, r) == Relation::equal) continue;
    if (slack_sign(p, r) * (*y)[i] > 0)
      return "a ration with row " + p.row_label[r] + " away from its value costs less";
  }
  // the answer's figures are those of the basis
  mpq_class cost = 0;
  for (int j = 1; j <= p.ingredient_count; ++j)
    cost += exact(p.dm_cost[j]) * x[static_cast<size_t>(j)];
  if (!close(a.cost_per_kg_dm, cost, 1e-6)) return "the cost is not that of the ration";
  for (int j = 1; j <= p.ingredient_count; ++j) {
    const size_t k = static_cast<size_t>(j - 1);
    const mpq_class& share = x[static_cast<size_t>(j)];
    if (k >= a.shares.size() || !close(a.shares[k], share, 1e-6))
      return "the share of " + p.ingredient_name[j] + " is not that of the basis";
    if (k >= a.shares_g_per_kg_dm.size() || !close(a.shares_g_per_kg_dm[k], share * 1000, 1e-6))
      return "the share of " + p.ingredient_name[j] + " in g/kg DM is not that of the basis";
  }
  for (size_t i = 0; i < n; ++i) {
    const int r = rows[i];
    if (r > formulation::last_requirement_row(p)) continue;
    const size_t k = static_cast<size_t>(r - 1);
    const mpq_class shadow = abs((*y)[i]);
    if (k >= a.shadow_costs.size() || !close(a.shadow_costs[k], shadow, 1e-5))
      return "the shadow cost of " + p.row_label[r] + " is not that of the basis";
  }
  return {};
}

std::string check_infeasible(const FormulationProblem& p, const ClaimedAnswer& a) {
  if (static_cast<int>(a.farkas.size()) != p.row_count) return "no Farkas multiplier for each row";
  std::vector<mpq_class> f;
  for (int r = 1; r <= p.row_count; ++r) {
    const double value = a.farkas[static_cast<size_t>(r - 1)];
    if (!std::isfinite(value)) return "a Farkas multiplier is not a number";
    const Relation relation = formulation::row_relation(p, r);
    if ((relation == Relation::at_most && value > 0) ||
        (relation == Relation::at_least && value < 0))
      return "the Farkas multiplier of " + p.row_label[r] + " has the wrong sign";
    f.push_back(exact(value));
  }
  const size_t tie = static_cast<size_t>(p.row_count - 2);
  std::vector<mpq_class> g(static_cast<size_t>(p.ingredient_count) + 1, 0);
  mpq_class largest = 0;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    for (int r = 1; r <= p.row_count; ++r)
      g[static_cast<size_t>(j)] += f[static_cast<size_t>(r - 1)] * exact(p.composition[r][j]);
    largest = std::max(largest, g[static_cast<size_t>(j)]);
  }
  f[tie] -= largest;  // every g is now 0 or below
  mpq_class bound = 0;
  for (int r = 1; r <= p.row_count; ++r)
    bound += f[static_cast<size_t>(r - 1)] * exact(p.requirement[r]);
  if (bound <= 0) return "the Farkas multipliers do not prove that no ration meets the rows";
  return {};
}

template <typename T>
std::vector<T> list_of(const nlohmann::json& json, const char* key) {
  if (!json.contains(key) || !json[key].is_array()) return {};
  std::vector<T> values;
  for (const auto& item : json[key]) {
    if constexpr (std::is_integral_v<T>)
      values.push_back(item.is_number_integer() ? item.get<T>() : T{});
    else
      values.push_back(item.is_number() ? item.get<T>() : T{});
  }
  return values;
}

double number_or_zero(const nlohmann::json& json, const char* key) {
  return json.contains(key) && json[key].is_number() ? json[key].get<double>() : 0.0;
}

}  // namespace

ClaimedAnswer answer_from_json(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("outcome") || !json["outcome"].is_string())
    throw std::invalid_argument("not an answer");
  ClaimedAnswer a;
  a.outcome = json["outcome"].get<std::string>();
  a.cost_per_kg_dm = number_or_zero(json, "cost_per_kg_dm");
  if (json.contains("ingredients") && json["ingredients"].is_array())
    for (const auto& f : json["ingredients"])
      a.shares_g_per_kg_dm.push_back(f.is_object() ? number_or_zero(f, "share_g_per_kg_dm") : 0);
  if (json.contains("rows") && json["rows"].is_array())
    for (const auto& r : json["rows"])
      a.shadow_costs.push_back(r.is_object() ? number_or_zero(r, "shadow_cost") : 0);
  if (json.contains("certificate") && json["certificate"].is_object()) {
    const nlohmann::json& c = json["certificate"];
    a.basic_ingredients = list_of<int>(c, "basic_ingredients");
    a.basic_rows = list_of<int>(c, "basic_rows");
    a.shares = list_of<double>(c, "shares");
    a.farkas = list_of<double>(c, "farkas");
  }
  return a;
}

std::string first_violation(const FormulationProblem& problem, const ClaimedAnswer& answer) {
  if (answer.outcome == "optimal") return check_optimum(problem, answer);
  if (answer.outcome == "infeasible") return check_infeasible(problem, answer);
  return "the outcome \"" + answer.outcome + "\" is not one that can be proved";
}

}  // namespace mixmate::cli

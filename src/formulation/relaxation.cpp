// The smallest relaxation as an elastic problem: each requirement row gets an elastic
// column that meets what the mixture lacks, at a cost of 1 over the requirement's size, and
// the least cost of the elastic columns is the least sum of relative changes. The problem
// has more columns than a problem holds (every ingredient and every row's elastic column),
// so it is solved by column generation: a problem of at most as many columns as the tableau
// takes, priced against the duals of its final tableau, the column of most negative reduced
// cost brought in and one out of the basis let go, until no column has a negative one.
#include <algorithm>
#include <cmath>

#include "formulation/infeasibility.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/row_subset.hpp"
#include "formulation/simplex.hpp"

namespace mixmate::formulation {

namespace {

// Violations this close to 0, relative to the requirement, are the round-off of the shares,
// not a change; a relaxed value is moved this much further so that round-off of the same
// size cannot leave the relaxed problem just out of reach.
constexpr double kRelaxationTolerance = 1e-6;
constexpr double kPricingTolerance = 1e-9;  // reduced costs above this are taken as 0 or more
constexpr int kGenerationLimit = 200;       // rounds of pricing; beyond it no answer is given

double size_of(float requirement) { return requirement != 0 ? std::fabs(requirement) : 1.0; }

// A column of the elastic problem: ingredient j, or the elastic column of row r of the
// problem over all the requirement rows (whose rows are all "<=" and ">=" rows but the last,
// "Tie").
struct Column {
  bool elastic = false;
  int index = 0;
  bool operator==(const Column&) const = default;
};

float entry(const FormulationProblem& q, const Column& c, int r) {
  if (!c.elastic) return q.composition[r][c.index];
  if (c.index != r) return 0;
  return row_relation(q, r) == Relation::at_least ? 1.f : -1.f;
}

float cost_of(const FormulationProblem& q, const Column& c) {
  return c.elastic ? static_cast<float>(1 / size_of(q.requirement[c.index])) : 0.f;
}

FormulationProblem restricted_problem(const FormulationProblem& q,
                                      const std::vector<Column>& columns) {
  FormulationProblem e = q;
  e.ingredient_count = static_cast<int>(columns.size());
  for (int k = 1; k <= e.ingredient_count; ++k) {
    const Column& c = columns[static_cast<size_t>(k - 1)];
    e.dm_cost[k] = cost_of(q, c);
    for (int r = 1; r <= q.row_count; ++r) e.composition[r][k] = entry(q, c, r);
  }
  return e;
}

// The most columns the restricted problem takes: 30, and the tableau's 58 columns.
int column_room(const FormulationProblem& q) {
  return std::min(kMaxIngredients, kTableauColumns - q.ge_row_count - q.row_count - 2);
}

// Row duals of an optimal tableau: the cost-row entry of a ">=" row's surplus column, minus
// that of a "<=" row's slack column; "Tie" from a basic ingredient, whose reduced cost is 0.
std::vector<double> duals(const FormulationProblem& e, const Tableau& t) {
  std::vector<double> y(static_cast<size_t>(e.row_count) + 1, 0.0);
  for (int r = 1; r <= e.le_row_count; ++r)
    y[static_cast<size_t>(r)] = -t.at(t.cost_row(), t.identity_column(r));
  for (int k = 1; k <= e.ge_row_count; ++k)
    y[static_cast<size_t>(e.le_row_count + k)] =
        t.at(t.cost_row(), t.first_surplus_column() + k - 1);
  for (int i = 1; i <= t.m; ++i) {
    if (!t.is_ingredient_column(t.basis[i]) || e.composition[e.row_count][t.basis[i] - 1] == 0)
      continue;
    double rest = e.dm_cost[t.basis[i] - 1];
    for (int r = 1; r < e.row_count; ++r)
      rest -= y[static_cast<size_t>(r)] * e.composition[r][t.basis[i] - 1];
    y[static_cast<size_t>(e.row_count)] = rest;
    break;
  }
  return y;
}

double reduced_cost(const FormulationProblem& q, const Column& c, const std::vector<double>& y) {
  double d = cost_of(q, c);
  for (int r = 1; r <= q.row_count; ++r) d -= y[static_cast<size_t>(r)] * entry(q, c, r);
  return d;
}

std::vector<Column> all_columns(const FormulationProblem& q) {
  std::vector<Column> all;
  for (int r = 1; r < q.row_count; ++r) all.push_back({true, r});
  for (int j = 1; j <= q.ingredient_count; ++j) all.push_back({false, j});
  return all;
}

// The column outside `columns` of most negative reduced cost; none when there is none.
std::optional<Column> entering_column(const FormulationProblem& q,
                                      const std::vector<Column>& columns,
                                      const std::vector<double>& y) {
  std::optional<Column> best;
  double lowest = -kPricingTolerance;
  for (const Column& c : all_columns(q)) {
    if (std::find(columns.begin(), columns.end(), c) != columns.end()) continue;
    const double d = reduced_cost(q, c, y);
    if (d < lowest) {
      lowest = d;
      best = c;
    }
  }
  return best;
}

// Lets go of the column out of the basis with the largest reduced cost; false when every
// column is in the basis.
bool let_go_of_one(const FormulationProblem& q, const Tableau& t, std::vector<Column>& columns,
                   const std::vector<double>& y) {
  size_t worst = columns.size();
  double highest = -1;
  for (size_t k = 0; k < columns.size(); ++k) {
    const int c = static_cast<int>(k) + 2;
    const bool basic =
        std::find(t.basis.begin() + 1, t.basis.begin() + t.m + 1, c) != t.basis.begin() + t.m + 1;
    const double d = reduced_cost(q, columns[k], y);
    if (!basic && d > highest) {
      highest = d;
      worst = k;
    }
  }
  if (worst == columns.size()) return false;
  columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(worst));
  return true;
}

// Every elastic column, so that the first restricted problem can always be met, and as many
// ingredients as there is room for.
std::vector<Column> first_columns(const FormulationProblem& q) {
  std::vector<Column> columns;
  for (const Column& c : all_columns(q))
    if (static_cast<int>(columns.size()) < column_room(q)) columns.push_back(c);
  return columns;
}

std::vector<double> shares(const std::vector<Column>& columns, const Tableau& t, int n) {
  std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 1; i <= t.m; ++i) {
    if (!t.is_ingredient_column(t.basis[i])) continue;
    const Column& c = columns[static_cast<size_t>(t.basis[i] - 2)];
    if (!c.elastic) x[static_cast<size_t>(c.index)] = t.at(i, t.rhs_column);
  }
  return x;
}

// The shares of the least elastic cost; none when the cycling guard or the pricing rounds stop.
std::optional<std::vector<double>> elastic_shares(const FormulationProblem& p) {
  std::vector<int> rows;
  for (int r = 1; r <= last_requirement_row(p); ++r) rows.push_back(r);
  const FormulationProblem q = problem_with_rows(p, rows);
  std::vector<Column> columns = first_columns(q);
  for (int round = 0; round < kGenerationLimit; ++round) {
    const FormulationProblem e = restricted_problem(q, columns);
    Tableau t;
    if (solve(e, t) != SolveOutcome::optimal) return std::nullopt;
    const std::vector<double> y = duals(e, t);
    const std::optional<Column> entering = entering_column(q, columns, y);
    if (!entering) return shares(columns, t, p.ingredient_count);
    const bool full = static_cast<int>(columns.size()) == column_room(q);
    if (full && !let_go_of_one(q, t, columns, y)) return std::nullopt;
    columns.push_back(*entering);
  }
  return std::nullopt;
}

double content(const FormulationProblem& p, int r, const std::vector<double>& x) {
  double sum = 0;
  for (int j = 1; j <= p.ingredient_count; ++j)
    sum += p.composition[r][j] * x[static_cast<size_t>(j)];
  return sum;
}

}  // namespace

std::optional<std::vector<Relaxation>> smallest_relaxation(const FormulationProblem& p) {
  const std::optional<std::vector<double>> x = elastic_shares(p);
  if (!x) return std::nullopt;
  std::vector<Relaxation> list;
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    const bool at_least = row_relation(p, r) == Relation::at_least;
    const double value = content(p, r, *x);
    const double b = p.requirement[r];
    const double margin = kRelaxationTolerance * size_of(p.requirement[r]);
    if ((at_least ? b - value : value - b) <= margin) continue;
    list.push_back(
        {r, p.row_label[r], row_relation(p, r), b, at_least ? value - margin : value + margin});
  }
  return list;
}

}  // namespace mixmate::formulation

// The smallest relaxation as the first phase of the simplex on an elastic problem. Every
// requirement row becomes a ">=" row whose artificial is its violation over the size of the
// requirement; the first phase minimises the sum of the artificials, so its end is the
// elastic optimum. With the shares adding up to 1 a row a.x >= b (a.x <= b) reads
// sum (a_j - b) x_j >= 0 (sum (b - a_j) x_j >= 0), which keeps every right-hand side at 0 or
// above; a ">=" row with b above 0 is only divided by b. "Tie" is multiplied by a weight
// larger than any violation can be, so that giving up part of the whole never pays.
#include <algorithm>
#include <cmath>

#include "formulation/infeasibility.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/simplex.hpp"

namespace mixmate::formulation {

namespace {

// The elastic rows are held in single precision, so the violations carry rounding of about
// this size relative to the requirement: smaller ones are no change, and a relaxed value is
// moved this much further so that the relaxed problem can be met despite the rounding.
constexpr double kRelaxationTolerance = 1e-6;

double scale_of(float requirement) { return requirement != 0 ? std::fabs(requirement) : 1.0; }

// Row r of p as elastic row `to` of e; returns its largest coefficient in magnitude.
double place_elastic_row(const FormulationProblem& p, int r, FormulationProblem& e, int to) {
  const double b = p.requirement[r];
  const bool at_least = row_relation(p, r) == Relation::at_least;
  const bool divided = at_least && b > 0;
  const double weight = 1 / scale_of(p.requirement[r]);
  const double sign = at_least ? 1 : -1;
  double largest = 0;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    const double a = p.composition[r][j];
    const double c = divided ? a * weight : sign * (a - b) * weight;
    e.composition[to][j] = static_cast<float>(c);
    largest = std::max(largest, std::fabs(c));
  }
  e.requirement[to] = divided ? 1 : 0;
  return largest;
}

FormulationProblem elastic_problem(const FormulationProblem& p) {
  FormulationProblem e;
  e.ingredient_count = p.ingredient_count;
  const int rows = last_requirement_row(p);
  double tie_weight = 1;
  for (int r = 1; r <= rows; ++r) tie_weight += place_elastic_row(p, r, e, r);
  for (int j = 1; j <= p.ingredient_count; ++j)
    e.composition[rows + 1][j] = static_cast<float>(tie_weight);
  e.requirement[rows + 1] = static_cast<float>(tie_weight);
  e.ge_row_count = rows;
  e.eq_row_count = 1;
  e.row_count = rows + 1;
  return e;
}

// The shares at the end of the first phase, scaled to add up to exactly 1.
std::vector<double> shares(const Tableau& t) {
  std::vector<double> x(static_cast<size_t>(t.n) + 1, 0.0);
  double total = 0;
  for (int i = 1; i <= t.m; ++i) {
    if (!t.is_ingredient_column(t.basis[i])) continue;
    x[static_cast<size_t>(t.basis[i] - 1)] = t.at(i, t.rhs_column);
    total += t.at(i, t.rhs_column);
  }
  for (double& share : x) share /= total;
  return x;
}

double content(const FormulationProblem& p, int r, const std::vector<double>& x) {
  double sum = 0;
  for (int j = 1; j <= p.ingredient_count; ++j)
    sum += p.composition[r][j] * x[static_cast<size_t>(j)];
  return sum;
}

}  // namespace

std::optional<std::vector<Relaxation>> smallest_relaxation(const FormulationProblem& p) {
  const FormulationProblem e = elastic_problem(p);
  Tableau t;
  const SolveOutcome outcome = solve(e, t);
  if (outcome != SolveOutcome::infeasible && outcome != SolveOutcome::optimal) return std::nullopt;
  const std::vector<double> x = shares(t);
  std::vector<Relaxation> list;
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    const double value = content(p, r, x);
    const double b = p.requirement[r];
    const double violation = row_relation(p, r) == Relation::at_least ? b - value : value - b;
    const double margin = kRelaxationTolerance * scale_of(p.requirement[r]);
    if (violation <= margin) continue;
    const double relaxed =
        row_relation(p, r) == Relation::at_least ? value - margin : value + margin;
    list.push_back({r, p.row_label[r], row_relation(p, r), b, relaxed});
  }
  return list;
}

}  // namespace mixmate::formulation

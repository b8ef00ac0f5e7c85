// The smallest relaxation as an elastic program on the scaled engine: each requirement row
// gets an elastic column that meets what the mixture lacks, at a cost of 1 over the
// requirement's size, and the least cost of the elastic columns is the least sum of relative
// changes. Each relaxed value is rounded toward feasibility to the figures the explanation
// shows (a lowered requirement down, a raised limit up) and the problem with the values as
// shown is solved again: only a relaxation that then gives a ration is given.
#include <cmath>

#include "formulation/infeasibility.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/row_kinds.hpp"

namespace mixmate::formulation {

namespace {

// Violations this close to 0, relative to the requirement, are round-off, not a change.
constexpr double kRelaxationTolerance = 1e-6;
constexpr int kRoundingSteps = 5;  // steps of the last shown figure tried beyond the rounding

double size_of(float requirement) { return requirement != 0 ? std::fabs(requirement) : 1.0; }

// The contents of the rows at the least sum of relative changes; none when the engine cannot
// settle it.
std::optional<std::vector<double>> elastic_contents(const FormulationProblem& p) {
  const LinearProgram lp = program_of(p);
  LinearProgram elastic = lp;
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    const int e = elastic.add_column(1 / size_of(p.requirement[r]));
    elastic.at(r - 1, e) = row_relation(p, r) == Relation::at_least ? 1 : -1;
  }
  for (int c = 0; c < lp.columns; ++c) elastic.cost[c] = 0;
  const LpSolution s = solve_linear_program(elastic);
  if (s.status != LpStatus::optimal) return std::nullopt;
  std::vector<double> contents(static_cast<size_t>(p.row_count) + 1, 0.0);
  for (int r = 1; r <= p.row_count; ++r)
    for (int j = 1; j <= p.ingredient_count; ++j)
      contents[static_cast<size_t>(r)] += lp.at(r - 1, j - 1) * s.x[static_cast<size_t>(j - 1)];
  return contents;
}

// The value rounded to the figures shown, toward feasibility, `steps` further steps out.
double shown_toward_feasibility(const FormulationProblem& p, int r, double value, int steps) {
  const double unit = std::pow(10.0, -shown_decimals(p, r));
  const bool lowered = row_relation(p, r) == Relation::at_least;
  const double k =
      lowered ? std::floor(value / unit + 1e-9) - steps : std::ceil(value / unit - 1e-9) + steps;
  return k * unit;
}

bool holds_with(const FormulationProblem& p, const std::vector<Relaxation>& list) {
  FormulationProblem relaxed = p;
  for (const Relaxation& x : list) relaxed.requirement[x.row] = static_cast<float>(x.relaxed);
  return solve_linear_program(program_of(relaxed)).status == LpStatus::optimal;
}

}  // namespace

std::optional<std::vector<Relaxation>> smallest_relaxation(const FormulationProblem& p) {
  const std::optional<std::vector<double>> contents = elastic_contents(p);
  if (!contents) return std::nullopt;
  std::vector<Relaxation> list;
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    const bool at_least = row_relation(p, r) == Relation::at_least;
    const double value = (*contents)[static_cast<size_t>(r)];
    const double b = p.requirement[r];
    if ((at_least ? b - value : value - b) <= kRelaxationTolerance * size_of(p.requirement[r]))
      continue;
    list.push_back({r, p.row_label[r], row_relation(p, r), b, value});
  }
  const std::vector<Relaxation> exact = list;
  for (int steps = 0; steps <= kRoundingSteps; ++steps) {
    for (size_t k = 0; k < list.size(); ++k)
      list[k].relaxed = shown_toward_feasibility(p, list[k].row, exact[k].relaxed, steps);
    if (holds_with(p, list)) return list;
  }
  return std::nullopt;
}

}  // namespace mixmate::formulation

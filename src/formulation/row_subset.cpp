// Problems over some of the rows: built row by row in the layout the simplex reads ("<="
// rows, ">=" rows, then "Tie"), and solved with costs that ask the question at hand.
#include "formulation/row_subset.hpp"

#include <algorithm>

#include "formulation/linear_program.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/simplex.hpp"

namespace mixmate::formulation {

namespace {

struct SourceRow {
  int row = 0;
  double sign = 1;  // -1: the row is multiplied by -1 and its relation turned
};

Relation placed_relation(const FormulationProblem& p, const SourceRow& s) {
  const Relation relation = row_relation(p, s.row);
  if (s.sign > 0) return relation;
  return relation == Relation::at_least ? Relation::at_most : Relation::at_least;
}

void copy_row(const FormulationProblem& p, const SourceRow& s, FormulationProblem& q, int to) {
  for (int j = 1; j <= p.ingredient_count; ++j)
    q.composition[to][j] = static_cast<float>(s.sign * p.composition[s.row][j]);
  q.requirement[to] = static_cast<float>(s.sign * p.requirement[s.row]);
  q.row_label[to] = p.row_label[s.row];
}

// Places the rows of one relation after row `last`.
void place(const FormulationProblem& p, const std::vector<SourceRow>& rows, Relation relation,
           FormulationProblem& q, int& last) {
  for (const SourceRow& s : rows)
    if (placed_relation(p, s) == relation) copy_row(p, s, q, ++last);
}

// The problem's program with the requirement rows not in `rows` let go ("Tie" and "Excl"
// stay), in the problem's own values: nothing is turned or rounded to single precision.
LinearProgram program_with_rows(const FormulationProblem& p, const std::vector<int>& rows) {
  LinearProgram lp = program_of(p);
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    if (std::find(rows.begin(), rows.end(), r) != rows.end()) continue;
    lp.row_lower[static_cast<size_t>(r - 1)] = -kNoBound;
    lp.row_upper[static_cast<size_t>(r - 1)] = kNoBound;
  }
  return lp;
}

}  // namespace

FormulationProblem problem_with_rows(const FormulationProblem& p, const std::vector<int>& rows) {
  FormulationProblem q;
  q.ingredient_count = p.ingredient_count;
  q.ingredient_name = p.ingredient_name;
  q.dm_cost = p.dm_cost;
  q.dry_matter = p.dry_matter;
  std::vector<SourceRow> sources;
  for (int r : rows) sources.push_back({r, p.requirement[r] < 0 ? -1.0 : 1.0});
  int last = 0;
  place(p, sources, Relation::at_most, q, last);
  q.le_row_count = last;
  place(p, sources, Relation::at_least, q, last);
  q.ge_row_count = last - q.le_row_count;
  copy_row(p, {p.row_count - 1, 1}, q, ++last);  // "Tie"
  q.eq_row_count = 1;
  q.row_count = last;
  return q;
}

std::optional<bool> rows_proven_to_hold(const FormulationProblem& p, const std::vector<int>& rows) {
  LinearProgram lp = program_with_rows(p, rows);
  std::fill(lp.cost.begin(), lp.cost.end(), 0.0);
  const LpStatus status = solve_linear_program(lp).status;
  if (status == LpStatus::optimal) return true;
  if (status == LpStatus::infeasible) return false;
  return std::nullopt;
}

bool rows_can_hold(const FormulationProblem& p, const std::vector<int>& rows) {
  LinearProgram lp = program_with_rows(p, rows);
  std::fill(lp.cost.begin(), lp.cost.end(), 0.0);
  return solve_linear_program(lp).status != LpStatus::infeasible;
}

std::optional<double> best_content(const FormulationProblem& p, const std::vector<int>& others,
                                   int row) {
  LinearProgram lp = program_with_rows(p, others);
  const bool highest = row_relation(p, row) == Relation::at_least;
  for (int j = 1; j <= p.ingredient_count; ++j)
    lp.cost[static_cast<size_t>(j - 1)] = highest ? -p.composition[row][j] : p.composition[row][j];
  const LpSolution s = solve_linear_program(lp);
  if (s.status != LpStatus::optimal) return std::nullopt;
  return highest ? -s.objective : s.objective;
}

}  // namespace mixmate::formulation

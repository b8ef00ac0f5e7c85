// The conflicting set by a deletion filter over the requirement rows, and the best content
// of each of its rows while the others hold.
#include "formulation/infeasibility.hpp"

#include <algorithm>

#include "formulation/row_kinds.hpp"
#include "formulation/row_subset.hpp"

namespace mixmate::formulation {

namespace {

std::vector<int> requirement_rows(const FormulationProblem& p) {
  std::vector<int> rows;
  for (int r = 1; r <= last_requirement_row(p); ++r) rows.push_back(r);
  return rows;
}

std::vector<int> without(std::vector<int> rows, int row) {
  rows.erase(std::find(rows.begin(), rows.end(), row));
  return rows;
}

ConflictRow conflict_row(const FormulationProblem& p, const std::vector<int>& set, int r) {
  return {r,
          p.row_label[r],
          row_relation(p, r),
          is_restriction_row(p, r),
          p.requirement[r],
          best_content(p, without(set, r), r)};
}

// The set cannot hold, and without any one of its rows it can: proved, not assumed.
bool proven_minimal(const FormulationProblem& p, const std::vector<int>& set) {
  if (rows_proven_to_hold(p, set) != false) return false;
  for (int r : set)
    if (rows_proven_to_hold(p, without(set, r)) != true) return false;
  return true;
}

}  // namespace

std::vector<int> conflicting_rows(const FormulationProblem& p) {
  std::vector<int> set = requirement_rows(p);
  if (rows_can_hold(p, set)) return {};
  for (int r : requirement_rows(p)) {
    std::vector<int> trial = without(set, r);
    if (!rows_can_hold(p, trial)) set = std::move(trial);
  }
  return set;
}

Infeasibility explain_infeasibility(const FormulationProblem& p) {
  Infeasibility why;
  const std::vector<int> set = conflicting_rows(p);
  if (set.empty() || !proven_minimal(p, set)) return why;
  why.explained = true;
  for (int r : set) why.conflict.push_back(conflict_row(p, set, r));
  if (std::optional<std::vector<Relaxation>> relaxation = smallest_relaxation(p)) {
    why.relaxed = true;
    why.relaxation = std::move(*relaxation);
  }
  return why;
}

}  // namespace mixmate::formulation

// Why no mixture meets the rows of a problem: a smallest set of rows that cannot hold
// together, the best each of them can reach while the others hold, and the smallest change
// of the requirements that lets the problem be formulated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

// One row of the conflicting set. `reachable` is the highest content of a ">=" row (the
// lowest of a "<=" row) that a mixture meeting the other rows of the set can have; it falls
// short of the requirement.
struct ConflictRow {
  int row = 0;  // problem row
  std::string label;
  Relation relation = Relation::at_least;
  bool restriction = false;  // a minimum or maximum share of one ingredient
  double requirement = 0;    // in the row's unit
  std::optional<double> reachable;
};

// A row the smallest relaxation moves: from `requirement` to `relaxed`, in the row's unit.
struct Relaxation {
  int row = 0;
  std::string label;
  Relation relation = Relation::at_least;
  double requirement = 0;
  double relaxed = 0;
};

struct Infeasibility {
  // False when the rows can all hold after all (a problem the simplex could not settle):
  // then there is nothing to explain and both lists are empty.
  bool explained = false;
  // The conflicting set, in problem row order. "Tie" (the shares make up the whole ration)
  // belongs to every set and is not listed.
  std::vector<ConflictRow> conflict;
  // The smallest relaxation, in problem row order; empty with `relaxed` false when it could
  // not be found.
  bool relaxed = false;
  std::vector<Relaxation> relaxation;
};

// The explanation of a problem that no mixture satisfies.
Infeasibility explain_infeasibility(const FormulationProblem& p);

// The requirement rows of a smallest set that cannot hold together with "Tie", found by a
// deletion filter: each row in turn is dropped and stays dropped while the rest still cannot
// hold. Empty when all the rows can hold.
std::vector<int> conflicting_rows(const FormulationProblem& p);

// The smallest relaxation by the sum of relative changes (a change over the requirement's
// size; over 1 for a requirement of 0), with the shares still adding up to the whole. None
// when the cycling guard stops the solve.
std::optional<std::vector<Relaxation>> smallest_relaxation(const FormulationProblem& p);

}  // namespace mixmate::formulation

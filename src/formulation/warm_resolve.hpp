// One linear program solved again and again with some of its costs or bounds changed, each
// solve started from the same basis (an optimum's): the scaled matrix and the basis inverse
// are set up once and copied for each solve. Every answer is checked on the changed program
// as solve_linear_program checks its own; one that does not check, or a start that fails, is
// solved again from scratch by solve_linear_program, so the answer is never worse than its.
// A change that only raises or lowers the costs of columns out of the start's basis, which
// its duals still price out, is answered by the start's own checked optimum with those
// columns' reduced costs: no pivot would be made, and only what changed is checked again.
// A change of the costs of basic columns is answered by the start's basis priced anew, when
// its certificate checks.
#pragma once

#include <optional>

#include "formulation/bounded_simplex.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

class WarmResolver {
 public:
  // `start`: the basis each solve starts from. Empty, or not a basis of lp: the final basis
  // of a first solve of lp as it is.
  explicit WarmResolver(const LinearProgram& lp, const LpBasis& start = {});
  WarmResolver(const WarmResolver&) = delete;
  WarmResolver& operator=(const WarmResolver&) = delete;

  // The program as given.
  const LinearProgram& program() const { return original_; }

  // The program as given, solved from the start basis.
  const LpSolution& start_solution() const { return start_solution_; }

  // Solves the program with the costs and bounds that `edit(LinearProgram&)` sets on a copy
  // of it (sizes and coefficients left as they are); the copy is restored afterwards.
  template <typename Edit>
  LpSolution solve(Edit&& edit) {
    edit(changed_);
    LpSolution s = solve_changed();
    restore();
    return s;
  }

  // The values the engine ends with on the program with the costs and bounds that `edit`
  // sets, read without any check: only a point, which proves nothing until the caller has
  // checked it on the program itself. None when the engine cannot take the change or does
  // not end at an optimum.
  template <typename Edit>
  std::optional<std::vector<double>> unchecked_point(Edit&& edit) {
    edit(changed_);
    std::optional<std::vector<double>> x = point_of_changed();
    restore();
    return x;
  }

  // The point one pivot from the start's optimum along variable j, out of its basis (see
  // BoundedSimplex::edge_point), unchecked; none when there is none, or when the start basis
  // was not optimal as it was given.
  std::optional<std::vector<double>> edge_point(int j) const;

  // How far the cost of column c, basic at the start's optimum, may fall and rise with that
  // basis still optimal (see BoundedSimplex::basic_cost_reach); none when c is not basic
  // there, or when the start basis was not optimal as it was given.
  std::optional<BoundedSimplex::CostReach> basic_cost_reach(int c) const;

 private:
  // What an edit changed, and whether the engine can take it as it is.
  struct Changes {
    bool costs = false, bounds = false, plain = true;
  };
  Changes changes() const;
  LpSolution solve_changed();
  // The kept engine, set to the start's state with the changed costs or bounds loaded.
  BoundedSimplex& engine_at_start(const Changes& changes);
  LpSolution solve_from_start(const Changes& changes);
  std::optional<std::vector<double>> point_of_changed();
  // The start's checked optimum when only costs of columns out of its basis changed and its
  // duals still price each of them out: the start's certificate with those columns' reduced
  // costs proves it, and the simplex would make no pivot. None otherwise.
  std::optional<LpSolution> start_still_optimal();
  // The start's basis priced at changed costs of which some are of basic columns: the same
  // values, the duals moved by what those costs move them, every reduced cost afresh; kept
  // when the certificate check proves it on the changed program, as the engine's answer
  // after no pivot would be. None otherwise.
  std::optional<LpSolution> start_repriced();
  void restore();

  LinearProgram original_;
  LinearProgram changed_;                // the program the engines read
  std::optional<BoundedSimplex> start_;  // set up at the start basis, over changed_
  std::optional<BoundedSimplex> work_;   // a copy of it for each solve, its storage kept
  std::vector<bool> empty_row_;          // rows without entries
  LpSolution start_solution_;
  int iteration_limit_ = 0;
  bool start_is_optimum_ = false;  // the set-up engine's basis is the start's optimal one
};

}  // namespace mixmate::formulation

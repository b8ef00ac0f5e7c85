// The working message, the outcome boxes (no feasible solution, unbounded, the cycling
// guard) and the way from a solve to the result screens.
#include "blend/solve_screens.hpp"

#include <string>

#include "blend/answers.hpp"
#include "blend/blend_session.hpp"
#include "blend/infeasible_explanation.hpp"
#include "blend/result_sequence.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/simplex.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::blend {

namespace {

// A blinking box on a cleared screen after four beeps.
void alert_box(Console& con, int row, int column, std::string_view text) {
  con.clear();
  con.beep(4);
  const int width = static_cast<int>(text.size()) + 4;
  const std::string line = " " + std::string(text) + " ";
  draw_box(con, row, column, width, BoxStyle::double_line, Pair::alert_title, {line});
  con.colours(Pair::normal);
}

}  // namespace

void show_working_message(Console& con) {
  con.clear();
  con.cursor(false);
  draw_box(con, 11, 16, 47, BoxStyle::double_line, Pair::label, {" CALCULATING LEAST COST RATION - PLEASE WAIT "});
  con.colours(Pair::normal);
  con.present();
}

void show_failed_outcome(Console& con, SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::optimal: return;
    case SolveOutcome::infeasible: return alert_box(con, 9, 24, "NO FEASIBLE SOLUTION FOUND");
    case SolveOutcome::iteration_limit: return alert_box(con, 9, 18, "NO SOLUTION FOUND AFTER 500 ITERATIONS");
    case SolveOutcome::unbounded:
      alert_box(con, 10, 29, "SOLUTION UNBOUNDED");
      leave_system();
  }
}

void solve_and_show(Console& con, BlendSession& session) {
  show_working_message(con);
  session.solved = false;
  session.outcome = solve(session.problem, session.tableau);
  if (session.outcome != SolveOutcome::optimal) {
    show_failed_outcome(con, session.outcome);
    if (session.outcome == SolveOutcome::infeasible)
      show_infeasible_explanation(con, session.problem);
    return;
  }
  collect_solution(session.problem, session.tableau, session.solution);
  session.split = ConcentrateSplit{};
  session.solved = true;
  show_result_screens(con, session);
}

}  // namespace mixmate::blend

// The working message, the outcome boxes (no feasible solution, unbounded, the cycling
// guard, values out of range) and the way from a solve to the result screens.
#include "blend/solve_screens.hpp"

#include <algorithm>
#include <string>

#include "blend/answers.hpp"
#include "blend/blend_session.hpp"
#include "blend/infeasible_explanation.hpp"
#include "blend/result_sequence.hpp"
#include "blend/uses_formulation.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulate.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::blend {

namespace {

// A blinking box on a cleared screen after four beeps.
void alert_box(Console& con, int row, int column, std::string_view text) {
  con.clear();
  con.beep(4);
  // Two border columns and the space on each side of the text: "SOLUTION UNBOUNDED" has 18
  // characters, so its box is 22 wide and, from column 29, ends at column 50.
  const int width = static_cast<int>(text.size()) + 4;
  const std::string line = std::string(" ").append(text).append(" ");
  draw_box(con, row, column, width, BoxStyle::double_line, Pair::alert_title, {line});
  con.colours(Pair::normal);
}

}  // namespace

void show_working_message(Console& con) {
  con.clear();
  con.cursor(false);
  // The width is counted by hand: 45 characters with the outer spaces plus two borders make 47, so
  // a new wording needs a new width.
  draw_box(con, 11, 16, 47, BoxStyle::double_line, Pair::label,
           {" CALCULATING LEAST COST RATION - PLEASE WAIT "});
  con.colours(Pair::normal);
  con.present();
}

void show_failed_outcome(Console& con, SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::optimal:
      return;
    case SolveOutcome::infeasible:
      return alert_box(con, 9, 24, "NO FEASIBLE SOLUTION FOUND");
    case SolveOutcome::iteration_limit:
      return alert_box(con, 9, 18, "NO SOLUTION FOUND AFTER 500 ITERATIONS");
    case SolveOutcome::unbounded:
      return alert_box(con, 10, 29, "SOLUTION UNBOUNDED");
  }
}

void show_out_of_range(Console& con, const LargestValue& largest) {
  // The box comes first because alert_box clears the screen, which would wipe out the line naming
  // the value.
  alert_box(con, 9, 16, "VALUES OUT OF THE RANGE THE SOLVER CAN HANDLE");
  std::string line = "Largest value: " + number_digits(largest.value) + " (" + largest.place + ")";
  // Columns 16 to 80 hold 65 characters; a longer line is cut there, and a shorter one keeps its
  // length.
  line.resize(std::min<size_t>(line.size(), 80 - 16 + 1));  // on row 12 alone
  con.write_at(12, 16, Pair::highlight, line);
  con.colours(Pair::normal);
}

void solve_and_show(Console& con, BlendSession& session) {
  show_working_message(con);
  session.result = FormulationResult{};  // nothing to print should the solve fail
  session.result = formulate(session.problem);
  const FormulationResult& result = session.result;
  if (result.has_ration()) {
    // A split belongs to the ration it was made from, so a new ration starts with an empty one
    // before the result screens run.
    session.split = ConcentrateSplit{};
    return show_result_screens(con, session);
  }
  // Tested before the outcome, since this case is an optimum and show_failed_outcome draws nothing
  // for optimal.
  if (result.out_of_range) return show_out_of_range(con, *result.out_of_range);
  show_failed_outcome(con, result.outcome);
  if (result.outcome == SolveOutcome::unbounded) leave_system();
  // Follows the box, whose drawing clears the screen. After the iteration limit the box is all
  // that is shown.
  if (result.outcome == SolveOutcome::infeasible) show_infeasible_explanation(con, result);
}

}  // namespace mixmate::blend

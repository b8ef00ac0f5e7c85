// The post-solve menu: its box and label, and the four choices.
#include "blend/post_solve_menu.hpp"

#include "blend/blend_session.hpp"
#include "blend/printed_report.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::blend {

namespace {

void draw_menu(Console& con) {
  draw_box(con, 18, 25, 29, BoxStyle::single_line, Pair::menu,
           {" (1) PRINT OUT THE RESULTS ", " (2) SOLVE ANOTHER PROBLEM ",
            " (3) RETURN TO THE PROBLEM ", " (4) GO BACK TO THE MENU   "},
           BoxAlign::as_given);
  con.write_at(23, 42, Pair::label, "Enter Choice");
  con.colours(Pair::normal);
}

}  // namespace

NextStep post_solve_menu(Console& con, BlendSession& session) {
  draw_menu(con);
  for (;;) {
    switch (con.choice(4)) {
      case 1:
        if (!session.result.has_ration() &&
            (session.result.outcome != SolveOutcome::infeasible || session.result.out_of_range)) {
          con.beep();  // the last solve left nothing to print: stopped by the cycling guard or out
                       // of range
          break;
        }
        print_report(con, session);  // ends on a cleared screen
        draw_menu(con);
        break;
      case 2:
        con.clear();
        return NextStep::another_problem;
      case 3:
        con.clear();
        return NextStep::return_to_problem;
      default:
        con.clear();
        hand_over("hub");
    }
  }
}

}  // namespace mixmate::blend

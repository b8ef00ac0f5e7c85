// The formulation program's flow: load a problem, edit and solve it, show the results and
// the post-solve menu; errors after loading go to the fatal-error handler.
#include "blend/blend.hpp"

#include <exception>

#include "blend/blend_session.hpp"
#include "blend/loading_screen.hpp"
#include "blend/post_solve_menu.hpp"
#include "blend/problem_grid.hpp"
#include "blend/solve_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "console/ansi_terminal.hpp"
#include "console/console.hpp"
#include "formulation/problem_file.hpp"

namespace mixmate::blend {

void run(Console& con) {
  BlendSession session;
  for (;;) {
    load_problem(con, session.problem);
    try {
      work_on_problem(con, session);
    } catch (const Interrupted&) {
      throw;  // Ctrl-C is no error to report
    } catch (const std::exception&) {
      report_fatal_error(con);
    }
  }
}

void work_on_problem(Console& con, BlendSession& session) {
  do {
    construct_model(session.problem);
    edit_problem(con, session.problem, session.grid);
    solve_and_show(con, session);
  } while (post_solve_menu(con, session) == NextStep::return_to_problem);
}

void report_fatal_error(Console& con) {
  con.print_line("  Please refer to authors giving full");
  con.print_line("details of error, machine and circumstances");
  throw;
}

}  // namespace mixmate::blend

// The result screens after an optimal solve: the two answer pages, the two sensitivity
// screens and the concentrate split, each followed by its pause, then the post-solve menu.
#include "blend/result_sequence.hpp"

#include "blend/answers.hpp"
#include "blend/blend_session.hpp"
#include "blend/concentrate_split_screens.hpp"
#include "blend/sensitivity_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "console/console.hpp"

namespace mixmate::blend {

void show_result_screens(Console& con, BlendSession& session) {
  const FormulationResult& result = session.result;
  show_answers(con, session.problem, result);
  show_constraining_components(con, result);
  press_space_pause(con);
  show_diet_composition(con, result);
  press_space_pause(con);
  // With nothing excluded the two lines saying so stay above the menu.
  if (run_concentrate_split(con, session) == SplitResult::nothing_excluded) return;
  press_space_pause(con);
  con.clear();
}

}  // namespace mixmate::blend

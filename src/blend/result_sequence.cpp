// The result screens after an optimal solve: the two answer pages, then a cleared screen
// for the post-solve menu.
#include "blend/result_sequence.hpp"

#include "blend/answers.hpp"
#include "blend/blend_session.hpp"
#include "console/console.hpp"

namespace mixmate::blend {

void show_result_screens(Console& con, BlendSession& session) {
  show_answers(con, session);
  con.clear();
}

}  // namespace mixmate::blend

// The program's flow: the description, the computation (a description without a
// requirement starts the dialogue again), the diet limits, the report, the file, the printout.
#include "gauge/gauge.hpp"

#include <variant>

#include "gauge/dialogue.hpp"
#include "gauge/printout.hpp"
#include "gauge/question_screen.hpp"
#include "gauge/report_screen.hpp"
#include "gauge/store_requirements.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/requirement_set.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::gauge {

namespace {

// Turns a typed description into a requirement set, repeating the dialogue until the model yields
// NutrientNeeds. The set built then is the one source for report, file and printout.
void report_no_requirement(Console& con, const DescriptionLines& lines) {
  draw_question_screen(con, lines);
  con.print("No requirement can be computed for this description");
  con.locate(23, 40);
  con.continue_wait(" Press any key to continue ");
}

// Answers are built anew on each pass, so nothing from a refused description carries over. The
// limits enter only the set, not the model, and so wait for a result.
RequirementSet ask_until_computed(Console& con) {
  for (;;) {
    const Answers answers = ask_description(con);
    const ModelResult result = compute_requirements(answers.description);
    if (const NutrientNeeds* needs = std::get_if<NutrientNeeds>(&result)) {
      const DietLimits limits = ask_diet_limits(con, answers.lines);
      return make_requirement_set(*needs, limits.fat_maximum, limits.fibre_minimum, answers.lines);
    }
    report_no_requirement(con, answers.lines);
  }
}

}  // namespace

void run(Console& con) {
  con.colours(Pair::normal);
  const RequirementSet set = ask_until_computed(con);
  // Drawn first because storing and printing write their prompts on rows 22 to 24 of this screen
  // without clearing it.
  draw_report(con, set);
  const std::string file_name = store_requirements(con, set);
  offer_printout(con, set, file_name);
  hand_over("hub");
}

}  // namespace mixmate::gauge

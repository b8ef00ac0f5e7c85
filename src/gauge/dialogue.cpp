// The order of the dialogue's questions and its branches: who is asked about pregnancy,
// the first calf going straight to the computation, lactation for the rest.
#include "gauge/dialogue.hpp"

#include "gauge/questions.hpp"

namespace mixmate::gauge {

namespace {

bool may_be_pregnant(const std::string& word) { return word == "cow" || word == "heifer"; }

void ask_pregnancy_and_lactation(Console& con, Answers& a) {
  if (ask_pregnant(con, a)) {
    ask_days_pregnant(con, a);
    if (ask_parity(con, a) == 1) return;  // a heifer expecting her first calf is not milked
  }
  if (ask_lactating(con, a)) {
    trim_for_lactation(a.lines[line_b]);
    ask_milk_yield(con, a);
    ask_milk_fat(con, a);
    if (a.description.milk_yield > 0)
      a.lines[line_c] = milk_line(a.description.milk_yield, a.description.milk_fat);
  }
}

}  // namespace

Answers ask_description(Console& con) {
  Answers a;
  ask_breed_size(con, a);
  ask_roughage(con, a);
  ask_sex(con, a);
  ask_weight(con, a);
  ask_weight_change(con, a);
  if (may_be_pregnant(a.word)) ask_pregnancy_and_lactation(con, a);
  return a;
}

DietLimits ask_diet_limits(Console& con, const DescriptionLines& lines) {
  DietLimits limits;
  limits.fat_maximum = ask_limit(con, lines,
                                 {"What is the MAXIMUM amount (g/kg) of FAT allowed in the diet ?",
                                  "(Value will probably be between 30 and 100 g/kg) ", 50,
                                  "The fat maximum", requirements::Input::fat_maximum});
  limits.fibre_minimum = ask_limit(con, lines,
                                   {"What is the MINIMUM amount (g/kg) of FIBRE allowed in diet ?",
                                    "(Value will probably be between 100 and 200 g/kg) ", 150,
                                    "The fibre minimum", requirements::Input::fibre_minimum});
  return limits;
}

}  // namespace mixmate::gauge

// The dialogue's typed-number questions with their limits, defaults and repeats: weight,
// weight change, days pregnant, milk yield and fat, and the two diet limits.
#include <string>

#include "core/number_forms.hpp"
#include "gauge/question_screen.hpp"
#include "gauge/questions.hpp"

namespace mixmate::gauge {

namespace {

constexpr float kLongestPregnancy = 280;
constexpr float kDefaultMilkFat = 36.8f;
constexpr float kConfirmedYield = 50;

// Asks until the answer lies from `low` to `high`; otherwise the message and a pause.
float ask_in_range(Console& con, const DescriptionLines& lines, std::string_view prompt, float low,
                   float high, std::string_view out_of_range) {
  for (;;) {
    draw_question_screen(con, lines);
    const float answer = con.input_number(prompt);
    con.colours(Pair::normal);
    if (answer >= low && answer <= high) return answer;
    say_on_question_row(con, out_of_range);
    con.pause();
  }
}

// Says on the question row, for a moment, why a negative answer is asked again.
void refuse_negative(Console& con, std::string_view what) {
  con.colours(Pair::normal);
  say_on_question_row(con, std::string(what) + " must not be negative - please enter again");
  con.pause();
}

bool confirms_yield(Console& con, float yield) {
  say_on_question_row(con, "Do you really mean " + plain_form(yield) + " kg/day ?",
                      Pair::highlight);
  return con.yes_no_second_form();
}

}  // namespace

void ask_weight(Console& con, Answers& a) {
  Description& d = a.description;
  d.weight = ask_in_range(con, a.lines, " What is the weight of the animal (kg) ", 50, 1000,
                          "Out of Range - please enter again (50 to 1000 kg)");
  a.word = animal_word(d.sex, d.weight);
  a.lines[line_a] = animal_line(a.word, d.weight);
}

void ask_weight_change(Console& con, Answers& a) {
  Description& d = a.description;
  d.weight_change =
      ask_in_range(con, a.lines, " What is the expected daily weight change (kg/day) ", -2, 3,
                   "Out of range - please enter again (-2 to 3 kg/day)");
  add_weight_change(a.lines, d.weight_change);
}

// No answer of zero or below is a day count (a negative one is told so); above 280 days the
// cow is taken to be at term.
void ask_days_pregnant(Console& con, Answers& a) {
  float days = 0;
  while (days <= 0) {
    draw_question_screen(con, a.lines);
    con.print("How many days since conception ");
    days = con.input_number();
    if (days < 0) refuse_negative(con, "The number of days");
  }
  if (days > kLongestPregnancy) {
    con.print("Cow assumed to be 280 days pregnant");
    con.pause();
    days = kLongestPregnancy;
  }
  a.description.days_pregnant = days;
}

// A negative yield is asked again; 50 kg/day or more must be confirmed.
void ask_milk_yield(Console& con, Answers& a) {
  for (;;) {
    draw_question_screen(con, a.lines);
    const float yield = con.input_number("What is the expected Milk Yield (kg/day)");
    if (yield < 0) {
      refuse_negative(con, "The milk yield");
      continue;
    }
    if (yield >= kConfirmedYield && !confirms_yield(con, yield)) continue;
    a.description.milk_yield = yield;
    return;
  }
}

void ask_milk_fat(Console& con, Answers& a) {
  float fat = -1;
  while (fat < 0) {
    draw_question_screen(con, a.lines);
    con.print("What is the expected proportion of Milk fat (g/kg) ?");
    con.locate(15, 10);
    fat = con.input_number("Press <RETURN> for the default value of 36.8 g/kg ", Prompt::alone);
    if (fat < 0) refuse_negative(con, "The milk fat");
  }
  a.description.milk_fat = fat == 0 ? kDefaultMilkFat : fat;
}

float ask_limit(Console& con, const DescriptionLines& lines, std::string_view question,
                std::string_view hint, float preset, std::string_view what) {
  float answer = -1;
  while (answer < 0) {
    draw_question_screen(con, lines);
    con.print(question);
    con.line_break();
    con.tab(kQuestionColumn);
    answer = con.input_number(hint, Prompt::alone);
    if (answer < 0) refuse_negative(con, what);
  }
  return answer == 0 ? preset : answer;
}

}  // namespace mixmate::gauge

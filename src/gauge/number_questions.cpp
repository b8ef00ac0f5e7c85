// The dialogue's typed-number questions with their limits, defaults and repeats: weight,
// weight change, days pregnant, milk yield and fat, and the two diet limits.
#include <string>

#include "core/number_forms.hpp"
#include "gauge/question_screen.hpp"
#include "gauge/questions.hpp"
#include "requirements/plausible_inputs.hpp"

namespace mixmate::gauge {

namespace {

using requirements::Input;

constexpr float kDefaultMilkFat = 36.8f;
constexpr float kConfirmedYield = 50;
constexpr size_t kQuestionRowWidth = Screen::kColumns - kQuestionColumn + 1;

// Why an answer outside the input's plausible range is asked again: the hint when it reads as
// the same figure in another unit, otherwise `out_of_range` and the range.
std::string refusal(Input input, float answer, std::string_view out_of_range) {
  if (const std::optional<std::string> hint = unit_hint(input, answer)) {
    const std::string whole = *hint + " - please enter again";
    return whole.size() <= kQuestionRowWidth ? whole : *hint;
  }
  return std::string(out_of_range) + " - please enter again (" + range_text(input) + ")";
}

void refuse_implausible(Console& con, Input input, float answer, std::string_view out_of_range) {
  con.colours(Pair::normal);
  say_on_question_row(con, refusal(input, answer, out_of_range));
  con.pause();
}

// Asks until the answer lies in the input's plausible range; otherwise the message and a pause.
float ask_in_range(Console& con, const DescriptionLines& lines, std::string_view prompt,
                   Input input, std::string_view out_of_range) {
  for (;;) {
    draw_question_screen(con, lines);
    const float answer = con.input_number(prompt);
    con.colours(Pair::normal);
    if (is_plausible(input, answer)) return answer;
    refuse_implausible(con, input, answer, out_of_range);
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
  d.weight = ask_in_range(con, a.lines, " What is the weight of the animal (kg) ", Input::weight,
                          "Out of Range");
  a.word = animal_word(d.sex, d.weight);
  a.lines[line_a] = animal_line(a.word, d.weight);
}

void ask_weight_change(Console& con, Answers& a) {
  Description& d = a.description;
  d.weight_change =
      ask_in_range(con, a.lines, " What is the expected daily weight change (kg/day) ",
                   Input::weight_change, "Out of range");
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
  if (days > requirements::kLongestPregnancy) {
    con.print("Cow assumed to be 280 days pregnant");
    con.pause();
    days = requirements::kLongestPregnancy;
  }
  a.description.days_pregnant = days;
}

// A negative yield is asked again, and one beyond the plausible; 50 kg/day or more must be
// confirmed.
void ask_milk_yield(Console& con, Answers& a) {
  for (;;) {
    draw_question_screen(con, a.lines);
    const float yield = con.input_number("What is the expected Milk Yield (kg/day)");
    if (yield < 0) {
      refuse_negative(con, "The milk yield");
      continue;
    }
    if (!is_plausible(Input::milk_yield, yield)) {
      refuse_implausible(con, Input::milk_yield, yield, "Out of range");
      continue;
    }
    if (yield >= kConfirmedYield && !confirms_yield(con, yield)) continue;
    a.description.milk_yield = yield;
    return;
  }
}

// An empty answer or 0 is the default; a negative one and one out of the plausible range
// are asked again.
void ask_milk_fat(Console& con, Answers& a) {
  for (;;) {
    draw_question_screen(con, a.lines);
    con.print("What is the expected proportion of Milk fat (g/kg) ?");
    con.locate(15, 10);
    const float fat =
        con.input_number("Press <RETURN> for the default value of 36.8 g/kg ", Prompt::alone);
    if (fat < 0) {
      refuse_negative(con, "The milk fat");
      continue;
    }
    a.description.milk_fat = fat == 0 ? kDefaultMilkFat : fat;
    if (is_plausible(Input::milk_fat, a.description.milk_fat)) return;
    refuse_implausible(con, Input::milk_fat, fat, "Out of range");
  }
}

float ask_limit(Console& con, const DescriptionLines& lines, const LimitQuestion& limit) {
  for (;;) {
    draw_question_screen(con, lines);
    con.print(limit.question);
    con.line_break();
    con.tab(kQuestionColumn);
    const float answer = con.input_number(limit.hint, Prompt::alone);
    if (answer < 0) {
      refuse_negative(con, limit.what);
      continue;
    }
    const float value = answer == 0 ? limit.preset : answer;
    if (is_plausible(limit.input, value)) return value;
    refuse_implausible(con, limit.input, answer, "Out of range");
  }
}

}  // namespace mixmate::gauge

// The dialogue's questions one by one: each draws its question screen, reads and checks its
// answer, and records it (and the description lines it completes) in the answers.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "gauge/dialogue.hpp"
#include "requirements/plausible_inputs.hpp"

namespace mixmate::gauge {

// Choice questions.
void ask_breed_size(Console& con, Answers& a);
void ask_roughage(Console& con, Answers& a);
void ask_sex(Console& con, Answers& a);
int ask_parity(Console& con, Answers& a);  // 1 first calf, 2 later calf

// Yes/no questions: true for yes.
bool ask_pregnant(Console& con, const Answers& a);
bool ask_lactating(Console& con, const Answers& a);

// Typed numbers, asked again until acceptable.
void ask_weight(Console& con, Answers& a);
void ask_weight_change(Console& con, Answers& a);
void ask_days_pregnant(Console& con, Answers& a);
void ask_milk_yield(Console& con, Answers& a);
void ask_milk_fat(Console& con, Answers& a);
// A diet limit: the question, then the hint with the answer after it; 0 gives `preset`. A
// negative answer is asked again, saying that `what` must not be negative, and so is one
// outside the input's plausible range.
struct LimitQuestion {
  std::string_view question;
  std::string_view hint;
  float preset;
  std::string_view what;
  requirements::Input input;
};
float ask_limit(Console& con, const DescriptionLines& lines, const LimitQuestion& limit);

}  // namespace mixmate::gauge

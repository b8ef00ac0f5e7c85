// The description lines built from the dialogue's answers, word for word as they appear on
// the question screens, the report, the printout and in the requirement file.
#include "requirements/description_lines.hpp"

#include "core/number_forms.hpp"

namespace mixmate::requirements {

// Composes sentence fragments that join up across the lines, so their closing stops and spaces
// matter. The weight change goes in first, because it assigns line B, while the first-calving form
// replaces line A and appends the pregnancy to line B. Trimming for lactation comes after both,
// since it cuts the stop they leave.
std::string animal_word(SexClass sex, float weight) {
  std::string word = sex == SexClass::castrate ? "steer" : sex == SexClass::female ? "cow" : "bull";
  // Must precede the calf suffix, as it compares the whole word: a female of 170 kg turns from cow
  // to heifer to heifer calf.
  if (word == "cow" && weight < 350) word = "heifer";
  if (weight < 180) word += " calf";
  return word;
}

std::string animal_line(std::string_view word, float weight) {
  return "Dietary requirements for a " + std::string(word) + " weighing" + embedded_form(weight) +
         " kg";
}

std::string first_calving_line(float weight) {
  return "Dietary requirements for a first-calving heifer weighing " + embedded_form(weight) +
         " kg";
}

// A loss is negated because the word already carries the sign. With no change line B stays as it
// was and line A ends the sentence.
void add_weight_change(DescriptionLines& lines, float weight_change) {
  if (weight_change > 0)
    lines[line_b] = "gaining" + embedded_form(weight_change) + " kg/day.  ";
  else if (weight_change < 0)
    lines[line_b] = "losing" + embedded_form(-weight_change) + " kg/day.  ";
  else
    lines[line_a] += ".";
}

std::string pregnancy_text(int parity, float days_pregnant) {
  const char* subject = parity == 1 ? "The heifer is" : "The cow is";
  return subject + embedded_form(days_pregnant) + " days pregnant.  ";
}

void make_first_calving(DescriptionLines& lines, float weight, float weight_change,
                        float days_pregnant) {
  lines[line_a] = first_calving_line(weight);
  // Line A has just been replaced, so a stop added earlier for no weight change is gone and is put
  // back here.
  if (weight_change == 0) lines[line_a] += ".";
  lines[line_b] += pregnancy_text(1, days_pregnant);
}

// Leaves the sentence open for the milk line, which starts with "and giving". The length test
// keeps the unsigned subtraction from wrapping on text under three characters.
void trim_for_lactation(std::string& line_b) {
  if (line_b.empty())
    line_b = "The cow is not pregnant";
  else
    line_b.erase(line_b.size() - (line_b.size() < 3 ? line_b.size() : 3));
}

std::string milk_line(float milk_yield, float milk_fat) {
  return "and giving" + embedded_form(milk_yield) + " kg milk/day at" + embedded_form(milk_fat) +
         " g/kg milk fat.";
}

std::string roughage_line(std::string_view roughage) {
  return "Roughage is to be fed " + std::string(roughage) + ".";
}

}  // namespace mixmate::requirements

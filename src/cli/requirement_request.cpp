/*
 * Turns the options describing an animal into a requirement set. The options are checked and
 * gathered into an Answers, which carries the figures for compute_requirements beside the
 * description lines that go into the set. The animal comes first, because the word found for it
 * decides whether pregnancy and milk may be asked at all; pregnancy precedes lactation, because a
 * first calf rules milk out. An implausible value, or an option given where it does not apply,
 * ends the request with a CommandFailure.
 */
#include "cli/requirement_request.hpp"

#include <variant>

#include "cli/failure.hpp"
#include "core/number_forms.hpp"
#include "requirements/plausible_inputs.hpp"

namespace mixmate::cli {

namespace {

using namespace requirements;

// In g/kg; used when --milk-fat is absent or 0.
constexpr float kDefaultMilkFat = 36.8f;

struct Answers {
  Description description;
  std::string word;
  DescriptionLines lines;
};

[[noreturn]] void refuse(const std::string& reason) { throw CommandFailure(reason); }

// "--milk-fat is out of range: 4 (20 to 80 g/kg); 4 looks like a percentage: 4 % is 40 g/kg".
void check_range(const char* option, float value, Input input) {
  if (is_plausible(input, value)) return;
  const std::optional<std::string> hint = unit_hint(input, value);
  refuse(std::string(option) + " is out of range: " + number_digits(value) + " (" +
         range_text(input) + ")" + (hint ? "; " + *hint : ""));
}

// An option that does not apply is refused, not ignored, as in "--milk-fat is not asked without
// --milk".
void refuse_unasked(bool given, const char* option, const std::string& why) {
  if (given) refuse(std::string(option) + " is not asked " + why);
}

// --weight and --gain must hold values on entry, as they are read untested. A breed other than
// large or medium counts as small, a sex other than castrate or female as male.
void describe_animal(const RequirementOptions& o, Answers& a) {
  Description& d = a.description;
  d.size = o.breed == "large"    ? BreedSize::large
           : o.breed == "medium" ? BreedSize::medium
                                 : BreedSize::small;
  a.lines[line_d] = roughage_line(o.roughage);
  d.sex = o.sex == "castrate" ? SexClass::castrate
          : o.sex == "female" ? SexClass::female
                              : SexClass::male;
  check_range("--weight", *o.weight, Input::weight);
  d.weight = *o.weight;
  a.word = animal_word(d.sex, d.weight);
  a.lines[line_a] = animal_line(a.word, d.weight);
  check_range("--gain", *o.gain, Input::weight_change);
  d.weight_change = *o.gain;
  add_weight_change(a.lines, d.weight_change);
}

// Days pregnant and parity; true when she carries her first calf (no lactation then).
bool describe_pregnancy(const RequirementOptions& o, Answers& a, std::string& notes) {
  refuse_unasked(!o.parity.empty() && !o.pregnant, "--parity", "without --pregnant");
  if (!o.pregnant) return false;
  // Presence is tested apart from the value, so --pregnant 0 is refused here and not read as "not
  // pregnant".
  if (*o.pregnant <= 0) refuse("--pregnant must be a number of days above 0");
  if (o.parity.empty()) refuse("--pregnant needs --parity first or --parity later");
  Description& d = a.description;
  d.days_pregnant = *o.pregnant;
  // Too long a pregnancy is capped with a note, not refused, and the cap comes before the lines
  // are written so that they and the model use the same figure.
  if (d.days_pregnant > requirements::kLongestPregnancy) {
    notes += "Cow assumed to be 280 days pregnant\n";
    d.days_pregnant = requirements::kLongestPregnancy;
  }
  d.parity = o.parity == "first" ? 1 : 2;
  if (d.parity == 1) {
    make_first_calving(a.lines, d.weight, d.weight_change, d.days_pregnant);
    return true;
  }
  a.lines[line_b] += pregnancy_text(2, d.days_pregnant);
  return false;
}

// Works on line_b as describe_pregnancy left it, so it has to run after that.
void describe_lactation(const RequirementOptions& o, Answers& a) {
  refuse_unasked(o.milk_fat && !o.milk, "--milk-fat", "without --milk");
  if (!o.milk) return;
  check_range("--milk", *o.milk, Input::milk_yield);
  if (o.milk_fat && *o.milk_fat != 0) check_range("--milk-fat", *o.milk_fat, Input::milk_fat);
  Description& d = a.description;
  trim_for_lactation(a.lines[line_b]);
  d.milk_yield = *o.milk;
  // Absent and 0 both lead to the default: no option gives 36.8, 42 stays 42. That is why 0 skips
  // the range check above.
  const float fat = o.milk_fat.value_or(0);
  d.milk_fat = fat == 0 ? kDefaultMilkFat : fat;
  if (d.milk_yield > 0) a.lines[line_c] = milk_line(d.milk_yield, d.milk_fat);
}

Answers describe(const RequirementOptions& o, std::string& notes) {
  Answers a;
  describe_animal(o, a);
  const std::string whom = "for a " + a.word;
  if (a.word != "cow" && a.word != "heifer") {
    refuse_unasked(o.pregnant.has_value(), "--pregnant", whom);
    refuse_unasked(!o.parity.empty(), "--parity", whom);
    // With both milk options given, only --milk is named in the refusal.
    refuse_unasked(o.milk.has_value() || o.milk_fat.has_value(), o.milk ? "--milk" : "--milk-fat",
                   whom);
    return a;
  }
  if (describe_pregnancy(o, a, notes)) {
    refuse_unasked(o.milk.has_value() || o.milk_fat.has_value(), o.milk ? "--milk" : "--milk-fat",
                   "for a heifer carrying her first calf");
    return a;
  }
  describe_lactation(o, a);
  return a;
}

// 0 stands for "not given" and yields the preset unchecked: a fat_max of 0 becomes 50.
float limit(const char* option, float value, float preset, Input input) {
  if (value == 0) return preset;
  check_range(option, value, input);
  return value;
}

}  // namespace

std::optional<RequirementSet> requirement_set_for(const RequirementOptions& options,
                                                  std::string& notes) {
  const Answers answers = describe(options, notes);
  const float fat_max = limit("--fat-max", options.fat_max, 50, Input::fat_maximum);
  const float fibre_min = limit("--fibre-min", options.fibre_min, 150, Input::fibre_minimum);
  const ModelResult result = compute_requirements(answers.description);
  const NutrientNeeds* needs = std::get_if<NutrientNeeds>(&result);
  // Any model result other than NutrientNeeds becomes nullopt; `notes` may already hold the
  // pregnancy note by then.
  if (needs == nullptr) return std::nullopt;
  return make_requirement_set(*needs, fat_max, fibre_min, answers.lines);
}

}  // namespace mixmate::cli

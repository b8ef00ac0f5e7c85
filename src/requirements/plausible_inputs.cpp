/*
 * Answers are checked against one fixed range per input, and an answer outside it may be
 * recognised as the right figure in the wrong unit. The ranges live in a single switch that the
 * check, the printed range and the hint all read, so a changed limit reaches them together. The
 * hint converts the answer by a per-input factor and speaks up only if the result passes the same
 * check.
 */
#include "requirements/plausible_inputs.hpp"

#include <cmath>

#include "core/number_forms.hpp"

namespace mixmate::requirements {

namespace {

// Another unit an answer may have been given in: the answer times `scale` is the same
// figure in the input's own unit.
struct OtherUnit {
  std::string_view looks_like;  // "a percentage"
  std::string_view unit;        // "%"
  float scale;
  float least_typed;  // smaller answers are slips of their own, not of the unit
};

std::optional<OtherUnit> other_unit(Input input) {
  switch (input) {
    case Input::weight_change:
      // The floor of 50 keeps a mistyped 5 kg/day from being read as 5 g/day, which would convert
      // to a plausible 0.005.
      return OtherUnit{"g/day", "g/day", 0.001f, 50};
    case Input::milk_fat:
    case Input::fat_maximum:
    case Input::fibre_minimum:
      return OtherUnit{"a percentage", "%", 10, 0};
    case Input::weight:
    case Input::days_pregnant:
    case Input::milk_yield:
      break;
  }
  return std::nullopt;
}

}  // namespace

PlausibleRange plausible_range(Input input) {
  switch (input) {
    case Input::weight:
      return {50, 1000, "kg"};
    case Input::weight_change:
      return {-2, 3, "kg/day"};
    case Input::days_pregnant:
      return {1, kLongestPregnancy, "days"};
    case Input::milk_yield:
      return {0, 100, "kg/day"};
    case Input::milk_fat:
      return {20, 80, "g/kg"};
    case Input::fat_maximum:
      return {10, 1000, "g/kg"};
    case Input::fibre_minimum:
      return {30, 1000, "g/kg"};
  }
  return {0, 0, ""};
}

// Both ends count as plausible; a NaN fails both comparisons and so is refused.
bool is_plausible(Input input, float value) {
  const PlausibleRange range = plausible_range(input);
  return value >= range.low && value <= range.high;
}

std::string range_text(Input input) {
  const PlausibleRange range = plausible_range(input);
  return number_digits(range.low) + " to " + number_digits(range.high) + " " +
         std::string(range.unit);
}

// A milk fat of 4 is out of range but 4 * 10 = 40 lies within 20 to 80, so it gets a hint; 9 would
// become 90 and gets none.
std::optional<std::string> unit_hint(Input input, float value) {
  const std::optional<OtherUnit> other = other_unit(input);
  if (!other || is_plausible(input, value) || std::fabs(value) < other->least_typed || value == 0)
    return std::nullopt;
  const float meant = value * other->scale;
  if (!std::isfinite(meant) || !is_plausible(input, meant)) return std::nullopt;
  const std::string typed = number_digits(value);
  return typed + " looks like " + std::string(other->looks_like) + ": " + typed + " " +
         std::string(other->unit) + " is " + number_digits(meant) + " " +
         std::string(plausible_range(input).unit);
}

}  // namespace mixmate::requirements

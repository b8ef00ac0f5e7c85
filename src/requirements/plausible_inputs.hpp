// The answers the requirement model takes as a description of real cattle: each input's
// plausible range, held here once for gauge and the command, and the hint for an answer
// that reads as the same figure in another unit ("4 looks like a percentage").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mixmate::requirements {

enum class Input {
  weight,
  weight_change,
  days_pregnant,
  milk_yield,
  milk_fat,
  fat_maximum,
  fibre_minimum
};

// A pregnancy counted as longer than this is a cow at term, and taken as this many days.
inline constexpr float kLongestPregnancy = 280;

struct PlausibleRange {
  float low;
  float high;
  std::string_view unit;
};

// Weight 50 to 1000 kg; weight change -2 to 3 kg/day; days pregnant 1 to 280 (a longer
// count is taken as 280, not refused); milk yield 0 to 100 kg/day; milk fat
// 20 to 80 g/kg; the fat maximum 10 and the fibre minimum 30 to 1000 g/kg of diet DM. (The
// defaults for an answer of 0 are applied before the range is asked.)
PlausibleRange plausible_range(Input input);

bool is_plausible(Input input, float value);
// "20 to 80 g/kg".
std::string range_text(Input input);
// For an answer out of range that would lie in it read in another unit: "4 looks like a
// percentage: 4 % is 40 g/kg", "500 looks like g/day: 500 g/day is .5 kg/day".
std::optional<std::string> unit_hint(Input input, float value);

}  // namespace mixmate::requirements

// Each input's plausible range, and the hint for an answer that reads as another unit.
#include "requirements/plausible_inputs.hpp"

#include <gtest/gtest.h>

namespace mixmate::requirements {
namespace {

// Runs is_plausible and unit_hint over one table of inputs and checks the wording of range_text. A
// hint is expected only for a value outside its range that another unit would bring inside, so
// plausible rows carry nullptr.
struct Case {
  Input input;
  float value;
  bool plausible;
  const char* hint;  // nullptr: none
};

TEST(PlausibleInputsTest, RangesEndsAndHints) {
  // The ends belong to the ranges, as 50 and 1000 kg show. For the hints, 800 g/day becomes .8
  // kg/day, inside -2 to 3, while 5000 would become 5 and gets none. A milk fat of 4 % becomes 40
  // g/kg, inside 20 to 80, but 1.5 % would be 15 and stays without a hint.
  const Case cases[] = {
      {Input::weight, 50, true, nullptr},
      {Input::weight, 1000, true, nullptr},
      {Input::weight, 49.9f, false, nullptr},
      {Input::weight_change, -2, true, nullptr},
      {Input::weight_change, 3.01f, false, nullptr},  // a slip, not grams
      {Input::weight_change, 800, false, "800 looks like g/day: 800 g/day is .8 kg/day"},
      {Input::weight_change, -1500, false, "-1500 looks like g/day: -1500 g/day is -1.5 kg/day"},
      {Input::weight_change, 5000, false, nullptr},  // no reading brings it into range
      {Input::days_pregnant, 280, true, nullptr},
      {Input::days_pregnant, 281, false, nullptr},  // taken as 280 by the callers
      {Input::milk_yield, 100, true, nullptr},
      {Input::milk_yield, -1, false, nullptr},
      {Input::milk_fat, 20, true, nullptr},
      {Input::milk_fat, 80, true, nullptr},
      {Input::milk_fat, 4, false, "4 looks like a percentage: 4 % is 40 g/kg"},
      {Input::milk_fat, 3.7f, false, "3.7 looks like a percentage: 3.7 % is 37 g/kg"},
      {Input::milk_fat, 1.5f, false, nullptr},
      {Input::milk_fat, 90, false, nullptr},
      {Input::fat_maximum, 5, false, "5 looks like a percentage: 5 % is 50 g/kg"},
      {Input::fat_maximum, 1001, false, nullptr},
      {Input::fibre_minimum, 15, false, "15 looks like a percentage: 15 % is 150 g/kg"},
      {Input::fibre_minimum, 30, true, nullptr},
  };
  for (const Case& c : cases) {
    // The trace tells which row failed, as all rows share the same expectations.
    SCOPED_TRACE(range_text(c.input) + ", " + std::to_string(c.value));
    EXPECT_EQ(c.plausible, is_plausible(c.input, c.value));
    const std::optional<std::string> hint = unit_hint(c.input, c.value);
    // The message reads *hint only when the expectation fails, which is just when a hint exists.
    if (c.hint == nullptr)
      EXPECT_FALSE(hint.has_value()) << *hint;
    else
      EXPECT_EQ(std::string(c.hint), hint.value_or("(none)"));
  }
}

TEST(PlausibleInputsTest, RangeTextNamesTheUnit) {
  EXPECT_EQ("50 to 1000 kg", range_text(Input::weight));
  EXPECT_EQ("-2 to 3 kg/day", range_text(Input::weight_change));
  EXPECT_EQ("20 to 80 g/kg", range_text(Input::milk_fat));
}

}  // namespace
}  // namespace mixmate::requirements

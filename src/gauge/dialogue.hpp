// The dialogue that describes one class of cattle: breed, roughage, sex, weight, weight
// change, pregnancy, parity and lactation, then the fat and fibre limits of the diet.
#pragma once

#include <string>

#include "console/console.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/description.hpp"
#include "requirements/description_lines.hpp"

namespace mixmate::gauge {

struct Answers {
  Description description;
  std::string word;  // "steer", "heifer", "bull calf", ...
  DescriptionLines lines;
};

struct DietLimits {
  float fat_maximum = 0;    // g/kg DM
  float fibre_minimum = 0;  // g/kg DM
};

// From the breed question to the last question before the computation.
Answers ask_description(Console& con);
// The two limits asked after the computation; 0 gives 50 and 150.
DietLimits ask_diet_limits(Console& con, const DescriptionLines& lines);

}  // namespace mixmate::gauge

// The description of one class of cattle that the requirement model works from: breed size,
// sex class, weight, weight change, pregnancy, parity and lactation.
#pragma once

namespace mixmate::requirements {

enum class BreedSize { large, medium, small };
enum class SexClass { castrate, female, male };

struct Description {
  BreedSize size = BreedSize::medium;
  SexClass sex = SexClass::castrate;
  float weight = 0;         // W, kg
  float weight_change = 0;  // delta W as entered, kg/day
  float days_pregnant = 0;  // T: 0 when not pregnant
  int parity = 0;           // P: 0 not pregnant, 1 first calf, 2 second or later calf
  float milk_yield = 0;     // Y, kg/day: 0 when not lactating
  float milk_fat = 0;       // F, g/kg: 0 when not lactating
};

}  // namespace mixmate::requirements

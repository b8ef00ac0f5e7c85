// Metabolisable energy of one class of cattle at a metabolisability q: maintenance,
// pregnancy, and the lactation or growth method for production.
#include <cmath>

#include "requirements/checked_math.hpp"
#include "requirements/model_parts.hpp"

namespace mixmate::requirements {

namespace {

// Adds the energy for maintenance and production to that for pregnancy. The metabolisability q
// fixes the efficiencies, and a milk yield above 0 selects the lactation method, otherwise growth.
// Results without a value raise ErrorCondition through the checked arithmetic. This factor enters
// growth as 1 + B, so a large breed scales the gain value by 0.85 and a small one by 1.15.
float gain_size_factor(BreedSize size) {  // B
  switch (size) {
    case BreedSize::large:
      return -0.15f;
    case BreedSize::medium:
      return 0.0f;
    case BreedSize::small:
      return 0.15f;
  }
  return 0.0f;
}

// Enters as 1 - S, so the sign works the other way round: 0.85 for males, 1.15 for females.
float gain_sex_factor(SexClass sex) {  // S
  switch (sex) {
    case SexClass::male:
      return 0.15f;
    case SexClass::castrate:
      return 0.0f;
    case SexClass::female:
      return -0.15f;
  }
  return 0.0f;
}

float conceptus_weight(float day) {  // Wc(t), kg
  return power(10.0f, 2.932f - 3.347f * std::exp(-0.00406f * day));
}

float lactation_energy(const Description& d, const Efficiencies& k, float me_maintenance) {
  const float milk_energy_value = 0.0406f * d.milk_fat + 1.509f;
  const float gain_energy =
      d.weight_change >= 0 ? 27.36f * d.weight_change : 21.84f * d.weight_change;
  const float net_energy = d.milk_yield * milk_energy_value + gain_energy;
  // At zero net energy the level is 1 and the correction below is exactly 1, leaving maintenance
  // alone; at level 3 it is 1.036.
  const float feeding_level = 1 + divide(net_energy, k.kl * me_maintenance);
  return (0.982f + 0.018f * feeding_level) * (me_maintenance + divide(net_energy, k.kl));
}

float growth_energy(const Description& d, const Efficiencies& k, float em) {
  const float change = growth_weight_change(d);
  const float w = d.weight;
  const float gain_value = divide((1 + gain_size_factor(d.size)) * (1 - gain_sex_factor(d.sex)) *
                                      (4.1f + 0.0332f * w - 0.000009f * w * w),
                                  1 - 0.1475f * change);
  const float r = divide(change * gain_value, em);
  const float bk = divide(k.km, k.km - k.kf);
  // With no weight change r is 0, the two logarithms cancel and em / km remains. Once r reaches bk
  // - 1 the gain is out of reach and the division or the logarithm raises an error.
  return divide(em * natural_log(divide(bk, bk - r - 1)), k.km * natural_log(divide(k.km, k.kf)));
}

}  // namespace

Efficiencies efficiencies(float q) {
  // Filled by position, so the order must match the struct; q = 0.6 gives 0.713, 0.474 and 0.63.
  return {0.35f * q + 0.503f, 0.78f * q + 0.006f, 0.35f * q + 0.42f};
}

float net_maintenance(const Description& d) {
  const float fasting_factor = d.sex == SexClass::male ? 0.15f : 0.0f;  // C
  const float fasting = 0.53f * (1 + fasting_factor) * power(d.weight / 1.08f, 0.67f);
  return fasting + 0.0043f * d.weight;
}

float pregnancy_energy(float days_pregnant) {
  if (days_pregnant <= 0 || days_pregnant > 300) return 0;
  return 1.13f * std::exp(0.0106f * days_pregnant) + 2;
}

float conceptus_gain(float days_pregnant) {
  return conceptus_weight(days_pregnant) - conceptus_weight(days_pregnant - 1);
}

// Takes the conceptus's daily gain out of the entered change: at day 280 it is about 0.72 kg, so 1
// kg/day leaves 0.28 and 0.5 kg/day is held at 0.
float growth_weight_change(const Description& d) {
  if (d.days_pregnant <= 0) return d.weight_change;
  const float change = d.weight_change - conceptus_gain(d.days_pregnant);
  return change < 0 ? 0.0f : change;
}

bool uses_lactation_method(const Description& d) { return d.milk_yield > 0; }

float metabolisable_energy(const Description& d, float q) {
  const Efficiencies k = efficiencies(q);
  const float em = net_maintenance(d);
  // Lactation takes maintenance already divided by km; growth takes the net value and divides by
  // km itself.
  const float production =
      uses_lactation_method(d) ? lactation_energy(d, k, divide(em, k.km)) : growth_energy(d, k, em);
  return finite_or_overflow(production + pregnancy_energy(d.days_pregnant));
}

}  // namespace mixmate::requirements

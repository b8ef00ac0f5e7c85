// Nitrogen needs of one class of cattle: rumen-degradable nitrogen from the energy, and the
// undegradable nitrogen the tissues need beyond the microbial supply.
#include "requirements/checked_math.hpp"
#include "requirements/model_parts.hpp"

namespace mixmate::requirements {

namespace {

float gain_size_factor(BreedSize size) {  // pb
  switch (size) {
    case BreedSize::large:
      return 0.1f;
    case BreedSize::medium:
      return 0.0f;
    case BreedSize::small:
      return -0.1f;
  }
  return 0.0f;
}

float gain_sex_factor(SexClass sex) {  // ps
  switch (sex) {
    case SexClass::male:
      return 0.1f;
    case SexClass::castrate:
      return 0.0f;
    case SexClass::female:
      return -0.1f;
  }
  return 0.0f;
}

// The result is in g/day. A medium castrate of 400 kg gaining 1 kg/day needs 0.16 * 0.9977 *
// 126.7, about 20.2; a large male needs 1.1 * 1.1 times as much.
float gain_nitrogen(const Description& d) {  // Ng, negative for a loss
  const float change = protein_weight_change(d);
  const float w = d.weight;
  return 0.16f * change * (1.12f - 0.1223f * change) * (1 + gain_size_factor(d.size)) *
         (1 + gain_sex_factor(d.sex)) * (168.07f - 0.16869f * w + 0.0001633f * w * w);
}

}  // namespace

float protein_weight_change(const Description& d) {
  if (!uses_lactation_method(d) && d.days_pregnant > 0) return growth_weight_change(d);
  return d.weight_change;
}

Nitrogen nitrogen_needs(const Description& d, float metabolisable_energy) {
  // Only a yield of exactly 0 counts as dry, and it switches both coefficients together.
  const bool dry = d.milk_yield == 0;
  const float a = dry ? 1.0f : 0.53f;
  const float b = dry ? 0.544f : 0.261f;
  const float rdn = 1.335f * metabolisable_energy;
  const float metabolic_weight = power(d.weight, 0.75f);
  const float basal = 0.35f * metabolic_weight;
  const float dermal = 0.018f * metabolic_weight;
  const float tissue = a * (4.8f * d.milk_yield + gain_nitrogen(d) + basal + dermal);
  const float microbial = b * rdn;
  // Without this return a microbial surplus would give a negative undegradable need and pull the
  // total below the rumen need. For the 400 kg castrate above, tissue is about 53.1: at 80 MJ the
  // microbes supply 58.1 and nothing is added, while at 60 MJ they supply 43.6 and the gap of 9.6
  // / 0.326 adds about 29.
  if (tissue <= microbial) return {rdn, 0.0f, rdn};
  const float udn = (tissue - microbial) / 0.326f;
  return {rdn, udn, rdn + udn};
}

}  // namespace mixmate::requirements

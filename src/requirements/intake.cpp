// Daily dry-matter intake of one class of cattle: the lactation formula, the calf rule and
// the female and male/castrate curves of live weight.
#include "requirements/checked_math.hpp"
#include "requirements/model_parts.hpp"

namespace mixmate::requirements {

namespace {

float lactating_intake(const Description& d) {
  const float w = d.weight / 100;
  const float y = d.milk_yield;
  const float f = d.milk_fat;
  return (0.36829f * w - 1.5314f) * w + ((0.00027528f * y - 0.021133f) * y + 0.66764f) * y +
         (-0.0023158f * f + 0.2444f) * f + 0.789f;
}

}  // namespace

float dry_matter_intake(const Description& d) {
  const float w = d.weight;
  if (d.milk_yield != 0) return finite_or_overflow(lactating_intake(d));
  if (w < 70) return 0.025f * w;
  if (d.sex == SexClass::female)
    return ((0.00000010312f * w - 0.00010866f) * w + 0.051615f) * w - 1.3396f;
  return ((-0.00000013376f * w + 0.000091047f) * w + 0.0060851f) * w + 1.3535f;
}

}  // namespace mixmate::requirements

// The requirement model: the intake, the iteration that ties the energy need to the energy
// concentration of the diet, then protein and minerals per kg of dry matter.
#include "requirements/requirement_model.hpp"

#include <optional>

#include "requirements/checked_math.hpp"
#include "requirements/model_parts.hpp"

namespace mixmate::requirements {

namespace {

struct Settled {
  float energy;  // ME, MJ/day
  float q;
  int passes;
};

constexpr float kFirstMetabolisability = 0.5f;
// Beyond these no ration can meet the needs: the intake curves give such figures only at the
// edges of their range, so they are a fault of the description, not a requirement.
constexpr float kLeastIntakePerKgWeight = 0.01f;  // kg DM per kg live weight per day
constexpr float kMostEnergyPerKgDm = 15;          // MJ ME per kg DM

bool is_plausible(const Description& d, const NutrientNeeds& needs) {
  return needs.dm_intake >= kLeastIntakePerKgWeight * d.weight &&
         needs.metabolisable_energy <= kMostEnergyPerKgDm;
}

// q starts at 0.5 and moves halfway to ME / (20.5 DMI) until that lies within 0.01 of it;
// the energy kept is the one computed with q, not with the new value.
std::optional<Settled> settle_energy(const Description& d, float first_energy, float intake) {
  float q = kFirstMetabolisability;
  float energy = first_energy;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const float q_new = divide(energy, 20.5f * intake);
    if (q - 0.01f < q_new && q_new < q + 0.01f) return Settled{energy, q, pass};
    q = (q + q_new) / 2;
    energy = metabolisable_energy(d, q);
  }
  return std::nullopt;
}

NutrientNeeds per_kg_dry_matter(const Description& d, const Settled& settled, float intake) {
  const Nitrogen n = nitrogen_needs(d, settled.energy);
  const Minerals m = mineral_needs(d);
  NutrientNeeds needs;
  needs.metabolisable_energy = divide(settled.energy, intake);
  needs.crude_protein = divide(6.25f * n.total, intake);
  needs.rdp = divide(6.25f * n.rumen_degradable, intake);
  needs.udp = divide(6.25f * n.undegradable, intake);
  needs.calcium = divide(m.calcium, intake);
  needs.phosphorus = divide(m.phosphorus, intake);
  needs.magnesium = divide(m.magnesium, intake);
  needs.dm_intake = intake;
  needs.metabolisability = settled.q;
  needs.passes = settled.passes;
  return needs;
}

}  // namespace

ModelResult compute_requirements(const Description& d) {
  try {
    const float first_energy = metabolisable_energy(d, kFirstMetabolisability);
    const float intake = dry_matter_intake(d);
    if (!(intake > 0)) return NoRequirement::no_value;
    const std::optional<Settled> settled = settle_energy(d, first_energy, intake);
    if (!settled) return NoRequirement::not_settled;
    const NutrientNeeds needs = per_kg_dry_matter(d, *settled, intake);
    if (!is_plausible(d, needs)) return NoRequirement::implausible;
    return needs;
  } catch (const ErrorCondition&) {
    return NoRequirement::no_value;
  }
}

}  // namespace mixmate::requirements

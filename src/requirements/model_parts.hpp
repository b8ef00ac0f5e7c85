// The pieces of the requirement model: energy at a given metabolisability q, the dry-matter
// intake, the nitrogen needs and the minerals. Each raises an ErrorCondition where it has no value.
#pragma once

#include "requirements/description.hpp"

namespace mixmate::requirements {

struct Efficiencies {
  float km;  // maintenance
  float kf;  // fattening and growth
  float kl;  // lactation
};

Efficiencies efficiencies(float q);
float net_maintenance(const Description& d);  // Em, MJ/day
float pregnancy_energy(float days_pregnant);  // MEp, MJ/day
float conceptus_gain(float days_pregnant);    // G, kg/day
// Delta W' of the growth method: the entered change, less the conceptus gain when pregnant.
float growth_weight_change(const Description& d);
bool uses_lactation_method(const Description& d);
// Total metabolisable energy (MJ/day) at metabolisability q, by the method the yield chooses.
float metabolisable_energy(const Description& d, float q);
float dry_matter_intake(const Description& d);  // DMI, kg/day

struct Nitrogen {
  float rumen_degradable;  // RDN, g/day
  float undegradable;      // UDN, g/day
  float total;             // N, g/day
};
// Delta W*: the change the protein of gain is worked from.
float protein_weight_change(const Description& d);
Nitrogen nitrogen_needs(const Description& d, float metabolisable_energy);

struct Minerals {
  float calcium;     // g/day
  float phosphorus;  // g/day
  float magnesium;   // g/day
};
Minerals mineral_needs(const Description& d);

}  // namespace mixmate::requirements

// The chosen set as its file holds it, and back: the cost of dry matter from FW cost and DM
// on the way out, FW cost from the cost of dry matter and DM on the way in.
#include "formats/chosen_set_file.hpp"

#include "formats/dry_matter.hpp"
#include "formats/limits.hpp"

namespace mixmate::formats {

namespace {

// Components of the file's eight nutrient groups, in file order.
constexpr int kGroupComponents[] = {component::me,  component::cp,   component::rdp,
                                    component::udp, component::ca,   component::phos,
                                    component::mg,  component::fibre};

float dm_cost(const ChosenIngredient& p) {
  return dm_cost_from_fresh_price(p.value[component::fw_cost], p.value[component::dm]);
}

ChosenRecord to_record(const ChosenIngredient& p) {
  ChosenRecord record{
      p.name, p.restriction, dm_cost(p), p.value[component::dm], p.value[component::fat], {}};
  for (size_t g = 0; g < kNutrientGroups; ++g)
    record.nutrient[g] = p.value[static_cast<size_t>(kGroupComponents[g])];
  return record;
}

ChosenIngredient from_record(const ChosenRecord& record) {
  ChosenIngredient p;
  p.name = record.name;
  p.restriction = record.restriction;
  p.value[component::dm] = record.dry_matter;
  p.value[component::fw_cost] =
      static_cast<float>(typed_fresh_price(record.dm_cost, record.dry_matter));
  p.value[component::fat] = record.fat;
  for (size_t g = 0; g < kNutrientGroups; ++g)
    p.value[static_cast<size_t>(kGroupComponents[g])] = record.nutrient[g];
  return p;
}

}  // namespace

int position_without_dry_matter(const ChosenSet& chosen) {
  for (int i = 1; i <= chosen.ingredient_count; ++i)
    if (chosen.at(i).value[component::dm] == 0) return i;
  return 0;
}

std::optional<std::string> problem_limit_fault(const ChosenSet& chosen) {
  return problem_limit_fault(chosen.ingredient_count, chosen.max_restriction_count,
                             chosen.min_restriction_count);
}

std::string chosen_set_bytes(const ChosenSet& chosen) {
  ChosenFile file;
  file.ingredient_count = chosen.ingredient_count;
  file.max_restriction_count = chosen.max_restriction_count;
  file.min_restriction_count = chosen.min_restriction_count;
  for (int i = 1; i <= chosen.ingredient_count; ++i) file.at(i) = to_record(chosen.at(i));
  return chosen_file_bytes(file);
}

ChosenSet read_chosen_set(std::string_view contents) {
  const ChosenFile file = read_chosen_file(contents);
  ChosenSet chosen;
  chosen.ingredient_count = file.ingredient_count;
  chosen.max_restriction_count = file.max_restriction_count;
  chosen.min_restriction_count = file.min_restriction_count;
  for (int i = 1; i <= file.ingredient_count; ++i) chosen.at(i) = from_record(file.at(i));
  return chosen;
}

}  // namespace mixmate::formats

// Report texts shared by the screen and the printer, built through the picture forms.
#include "gauge/report_rows.hpp"

#include "core/number_forms.hpp"

namespace mixmate::gauge {

std::string padded_label(size_t item) {
  std::string label(kItemLabels[item]);
  if (label.size() < 25) label.resize(25, ' ');
  return label;
}

std::string item_numbers(const RequirementSet& set, size_t item) {
  const float per_kg = set.items[item];
  return picture_form(per_kg, "####.##") +
         picture_form(per_kg * set.dm_intake, "            ####.##");
}

std::string intake_sentence(float dm_intake) {
  return "This assumes a dry matter intake of " + picture_form(dm_intake, "###.##") + " kg/day";
}

}  // namespace mixmate::gauge

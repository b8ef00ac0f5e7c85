/*
 * Scales a ration per head up to the weights a herd's day takes. The overload given a
 * FormulationResult only gathers its listed entries and passes them to the other, where all the
 * arithmetic is. That one calls load_of for the whole day when there is no mixer, otherwise for
 * one full mixer and for what is left over.
 */
#include "cli/mixer_sheet.hpp"

#include <cmath>

namespace mixmate::cli {

namespace {

constexpr double kLeastPartLoad = 0.0005;  // kg: less than this is no last load

// Each feed's part of `kg`, in the order of the file.
std::vector<LoadLine> load_of(const std::vector<LoadLine>& per_head, double per_head_total,
                              double kg) {
  std::vector<LoadLine> load;
  // Scaling by kg / per_head_total keeps the proportions: 6 kg of a 12 kg ration becomes 1500 kg
  // of a 3000 kg load. The total must not be zero, and the load adds up to kg only if it is the
  // sum of the lines.
  for (const LoadLine& feed : per_head) load.push_back({feed.name, kg * feed.kg / per_head_total});
  return load;
}

}  // namespace

MixerSheet mixer_sheet(const formulation::FormulationResult& result, int head, double capacity_kg) {
  std::vector<LoadLine> per_head;  // the listed entries in the order of the file
  for (int j = 1; j <= static_cast<int>(result.ingredients.size()); ++j)
    if (const formulation::ResultEntry* entry = result.entry_of(j))
      per_head.push_back({entry->name, entry->fresh_amount});
  return mixer_sheet(per_head, result.total_fresh_intake, head, capacity_kg);
}

MixerSheet mixer_sheet(const std::vector<LoadLine>& per_head, double per_head_total, int head,
                       double capacity_kg) {
  MixerSheet sheet;
  sheet.head = head;
  sheet.capacity_kg = capacity_kg;
  sheet.day_kg = per_head_total * head;
  if (capacity_kg <= 0) {
    sheet.last_load = load_of(per_head, per_head_total, sheet.day_kg);
    return sheet;
  }
  // With 10000 kg and a 3000 kg mixer this gives 3 full loads and leaves 1000 kg. The 1e-9 keeps a
  // quotient that rounding left just under a whole number, such as 2.9999999999, from losing a
  // load; the rest may then be slightly negative, which the least part load test drops.
  sheet.full_loads = static_cast<long>(std::floor(sheet.day_kg / capacity_kg + 1e-9));
  const double rest = sheet.day_kg - static_cast<double>(sheet.full_loads) * capacity_kg;
  if (sheet.full_loads > 0) sheet.full_load = load_of(per_head, per_head_total, capacity_kg);
  if (rest >= kLeastPartLoad) sheet.last_load = load_of(per_head, per_head_total, rest);
  return sheet;
}

}  // namespace mixmate::cli

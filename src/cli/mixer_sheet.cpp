#include "cli/mixer_sheet.hpp"

#include <cmath>

namespace mixmate::cli {

namespace {

constexpr double kLeastPartLoad = 0.0005;  // kg: less than this is no last load

// The listed entries in the order of the file.
std::vector<LoadLine> load_of(const formulation::FormulationResult& result, double kg) {
  std::vector<LoadLine> load;
  for (int j = 1; j <= static_cast<int>(result.ingredients.size()); ++j)
    if (const formulation::ResultEntry* entry = result.entry_of(j))
      load.push_back({entry->name, kg * entry->fresh_amount / result.total_fresh_intake});
  return load;
}

}  // namespace

MixerSheet mixer_sheet(const formulation::FormulationResult& result, int head, double capacity_kg) {
  MixerSheet sheet;
  sheet.head = head;
  sheet.capacity_kg = capacity_kg;
  sheet.day_kg = static_cast<double>(result.total_fresh_intake) * head;
  if (capacity_kg <= 0) {
    sheet.last_load = load_of(result, sheet.day_kg);
    return sheet;
  }
  sheet.full_loads = static_cast<long>(std::floor(sheet.day_kg / capacity_kg + 1e-9));
  const double rest = sheet.day_kg - static_cast<double>(sheet.full_loads) * capacity_kg;
  if (sheet.full_loads > 0) sheet.full_load = load_of(result, capacity_kg);
  if (rest >= kLeastPartLoad) sheet.last_load = load_of(result, rest);
  return sheet;
}

}  // namespace mixmate::cli

#include "cli/mixer_sheet.hpp"

#include <cmath>

namespace mixmate::cli {

namespace {

constexpr double kLeastPartLoad = 0.0005;  // kg: less than this is no last load

std::vector<LoadLine> load_of(const RationReport& report, double kg) {
  std::vector<LoadLine> load;
  for (const IngredientFigures& f : report.ingredients)
    if (f.used)
      load.push_back({f.name, kg * f.fresh_kg_per_head_per_day / report.fresh_kg_per_head_per_day});
  return load;
}

}  // namespace

MixerSheet mixer_sheet(const RationReport& report, int head, double capacity_kg) {
  MixerSheet sheet;
  sheet.head = head;
  sheet.capacity_kg = capacity_kg;
  sheet.day_kg = report.fresh_kg_per_head_per_day * head;
  if (capacity_kg <= 0) {
    sheet.last_load = load_of(report, sheet.day_kg);
    return sheet;
  }
  sheet.full_loads = static_cast<long>(std::floor(sheet.day_kg / capacity_kg + 1e-9));
  const double rest = sheet.day_kg - static_cast<double>(sheet.full_loads) * capacity_kg;
  if (sheet.full_loads > 0) sheet.full_load = load_of(report, capacity_kg);
  if (rest >= kLeastPartLoad) sheet.last_load = load_of(report, rest);
  return sheet;
}

}  // namespace mixmate::cli

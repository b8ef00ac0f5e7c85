// The mixer sheet: the day's fresh weight for a herd split into full loads of the mixer's
// capacity and one last part load, each load the kilograms fresh of every ingredient in the
// ration, in the order of the file.
#pragma once

#include <string>
#include <vector>

#include "formulation/formulation_result.hpp"

namespace mixmate::cli {

struct LoadLine {
  std::string name;
  double kg = 0;
};

struct MixerSheet {
  int head = 0;
  double capacity_kg = 0;  // 0: no mixer, the herd's day as one list
  double day_kg = 0;       // fresh weight for the herd per day
  long full_loads = 0;
  std::vector<LoadLine> full_load;
  std::vector<LoadLine> last_load;  // empty when the day fills whole loads
};

// Requires a result with a ration, head >= 1 and capacity >= 0.
MixerSheet mixer_sheet(const formulation::FormulationResult& result, int head, double capacity_kg);
// The same from each feed's kg fresh per head per day in the ration and their total.
MixerSheet mixer_sheet(const std::vector<LoadLine>& per_head, double per_head_total, int head,
                       double capacity_kg);

}  // namespace mixmate::cli

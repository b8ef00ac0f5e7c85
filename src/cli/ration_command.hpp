// The formulate and sweep commands' work for a ration file.
#pragma once

#include <optional>
#include <string>

#include "cli/ration_loading.hpp"
#include "formats/csv_text.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::cli {

// Solves the ration on the general engine and prints it in `format` (text, json, csv), with
// the mixer sheet of a herd when asked;
// the exit status: 0 with a ration, 1 without.
struct HerdRun {
  std::optional<int> head;      // the herd's feed for a day
  std::optional<double> mixer;  // in loads of this many kg fresh
};
int formulate_ration_file(const LoadedRation& ration, const std::string& format,
                          formats::LineEnd csv_end, const HerdRun& herd);

// The map of a feed's price or a limit's value of a ration file: blend's exact map when
// blend can hold the file, the general engine's otherwise. CommandFailure when it cannot be
// made.
formulation::SweepMap sweep_ration_file(const LoadedRation& ration, const std::string& price,
                                        const std::string& limit, double from, double to);

}  // namespace mixmate::cli

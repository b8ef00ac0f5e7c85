// The formulate command's work for a ration file that blend cannot hold.
#pragma once

#include <string>

#include "cli/ration_loading.hpp"
#include "formats/csv_text.hpp"

namespace mixmate::cli {

// Solves the ration on the general engine and prints it in `format` (text, json, csv);
// the exit status: 0 with a ration, 1 without.
int formulate_ration_file(const LoadedRation& ration, const std::string& format,
                          formats::LineEnd csv_end, bool herd_asked);

}  // namespace mixmate::cli

// The formulate command's forms of a ration file's answer on the general engine: text within
// 80 columns (wider only for long feed names and labels), JSON and CSV (one row per feed, the
// columns of an .NGR's answer).
#pragma once

#include <string>

#include "formats/csv_text.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::cli {

// A reason that runs on (a range that could not be checked) is filled at blanks to `width`.
std::string ration_text(const formulation::RationResult& result, size_t width = 80);
std::string ration_json(const formulation::RationResult& result);
std::string ration_csv(const formulation::RationResult& result, formats::LineEnd end);

}  // namespace mixmate::cli

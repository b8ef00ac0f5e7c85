// The formulate command's three forms of a ration report: text within 80 columns, JSON
// and CSV (one row per ingredient).
#pragma once

#include <optional>
#include <string>

#include "cli/mixer_sheet.hpp"
#include "cli/ration_report.hpp"
#include "formats/csv_text.hpp"

namespace mixmate::cli {

std::string report_text(const RationReport& report, const std::optional<MixerSheet>& sheet);
std::string report_json(const RationReport& report, const std::optional<MixerSheet>& sheet);
std::string report_csv(const RationReport& report, formats::LineEnd end = formats::LineEnd::lf);

// "optimal", "infeasible", "unbounded", "iteration_limit".
std::string outcome_word(formulation::SolveOutcome outcome);

}  // namespace mixmate::cli

// The formulate command's three forms of a solve's result: text within 80 columns, JSON
// and CSV (one row per ingredient).
#pragma once

#include <optional>
#include <string>

#include "formats/csv_text.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::cli {

using formulation::FormulationProblem;
using formulation::FormulationResult;

// An infeasible problem's explanation is filled to `width` columns.
std::string report_text(const FormulationProblem& problem, const FormulationResult& result,
                        size_t width = 80);
std::string report_json(const FormulationProblem& problem, const FormulationResult& result);
// Without a ration, nothing that looks like one: the single row "outcome,WORD".
std::string report_csv(const FormulationResult& result,
                       formats::LineEnd end = formats::LineEnd::lf);

// "optimal", "infeasible", "unbounded", "iteration_limit".
std::string outcome_word(formulation::SolveOutcome outcome);

}  // namespace mixmate::cli

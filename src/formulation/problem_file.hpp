// The problem built from the two input files: the chosen-ingredient file with its
// restriction rows and nutrient groups, and the requirement file's right-hand sides.
#pragma once

#include <string_view>

#include "formats/chosen_file.hpp"
#include "formats/file_refused.hpp"
#include "formats/requirement_file.hpp"
#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

using formats::FileRefused;

// Empties every name, label, restriction, cost, coefficient and requirement.
void discard_problem(FormulationProblem& problem);

// Fills an emptied problem from a chosen-ingredient file: ingredients, the fat row, the
// maximum restriction rows, the nutrient rows and the minimum restriction rows, with their
// labels. A file beyond the problem's limits or inconsistent with itself throws FileRefused.
void build_ingredients(const formats::ChosenFile& file, FormulationProblem& problem);

// The fat maximum, the eight nutrient requirements, the intake and the description lines.
void add_requirements(const formats::RequirementFile& file, FormulationProblem& problem);

// Reads a chosen-ingredient file (its whole contents) and builds the problem from it. Read
// failures throw FileRefused with 13 or 62 (is_read_failure()); other refusals say why.
void read_ingredient_file(std::string_view contents, FormulationProblem& problem);

// Reads a requirement file into the problem's right-hand sides; refusals as above.
void read_requirement_file(std::string_view contents, FormulationProblem& problem);

// Counts, "Tie" and "Excl" rows, the labels still missing and slack_label; run after a load
// and again on a return to the problem, where it keeps every edit.
void construct_model(FormulationProblem& problem);

}  // namespace mixmate::formulation

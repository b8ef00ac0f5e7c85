// Reading the two input files into the problem: the chosen-ingredient file with its
// restriction rows and nutrient groups, and the requirement file's right-hand sides.
#pragma once

#include <stdexcept>
#include <string>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

// A file that reads but cannot make a problem blend can hold; what() is the message shown.
class ProblemRefused : public std::runtime_error {
 public:
  explicit ProblemRefused(const std::string& message) : std::runtime_error(message) {}
};

// Empties every name, label, restriction, cost, coefficient and requirement.
void discard_problem(FormulationProblem& problem);

// Reads a chosen-ingredient file (its whole contents) into an emptied problem: ingredients,
// the fat row, the maximum restriction rows, the nutrient rows and the minimum restriction
// rows, with their labels. Read failures throw ErrorCondition (13, 62); files beyond the
// problem's capacities or inconsistent with themselves throw ProblemRefused.
void read_ingredient_file(const std::string& contents, FormulationProblem& problem);

// Reads a requirement file: the fat maximum, the eight nutrient requirements, the intake
// and the four description lines. Read failures throw ErrorCondition.
void read_requirement_file(const std::string& contents, FormulationProblem& problem);

// Counts, "Tie" and "Excl" rows, the labels still missing and slack_label; run after a load
// and again on a return to the problem, where it keeps every edit.
void construct_model(FormulationProblem& problem);

}  // namespace mixmate::formulation

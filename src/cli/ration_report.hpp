// Every figure the formulate command reports, taken from the formulation library as blend
// takes them: the mix on a dry and a fresh basis, the costs, each row beside what the ration
// supplies, the binding rows with their shadow costs and the over-supplied rows from the
// result; break-even prices and price ranges from the ranges of the final tableau; for an
// infeasible problem the conflicting rows, the smallest relaxation and the lines that
// explain them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::cli {

struct IngredientFigures {
  std::string name;
  float dm_g_per_kg = 0;            // dry matter of the ingredient, g/kg fresh
  float price_fresh_per_tonne = 0;  // $ per tonne fresh
  double share_g_per_kg_dm = 0;     // of the ration's dry matter; 0 when unused
  double share_g_per_kg_fresh = 0;  // of the ration's fresh weight
  double fresh_kg_per_head_per_day = 0;
  bool used = false;
  // An ingredient out of the ration's basis: the price at which it would come in, which
  // may be 0 or below (it would come in at no positive price).
  std::optional<double> break_even_fresh_per_tonne;
  // An ingredient in the basis: the range its price can move over while the ration keeps
  // its make-up; an empty end is unbounded.
  std::optional<std::array<std::optional<double>, 2>> price_range_fresh_per_tonne;
};

struct RowFigures {
  int row = 0;  // the problem row
  std::string label;
  formulation::Relation relation = formulation::Relation::at_least;
  float requirement = 0;
  std::optional<double> supplied;  // for an optimal ration
  double shadow_cost = 0;          // c/kg DM per unit of the row; 0 when not binding
  bool binding = false;
  bool over_supplied = false;
};

// A requirement the smallest relaxation moves, and the value it can be met at.
struct RelaxedRow {
  std::string label;
  float requirement = 0;  // as the file holds it
  double reachable = 0;
};

struct RationReport {
  formulation::SolveOutcome outcome = formulation::SolveOutcome::infeasible;
  std::array<std::string, formulation::kDescriptionLines> description;
  float dm_intake = 0;           // kg DM per head per day
  double cost_per_kg_dm = 0;     // c
  double cost_per_kg_fresh = 0;  // c
  double cost_per_head_per_day = 0;
  double fresh_kg_per_head_per_day = 0;
  std::vector<IngredientFigures> ingredients;  // every ingredient of the file, in its order
  std::vector<RowFigures> rows;                // the "<=" and ">=" rows, in problem order
  // For an infeasible problem that can be explained: the labels of the rows that cannot
  // hold together, the smallest relaxation (none when it could not be found) and the
  // explanation in words.
  std::optional<std::vector<std::string>> conflict;
  std::optional<std::vector<RelaxedRow>> relaxation;
  std::vector<std::string> explanation;
};

// Reads both files (a CommandFailure "FILE: reason" when one cannot make a problem) and
// builds the model.
formulation::FormulationProblem read_problem(const std::string& feeds, const std::string& needs);
// Solves the problem as blend does. Values beyond what the solver can handle, which blend
// reports in place of an answer, throw a CommandFailure with status 2 that names the largest.
RationReport report_ration(const formulation::FormulationProblem& problem);

}  // namespace mixmate::cli

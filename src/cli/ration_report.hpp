// Every figure the formulate command reports, computed once from the solve exactly as blend
// computes them: the mix on a dry and a fresh basis, the costs, each row beside what the
// ration supplies, the binding rows with their shadow costs and the over-supplied rows.
// Break-even prices, price ranges and, for an infeasible problem, the conflicting rows and
// their relaxation come from the explanation figures; where those are not computed the
// fields stay empty and are reported as null.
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
  std::optional<double> break_even_fresh_per_tonne;  // an unused ingredient's
  // A used ingredient's price range; an empty end is unbounded.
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

struct Relaxation {
  std::string label;
  float requirement = 0;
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
  std::optional<std::vector<std::string>> conflict;
  std::optional<std::vector<Relaxation>> relaxation;
};

// Reads both files (a CommandFailure "FILE: reason" when one cannot make a problem), builds
// the model and solves it as blend does.
formulation::FormulationProblem read_problem(const std::string& feeds, const std::string& needs);
RationReport report_ration(const formulation::FormulationProblem& problem);

}  // namespace mixmate::cli

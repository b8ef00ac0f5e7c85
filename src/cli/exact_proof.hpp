// The check of a formulate answer in exact rational arithmetic: every value of the problem
// as the programs read it (the single-precision number nearest each decimal of the files,
// exactly), the shares and duals worked out exactly from the answer's basis, and an
// infeasible problem's Farkas multipliers taken exactly as written.
#pragma once

#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::cli {

// An answer as the JSON of formulate gives it.
struct ClaimedAnswer {
  std::string outcome;                     // "optimal", "infeasible", ...
  std::vector<int> basic_ingredients;      // optimal: 1-based
  std::vector<int> basic_rows;             // optimal: problem rows whose surplus/slack is basic
  std::vector<double> shares;              // optimal: fraction of the DM, per ingredient
  std::vector<double> shares_g_per_kg_dm;  // optimal: as listed, per ingredient
  std::vector<double> shadow_costs;        // optimal: per "<=" and ">=" row, 0 when not binding
  double cost_per_kg_dm = 0;
  std::vector<double> farkas;  // infeasible: per problem row
};

// The answer in the JSON text of formulate; std::invalid_argument when it is not one.
ClaimedAnswer answer_from_json(const std::string& text);

// Empty when the answer is proved; else the first condition that fails, in words.
std::string first_violation(const formulation::FormulationProblem& problem,
                            const ClaimedAnswer& answer);

}  // namespace mixmate::cli

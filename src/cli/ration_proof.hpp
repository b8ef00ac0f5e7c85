// The check of a ration file's answer on the general engine in exact rational arithmetic:
// the file rebuilt into the linear program the answer's figures come from, the answer's basis
// proved optimal on it (or its Farkas multipliers proved to leave no ration), and its figures
// shown to be those of the proof.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/ration_model.hpp"

namespace mixmate::cli {

// An answer as the JSON of formulate gives it for a ration file on the general engine.
struct RationClaim {
  std::string outcome;  // "optimal", "stopped", "infeasible", ...
  bool practical_levels = false;
  double cost_per_kg_dm = 0;
  std::vector<double> shares_g_per_kg_dm;       // per feed, as listed
  std::vector<double> shadow_costs;             // per row but the tie
  std::vector<std::optional<double>> supplied;  // per row but the tie
  std::vector<bool> feeds_in_use;               // practical levels: the feeds fixed in use
  std::vector<double> shares;                   // per feed, in full precision
  std::vector<double> row_duals;                // per row, the tie last
  formulation::LpBasis basis;
  std::vector<double> farkas;  // no ration: per row, the tie last
};

// The answer in the JSON text; std::invalid_argument when it is not one of a ration file.
RationClaim ration_claim_from_json(const std::string& text);

// Empty when the answer is proved; else the first condition that fails, in words. With
// practical levels a ration is proved on the program with its feeds' use fixed (and the
// levels and the most feeds shown to hold); that no other choice of feeds costs less is the
// search's, and is not part of the proof. No ration is proved for the rows without the
// practical levels, which then holds with them too.
std::string first_ration_violation(const formulation::RationModel& model, const RationClaim& claim);

}  // namespace mixmate::cli

// The least-cost ration of a ration model on the general engine, and every figure a view
// shows of it: the mix, the costs, each row beside its limits with its shadow cost, the
// price ranges, and for a problem without a ration the rows at fault, what they can reach
// and the smallest relaxation.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/ration_model.hpp"

namespace mixmate::formulation {

enum class RationStatus {
  optimal,     // proven least-cost
  stopped,     // a node or time limit stopped the search: the best ration found
  infeasible,  // no ration meets the rows (and practical levels)
  unbounded,
  undecided  // the engine could not settle it; `reason` says why
};

struct RationFeedFigures {
  std::string name;
  double dm_g_per_kg = 0;            // dry matter of the feed, g/kg fresh
  double price_fresh_per_tonne = 0;  // $
  bool used = false;
  double share_g_per_kg_dm = 0;
  double share_g_per_kg_fresh = 0;
  double fresh_kg_per_head_per_day = 0;
  double practical_level_g_per_kg = 0;  // 0: none
  // Out of the ration: the price at or below which it would come in (0 or below: at no
  // positive price). In it: the prices over which this same ration stays least-cost; an
  // absent end is unbounded, and a low end is absent too when no price above 0 ends it.
  std::optional<double> break_even_fresh_per_tonne;
  std::optional<std::array<std::optional<double>, 2>> price_range_fresh_per_tonne;
  bool never_enters = false;  // out of the ration, and no ration of the rows can hold it
  std::string range_refused;  // not empty: the range could not be checked, and why
};

enum class BindingSide { none, min, max };

struct RationRowFigures {
  std::string label;
  RationRowKind kind = RationRowKind::nutrient;
  std::string unit;                // none for a ratio
  std::optional<double> min, max;  // in the row's own unit (a ratio: the ratio)
  std::optional<double> supplied;  // by an optimal ration, same unit
  // The cost change per unit of the binding limit, c/kg DM: raising a binding min by one
  // raises the cost by this much, raising a binding max by one lowers it by this much.
  double shadow_cost = 0;
  BindingSide binding = BindingSide::none;
  // A binding limit: the values it can move over while the shadow cost holds (an absent end
  // is unbounded); none for a ratio, or when it could not be made sure of.
  std::optional<std::array<std::optional<double>, 2>> limit_range;
  std::string limit_range_refused;  // not empty: the range could not be made sure of, and why
  int line = 0;
};

struct RelaxedLimit {
  std::string label;
  BindingSide side = BindingSide::min;  // which limit moves
  double limit = 0;                     // as the file has it
  double relaxed = 0;                   // the smallest change: what can be met
};

// The proof of the answer on the linear program the figures come from: linear_program_of the
// model, or, with practical levels, linear_program_with_uses of the feeds the search put in use.
struct RationCertificate {
  std::vector<bool> in_use;      // practical levels: each feed in use in the ration found
  std::vector<double> x;         // a ration: each column's value (a feed's share of the DM)
  std::vector<double> row_dual;  // a ration: each row's dual, in model order (the tie too)
  LpBasis basis;                 // a ration: the optimal basis the figures are read from
  std::vector<double> farkas;    // no ration of the rows: a multiplier per row (the tie too)
};

struct RationResult {
  RationStatus status = RationStatus::undecided;
  std::string reason;  // stopped or undecided: why, in words
  // Practical levels: solved by branch and bound; the shadow costs and price ranges are then
  // those of the final LP with each feed's use fixed as the answer has it.
  bool integer = false;
  double best_bound = 0, gap = 0;  // stopped: no ration costs less than best_bound
  int nodes = 0;

  double dm_intake = 0;
  std::array<std::string, formats::kDescriptionLines> description{};
  double cost_per_kg_dm = 0, cost_per_kg_fresh = 0, cost_per_head_per_day = 0;
  double fresh_kg_per_head_per_day = 0;
  std::vector<RationFeedFigures> feeds;  // every feed of the model, in its order
  std::vector<RationRowFigures> rows;    // every row but the tie, in model order

  // No ration: the rows that cannot hold together, the smallest relaxation (nothing when it
  // could not be found) and the explanation in words.
  std::vector<std::string> conflict;
  std::optional<std::vector<RelaxedLimit>> relaxation;
  std::vector<std::string> explanation;

  RationCertificate certificate;
};

struct RationSolveOptions {
  MipOptions search;  // node and time limits of the practical levels' search
};

// Solves the model (branch and bound when it has practical levels) and makes every figure.
RationResult solve_ration(const RationModel& model, const RationSolveOptions& options = {});

// The words of a status ("optimal", "stopped", ...) and of a row's kind ("requirement", ...).
const char* status_word(RationStatus status);
const char* kind_word(RationRowKind kind);
// "<=", ">=", "between" or "=" for a row's limits.
const char* relation_word(const RationRowFigures& row);

}  // namespace mixmate::formulation

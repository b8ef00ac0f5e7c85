// Several pens fed together from the stock on hand: one linear program of every pen's
// ration (a block of its rows over its own feed shares) and one row per feed in stock
// (the tonnes fresh all pens use over the days, at most the stock), at the least total cost.
// The answer: each pen's shares, each stock's use and the value of one more tonne; for stock
// that cannot carry every pen, the pens and stocks that clash and the least extra stock.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/ration_model.hpp"

namespace mixmate::formulation {

struct FarmPenModel {
  std::string name;
  RationModel model;  // without integer conditions
  int head = 1;
};

struct FarmStockLimit {
  std::string feed;  // matched case-blind with the pens' feeds
  double tonnes = 0;
};

struct FarmProblem {
  int days = 1;
  std::vector<FarmPenModel> pens;
  std::vector<FarmStockLimit> stock;
};

struct PenPlan {
  std::vector<double> shares;        // of the pen model's feeds, fractions of the DM
  double cost_per_kg_dm = 0;         // c
  double cost_per_head_per_day = 0;  // c
};

struct StockPlan {
  std::string feed;
  double tonnes = 0;                   // on hand
  double used = 0, left = 0;           // tonnes fresh over the days
  std::optional<double> days_lasting;  // at this rate; none when not used
  double value_per_tonne = 0;          // $/t fresh: what one more tonne saves
  double price_per_tonne = 0;          // $/t fresh, as the pens price it
  bool limiting = false;               // all of it used, and more would save
  std::vector<std::string> pens;       // the pens whose rations hold the feed
};

struct ExtraStock {
  std::string feed;
  double tonnes = 0;  // the least more it takes
};

struct FarmPlan {
  LpStatus status = LpStatus::undecided;
  std::string reason;     // undecided: why
  double total_cost = 0;  // $ over the days
  std::vector<PenPlan> pens;
  std::vector<StockPlan> stock;
  // infeasible: the pens that have no ration even alone, or the stocks that clash with the
  // pens that use them and the least extra stock that lets every pen be fed
  std::vector<std::string> pens_without_ration;
  std::vector<ExtraStock> least_change;
  std::vector<std::string> clashing_pens;
};

class FarmRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program: pen p's feeds are columns offset(p) .. offset(p) + feeds - 1 (the objective in
// $ over the days), then one row per stock after all the pens' rows. FarmRefused for a stock
// no pen has, or a pen with integer conditions.
LinearProgram farm_program(const FarmProblem& farm);
// The first column of each pen in farm_program.
std::vector<int> pen_offsets(const FarmProblem& farm);

FarmPlan plan_farm(const FarmProblem& farm);

}  // namespace mixmate::formulation

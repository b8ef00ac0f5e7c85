/*
 * Stacks the linear programs of the pens into one, adds a coupling row per stock, solves it and
 * reads the result back per pen and per stock. plan_farm drives this; when the joint program is
 * infeasible, explain_infeasible first solves the pens one by one and then a program whose stocks
 * may grow. Shares are found through pen_offsets, so a pen's block must have one column per feed,
 * in the model's order. The stock rows must stay last, because both readers locate them by
 * counting back from the end of the rows.
 */
#include "formulation/farm_plan.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mixmate::formulation {

namespace {

// A share at or below this counts as not fed, both when listing a stock's pens and when naming
// clashing pens.
constexpr double kUsedShare = 1e-9;
constexpr double kLimitingValue = 1e-7;  // $/t: a dual below this is no value

bool same_name(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// The first match wins when a pen lists a name twice; callers must test for -1 before using the
// result as an index.
int feed_index(const RationModel& model, const std::string& name) {
  for (size_t j = 0; j < model.feeds.size(); ++j)
    if (same_name(model.feeds[j].name, name)) return static_cast<int>(j);
  return -1;
}

// kg DM a pen eats over the days.
double pen_dm(const FarmProblem& farm, const FarmPenModel& pen) {
  return pen.head * static_cast<double>(farm.days) * pen.model.dm_intake;
}

// The stock rows: pen p's column of the feed with its tonnes fresh per unit share.
std::vector<std::pair<int, double>> stock_entries(const FarmProblem& farm,
                                                  const std::vector<int>& offsets,
                                                  const std::string& feed) {
  std::vector<std::pair<int, double>> entries;
  for (size_t p = 0; p < farm.pens.size(); ++p) {
    const FarmPenModel& pen = farm.pens[p];
    const int j = feed_index(pen.model, feed);
    if (j < 0) continue;
    const double dm = pen.model.feeds[static_cast<size_t>(j)].dry_matter;
    // Keeps the division below away from zero. If this leaves no entry for any pen, farm_program
    // refuses the stock.
    if (dm <= 0) continue;
    // For example, 50 head eating 10 kg DM over 30 days take 15000 kg DM; at 500 g/kg a share of 1
    // is 15000 / 500 = 30 t fresh.
    entries.emplace_back(offsets[p] + j, pen_dm(farm, pen) / dm);  // kg DM / (g/kg) = t fresh
  }
  return entries;
}

}  // namespace

std::vector<int> pen_offsets(const FarmProblem& farm) {
  std::vector<int> offsets;
  int at = 0;
  for (const FarmPenModel& pen : farm.pens) {
    offsets.push_back(at);
    // Advances by the feed count, so pens with 4, 3 and 5 feeds start at columns 0, 4 and 7.
    at += static_cast<int>(pen.model.feeds.size());
  }
  return offsets;
}

LinearProgram farm_program(const FarmProblem& farm) {
  LinearProgram lp;
  const std::vector<int> offsets = pen_offsets(farm);
  for (const FarmPenModel& pen : farm.pens) {
    if (pen.model.has_integer_conditions())
      throw FarmRefused("pen " + pen.name +
                        ": practical levels and a most number of feeds are not planned across "
                        "pens; leave them out of its ration");
    const LinearProgram block = linear_program_of(pen.model, false);
    // Taken before the block's columns are added, so that column c of the block lands at first +
    // c. It has to agree with offsets[p], which the stock rows use.
    const int first = lp.columns;
    // With 15000 kg DM the scale is 150, so a feed at 20 c/kg DM costs $3000 at a share of 1.
    // Weighting by the pen's DM is what makes costs comparable between pens sharing a stock.
    const double scale = pen_dm(farm, pen) / 100;  // c/kg DM over the pen's DM, in $
    for (int c = 0; c < block.columns; ++c)
      lp.add_column(
          block.cost[static_cast<size_t>(c)] * scale, block.column_lower[static_cast<size_t>(c)],
          block.column_upper[static_cast<size_t>(c)],
          pen.name + " " +
              (block.column_name.empty() ? "" : block.column_name[static_cast<size_t>(c)]));
    // The pen's own rows touch only its own columns; the pens meet in the stock rows alone.
    for (int r = 0; r < block.rows; ++r) {
      std::vector<std::pair<int, double>> entries;
      for (int c = 0; c < block.columns; ++c)
        if (block.at(r, c) != 0) entries.emplace_back(first + c, block.at(r, c));
      lp.add_row(
          block.row_lower[static_cast<size_t>(r)], block.row_upper[static_cast<size_t>(r)], entries,
          pen.name + " " + (block.row_name.empty() ? "" : block.row_name[static_cast<size_t>(r)]));
    }
  }
  for (const FarmStockLimit& stock : farm.stock) {
    const auto entries = stock_entries(farm, offsets, stock.feed);
    if (entries.empty()) throw FarmRefused("stock of " + stock.feed + ": no pen has this feed");
    lp.add_row(-kNoBound, stock.tonnes, entries, "stock of " + stock.feed);
  }
  return lp;
}

namespace {

// Every pen alone; those without a ration.
std::vector<std::string> pens_alone_infeasible(const FarmProblem& farm) {
  std::vector<std::string> pens;
  // Stock limits play no part here. A pen whose solve ends in any status but infeasible is not
  // reported.
  for (const FarmPenModel& pen : farm.pens)
    if (solve_linear_program(linear_program_of(pen.model, false)).status == LpStatus::infeasible)
      pens.push_back(pen.name);
  return pens;
}

// The least extra stock: each stock row gets a column of extra tonnes, the only cost.
void explain_infeasible(const FarmProblem& farm, FarmPlan& plan) {
  plan.pens_without_ration = pens_alone_infeasible(farm);
  // More stock cannot help a pen that has no ration even without stock limits, so the search for
  // extra tonnes ends here.
  if (!plan.pens_without_ration.empty()) return;
  LinearProgram lp = farm_program(farm);
  // With the ration costs at zero, the objective is just the sum of the extra tonnes, a tonne of
  // one feed counting as much as a tonne of another.
  std::fill(lp.cost.begin(), lp.cost.end(), 0.0);
  const int first_stock_row = lp.rows - static_cast<int>(farm.stock.size());
  std::vector<int> extra;
  for (size_t s = 0; s < farm.stock.size(); ++s) {
    const int c = lp.add_column(1, 0, kNoBound, "more " + farm.stock[s].feed);
    // The row becomes use - extra <= tonnes: a use of 35 t against a stock of 30 t needs an extra
    // of 5 t.
    lp.at(first_stock_row + static_cast<int>(s), c) = -1;
    extra.push_back(c);
  }
  const LpSolution relaxed = solve_linear_program(lp);
  if (relaxed.status != LpStatus::optimal) return;
  const std::vector<int> offsets = pen_offsets(farm);
  for (size_t s = 0; s < farm.stock.size(); ++s) {
    const double more = relaxed.x[static_cast<size_t>(extra[s])];
    if (more <= 1e-9) continue;
    plan.least_change.push_back({farm.stock[s].feed, more});
    for (size_t p = 0; p < farm.pens.size(); ++p) {
      const int j = feed_index(farm.pens[p].model, farm.stock[s].feed);
      // A pen clashes when the relaxed plan feeds it a stock that falls short; the search keeps a
      // pen short of two stocks from being listed twice.
      if (j >= 0 && relaxed.x[static_cast<size_t>(offsets[p] + j)] > kUsedShare &&
          std::find(plan.clashing_pens.begin(), plan.clashing_pens.end(), farm.pens[p].name) ==
              plan.clashing_pens.end())
        plan.clashing_pens.push_back(farm.pens[p].name);
    }
  }
}

}  // namespace

FarmPlan plan_farm(const FarmProblem& farm) {
  FarmPlan plan;
  const LinearProgram lp = farm_program(farm);
  const LpSolution s = solve_linear_program(lp);
  plan.status = s.status;
  plan.reason = s.reason;
  // Must come before the return below, which leaves the pens, stocks and cost empty for every
  // status but optimal.
  if (s.status == LpStatus::infeasible) explain_infeasible(farm, plan);
  if (s.status != LpStatus::optimal) return plan;
  plan.total_cost = s.objective;
  const std::vector<int> offsets = pen_offsets(farm);
  for (size_t p = 0; p < farm.pens.size(); ++p) {
    const RationModel& model = farm.pens[p].model;
    PenPlan pen;
    for (size_t j = 0; j < model.feeds.size(); ++j) {
      // Clamped because the solver's round-off can leave a share a hair below 0.
      const double share = std::max(0.0, s.x[static_cast<size_t>(offsets[p]) + j]);
      pen.shares.push_back(share);
      pen.cost_per_kg_dm += share * model.feeds[j].dm_cost;
    }
    pen.cost_per_head_per_day = pen.cost_per_kg_dm * model.dm_intake;
    plan.pens.push_back(std::move(pen));
  }
  const int first_stock_row = lp.rows - static_cast<int>(farm.stock.size());
  for (size_t k = 0; k < farm.stock.size(); ++k) {
    const FarmStockLimit& limit = farm.stock[k];
    const size_t row = static_cast<size_t>(first_stock_row) + k;
    StockPlan stock;
    stock.feed = limit.feed;
    stock.tonnes = limit.tonnes;
    stock.used = std::max(0.0, s.row_activity[row]);
    stock.left = std::max(0.0, limit.tonnes - stock.used);
    // A stock of 30 t of which 20 t go in 30 days lasts 30 / (20 / 30) = 45 days. The test avoids
    // dividing by a use of practically nothing.
    if (stock.used > 1e-12) stock.days_lasting = limit.tonnes / (stock.used / farm.days);
    // In a least-cost program more room under an upper limit can only lower the cost, so the dual
    // is 0 or negative; its negation is the saving in $ per tonne.
    stock.value_per_tonne = std::max(0.0, -s.row_dual[row]);
    stock.limiting = stock.value_per_tonne > kLimitingValue;
    for (size_t p = 0; p < farm.pens.size(); ++p) {
      const int j = feed_index(farm.pens[p].model, limit.feed);
      if (j < 0) continue;
      // Takes the first price other than 0 in pen order, so pens that price the feed differently
      // do not change it afterwards.
      if (stock.price_per_tonne == 0)
        stock.price_per_tonne = farm.pens[p].model.feeds[static_cast<size_t>(j)].fresh_price;
      if (plan.pens[p].shares[static_cast<size_t>(j)] > kUsedShare)
        stock.pens.push_back(farm.pens[p].name);
    }
    plan.stock.push_back(std::move(stock));
  }
  return plan;
}

}  // namespace mixmate::formulation

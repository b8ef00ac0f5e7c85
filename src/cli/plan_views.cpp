// The forms of a farm plan: text within 80 columns, JSON (each pen's ration as formulate's
// JSON of a ration file gives it) and CSV. Amounts of stock in tonnes fresh over the farm's
// days, money in $; the plan's own figures to ten significant digits.
#include "cli/plan_views.hpp"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "cli/ration_views.hpp"
#include "core/number_forms.hpp"
#include "core/text_columns.hpp"
#include "formats/json_text.hpp"
#include "formats/ration_file.hpp"

namespace mixmate::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace formulation;

// The price below which buying more of a stock pays: only for stock that is all used.
std::optional<double> buy_below(const StockPlan& s) {
  // Without a value here the text shows a dash, the JSON null and the CSV an empty cell.
  if (!s.limiting) return std::nullopt;
  // One more tonne saves its value on top of the price already counted for it: at $200 a tonne and
  // a value of $35, buying more pays below $235.
  return s.price_per_tonne + s.value_per_tonne;
}

std::string stock_text(const FarmPlan& plan, int days) {
  std::string out = "\nSTOCK ON HAND, tonnes fresh for " + std::to_string(days) + " days\n";
  out += "FEED           on hand     used     left  lasts days  1 t more   buy below\n";
  out += "                                                          $/t         $/t\n";
  for (const StockPlan& s : plan.stock) {
    // The widths 14, 8, 9, 9, 12, 10 and 12 make 74 columns and line up with the two heading lines
    // above, so a width changed here must change there too. A missing figure fills its 12 columns
    // with 11 spaces and a dash.
    out += padded(s.feed, 14) + fixed_form(s.tonnes, 1, 8) + fixed_form(s.used, 1, 9) +
           fixed_form(s.left, 1, 9) +
           (s.days_lasting ? fixed_form(*s.days_lasting, 1, 12) : std::string(11, ' ') + "-") +
           fixed_form(s.value_per_tonne, 2, 10) +
           (buy_below(s) ? fixed_form(*buy_below(s), 2, 12) : std::string(11, ' ') + "-") + "\n";
  }
  return out + "1 t more: the saving of one more tonne; buy below: buying more pays under it\n";
}

// Both endings close with a line end, which run_plan strips before it sends this text to standard
// error for CSV.
std::string infeasible_text(const FarmPlan& plan) {
  std::string out = "NO PLAN: the stock on hand cannot carry every pen\n";
  // A pen that has no ration even with ample stock is reported alone: more stock cannot help it,
  // so the clash and the least change are left out.
  if (!plan.pens_without_ration.empty()) {
    out += "Pens with no ration even with stock enough:";
    for (const std::string& pen : plan.pens_without_ration) out += " " + pen;
    return out + "\n(see mixmate formulate on each for why)\n";
  }
  out += "Pens that clash over the stock:";
  for (const std::string& pen : plan.clashing_pens) out += " " + pen;
  out += "\nThe least change: more stock of";
  for (const ExtraStock& more : plan.least_change)
    out += " " + more.feed + " " + fixed_form(more.tonnes, 2, 0) + " t";
  return out + " (or fewer head or days in the pens above)\n";
}

// Whatever is not optimal is worded as infeasible by the views, so any other status has to be
// turned away before them, as run_plan does.
bool optimal(const FarmAnswer& a) { return a.plan.status == LpStatus::optimal; }

// Names are compared folded, the same test pen_result uses to match a pen's feeds to the stock, so
// both pair the same feeds.
bool same_feed(const std::string& a, const std::string& b) {
  return formats::folded(a) == formats::folded(b);
}

// The first match counts. The pointer leads into plan.stock, so it holds only while the plan is
// alive and its stock list unchanged; null means the feed is not in stock.
const StockPlan* stock_of(const FarmPlan& plan, const std::string& feed) {
  for (const StockPlan& s : plan.stock)
    if (same_feed(s.feed, feed)) return &s;
  return nullptr;
}

// The plan's own figures to ten significant digits: the solve's last digits are noise
// (150.0000000000001 t used of 150 on hand).
double ten_digits(double value) {
  // Rounding goes through text and back, so the JSON number is the nearest double to the ten
  // digits that cell writes in the CSV, and the two forms agree.
  return std::strtod(significant_form(value, 10).c_str(), nullptr);
}
Json figure(double value) { return ten_digits(value); }
Json figure(const std::optional<double>& value) {
  // An absent figure becomes an explicit null, so its key stays in the object.
  return value ? Json(ten_digits(*value)) : Json(nullptr);
}
std::string cell(double value) { return significant_form(value, 10); }
std::string cell(const std::optional<double>& value) { return value ? cell(*value) : ""; }

Json stock_json(const StockPlan& s) {
  return {{"feed", s.feed},
          {"tonnes_on_hand", figure(s.tonnes)},
          {"tonnes_used", figure(s.used)},
          {"tonnes_left", figure(s.left)},
          {"days_lasting", figure(s.days_lasting)},
          {"value_per_tonne", figure(s.value_per_tonne)},
          {"price_fresh_per_tonne", figure(s.price_per_tonne)},
          {"buy_below_per_tonne", figure(buy_below(s))},
          {"limiting", s.limiting},
          {"pens", s.pens}};
}

Json pen_json(const PlannedPen& pen) {
  // The ration and the sheet arrive as finished JSON text from their own writers. Parsing them
  // again nests them as objects; assigned directly, they would be quoted strings.
  return {{"name", pen.name},
          {"head", pen.head},
          {"files", pen.files},
          {"ration", Json::parse(ration_json(pen.result))},
          {"sheet", pen.sheet ? Json::parse(sheet_json(pen.heading, *pen.sheet)) : Json(nullptr)}};
}

// Why an infeasible plan has none; null in an optimal one.
void infeasible_json(const FarmPlan& plan, bool feasible, Json& out) {
  // Both branches set the same three keys, so a reader finds them whatever the outcome.
  if (feasible) {
    out["pens_without_ration"] = nullptr;
    out["clashing_pens"] = nullptr;
    out["least_change"] = nullptr;
    return;
  }
  out["pens_without_ration"] = plan.pens_without_ration;
  out["clashing_pens"] = plan.clashing_pens;
  // Started as an array because a default Json value is null: with no extra stock to list, this
  // gives [] and keeps null for the optimal plan.
  Json more = Json::array();
  for (const ExtraStock& extra : plan.least_change)
    more.push_back({{"feed", extra.feed}, {"tonnes", figure(extra.tonnes)}});
  out["least_change"] = more;
}

}  // namespace

std::string plan_text(const FarmAnswer& a) {
  if (!optimal(a)) return infeasible_text(a.plan);
  std::string out =
      "FARM PLAN  " + a.date + "  " + a.farm + ", " + std::to_string(a.days) + " days\n";
  // A cost of $42000 over 30 days shows as $1400 a day; days must be above zero for this division.
  out += "Total cost: $" + fixed_form(a.plan.total_cost, 2, 0) + " ($" +
         fixed_form(a.plan.total_cost / a.days, 2, 0) + " a day)\n";
  for (const PlannedPen& pen : a.pens) {
    std::string files;
    for (const std::string& file : pen.files) files += " " + file;
    out += "\nPEN " + pen.name + ": " + std::to_string(pen.head) + " head," + files + "\n";
    out += ration_text(pen.result);
    // The heading is used only together with a sheet, so a pen without one ends after its ration.
    if (!pen.sheet) continue;
    out += '\n';  // appended apart: GCC 12 wrongly warns of an overlap in "\n" + text
    out += sheet_text(pen.heading, *pen.sheet);
  }
  return out + stock_text(a.plan, a.days);
}

std::string plan_json(const FarmAnswer& a) {
  // This one test decides between figures and nulls for the costs and fills or empties the stock
  // list, so the two outcomes differ in values but not in top-level keys.
  const bool feasible = optimal(a);
  Json out;
  out["farm"] = a.farm;
  out["date"] = a.date;
  out["days"] = a.days;
  out["outcome"] = feasible ? "optimal" : "infeasible";
  out["total_cost_dollars"] = feasible ? figure(a.plan.total_cost) : Json(nullptr);
  out["cost_per_day_dollars"] = feasible ? figure(a.plan.total_cost / a.days) : Json(nullptr);
  // An infeasible answer carries no pens, and the explicit array makes that [] instead of null.
  Json pens = Json::array();
  for (const PlannedPen& pen : a.pens) pens.push_back(pen_json(pen));
  out["pens"] = pens;
  Json stock = Json::array();
  if (feasible)
    for (const StockPlan& s : a.plan.stock) stock.push_back(stock_json(s));
  out["stock"] = stock;
  infeasible_json(a.plan, feasible, out);
  return formats::json_text(out);
}

std::string plan_csv(const FarmAnswer& a, formats::LineEnd end) {
  std::string out = formats::csv_record(
      {"pen", "head", "feed", "share_g_per_kg_dm", "fresh_kg_per_head_per_day",
       "price_fresh_per_tonne", "stock_tonnes_on_hand", "stock_tonnes_used", "stock_tonnes_left",
       "stock_days_lasting", "stock_value_per_tonne", "stock_buy_below_per_tonne"},
      end);
  for (const PlannedPen& pen : a.pens)
    for (const RationFeedFigures& f : pen.result.feeds) {
      std::vector<std::string> cells = {pen.name,
                                        std::to_string(pen.head),
                                        f.name,
                                        cell(f.share_g_per_kg_dm),
                                        cell(f.fresh_kg_per_head_per_day),
                                        cell(f.price_fresh_per_tonne)};
      // These figures are the farm's, not the pen's part: if two pens together use 150 t of a
      // feed, both rows say 150, so the column must not be summed over pens.
      const StockPlan* s = stock_of(a.plan, f.name);
      if (s != nullptr) {
        // The order has to follow the last six names of the header, since cells are matched to
        // columns by position alone.
        for (const std::string& c :
             {cell(s->tonnes), cell(s->used), cell(s->left), cell(s->days_lasting),
              cell(s->value_per_tonne), cell(buy_below(*s))})
          cells.push_back(c);
      } else {
        // Six empty cells stand in for the stock columns, bringing the row to the header's 12; a
        // stock column added or removed changes this number as well.
        cells.resize(cells.size() + 6);
      }
      out += formats::csv_record(cells, end);
    }
  return out;
}

}  // namespace mixmate::cli

// The answer of mixmate plan as text (each pen's ration as formulate prints it, its feeding
// sheet on request, the stock's use and the value of more), as JSON and as CSV (one row per
// feed of each pen, with the stock's figures beside a feed in stock).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/sheet_views.hpp"
#include "formats/csv_text.hpp"
#include "formulation/farm_plan.hpp"
#include "formulation/feeding_sheet.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::cli {

struct PlannedPen {
  std::string name;
  int head = 1;
  std::vector<std::string> files;  // the pen's ration file, or its .NGR and .req
  formulation::RationResult result;
  std::optional<formulation::FeedingSheet> sheet;  // with --sheets
  SheetHeading heading;
};

struct FarmAnswer {
  std::string farm;  // the farm file as named
  std::string date;
  int days = 1;
  formulation::FarmPlan plan;    // optimal or infeasible
  std::vector<PlannedPen> pens;  // of an optimal plan
};

// An infeasible plan's text is why the stock cannot carry every pen.
std::string plan_text(const FarmAnswer& answer);
std::string plan_json(const FarmAnswer& answer);
// An infeasible plan has the header only.
std::string plan_csv(const FarmAnswer& answer, formats::LineEnd end);

}  // namespace mixmate::cli

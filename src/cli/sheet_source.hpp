// The ration a feeding sheet is made of: an .NGR and a .req solved as blend solves them, or
// a ration file, each feed of the ration per head with its dry matter, price and kind.
#pragma once

#include <string>
#include <vector>

#include "cli/sheet_views.hpp"
#include "formulation/feeding_sheet.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::cli {

struct SheetSource {
  SheetHeading heading;
  std::vector<formulation::SheetFeed> feeds;
};

// The feeds of a result with a ration (listed or too small to list), in problem order: a
// roughage by its fibre row, a mineral by its energy row.
std::vector<formulation::SheetFeed> sheet_feeds(const formulation::FormulationProblem& problem,
                                                const formulation::FormulationResult& result);
// The feeds a ration file's answer uses; without analyses at hand each is of kind other.
std::vector<formulation::SheetFeed> sheet_feeds(const formulation::RationResult& result);

// "herd" for "data/herd.NGR".
std::string ration_name(const std::string& file);

// Reads and solves the ration of FEEDS and NEEDS (NEEDS empty for a ration file). A problem
// with no ration throws CommandFailure with status 1.
SheetSource load_sheet_source(const std::string& feeds, const std::string& needs);

}  // namespace mixmate::cli

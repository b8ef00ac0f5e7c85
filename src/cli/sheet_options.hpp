// The options of a feeding sheet, shared by the sheet command and formulate's short form,
// and the sheet they ask for.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/number_option.hpp"
#include "formulation/feeding_sheet.hpp"

namespace mixmate::cli {

// A mixer's capacity, kg fresh: the sheet's --mixer and the farm plan's.
inline constexpr NumberRange kMixerRange{1, 100000, "kg"};

struct SheetChoice {
  std::string pen;
  std::optional<int> head;
  std::optional<double> mixer;
  double refusals = 0;
  double step = 1;
  std::vector<std::string> order;
  std::vector<std::string> dm;  // NAME=G
};

// --head and --mixer, and with `all` every other option of the sheet command.
void add_sheet_options(CLI::App* app, SheetChoice& choice, bool all);

// The sheet of the ration's feeds; CommandFailure (status 2) with the reason for a request
// no feeder could use.
formulation::FeedingSheet sheet_of(const std::vector<formulation::SheetFeed>& feeds,
                                   const SheetChoice& choice);

}  // namespace mixmate::cli

// A feeding sheet as the feeder takes it to the wagon (text within 80 columns), and as CSV
// (one row per feed) and JSON for other programs.
#pragma once

#include <string>
#include <vector>

#include "formats/csv_text.hpp"
#include "formulation/feeding_sheet.hpp"

namespace mixmate::cli {

// What the sheet is of: shown at its head.
struct SheetHeading {
  std::string ration;              // the ration's name
  std::vector<std::string> files;  // the files it came from
  std::string pen;                 // may be empty
  std::string date;                // 2026-12-25
};

// Today's date, local time, in the form above.
std::string today();

std::string sheet_text(const SheetHeading& heading, const formulation::FeedingSheet& sheet);
std::string sheet_csv(const SheetHeading& heading, const formulation::FeedingSheet& sheet,
                      formats::LineEnd end);
std::string sheet_json(const SheetHeading& heading, const formulation::FeedingSheet& sheet);

}  // namespace mixmate::cli

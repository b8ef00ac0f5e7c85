/*
 * Shows one line summing up a load's warnings, waits for a key, then writes spaces over just the
 * row and the label it used, so the rest of the screen stays as it was.
 */
#include "larder/implausible_notice.hpp"

#include "formats/plausible_values.hpp"

namespace mixmate::larder {

namespace {

constexpr int kWaitRow = 22;
constexpr int kWaitColumn = 27;
constexpr std::string_view kWaitLabel = " Press any key to continue ";

}  // namespace

void show_implausible_values(Console& con, int row, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  const std::string line = formats::warning_line(warnings, Screen::kColumns);
  // Centres the line: 60 characters on 80 columns start at (80 - 60) / 2 + 1 = 11.
  con.write_at(row, static_cast<int>((Screen::kColumns - line.size()) / 2) + 1, Pair::highlight,
               line);
  con.beep();
  con.locate(kWaitRow, kWaitColumn);
  con.continue_wait(kWaitLabel);
  con.write_at(row, 1, Pair::normal, std::string(Screen::kColumns, ' '));
  con.write_at(kWaitRow, kWaitColumn, Pair::normal, std::string(kWaitLabel.size(), ' '));
}

}  // namespace mixmate::larder

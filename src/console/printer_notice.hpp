// The console's side of a slow print job: while the job waits, a notice on the screen says
// so, and Escape or Ctrl-C cancels the job; when the wait is over the screen is as before.
#pragma once

#include "console/colours.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace mixmate {

class PrinterNotice : public PrinterWait {
 public:
  static constexpr std::string_view kText = "Waiting for the printer - Esc cancels";

  PrinterNotice(Terminal& terminal, Screen& screen, const ColourSettings& settings)
      : terminal_(terminal), screen_(screen), settings_(settings) {}

  // Where the notice shows (row, column), chosen by the program before it prints.
  void place(int row, int column);

  bool wait(int ms) override;
  void done() override;
  std::chrono::system_clock::time_point now() override { return terminal_.now(); }

 private:
  void show();
  Terminal& terminal_;
  Screen& screen_;
  const ColourSettings& settings_;
  Screen before_;
  bool shown_ = false;
  int row_ = Screen::kRows;
  int column_ = 1;
};

}  // namespace mixmate

// A console over a scripted terminal and a captured printer, for screen tests.
#pragma once

#include "console/console.hpp"
#include "console/printer.hpp"
#include "console/scripted_terminal.hpp"

namespace mixmate::testing {

struct Harness {
  ScriptedTerminal terminal;
  CapturedPrinter paper;
  Printer printer{paper};
  Console con{terminal, printer};
};

}  // namespace mixmate::testing

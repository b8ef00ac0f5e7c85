// A console over a scripted terminal, a captured printer and files in memory, for screen tests.
#pragma once

#include "console/console.hpp"
#include "console/printer.hpp"
#include "console/scripted_terminal.hpp"
#include "core/memory_files.hpp"

namespace mixmate::testing {

struct Harness {
  ScriptedTerminal terminal;
  CapturedPrinter paper;
  Printer printer{paper};
  MemoryFiles files;
  Console con{terminal, printer, files};
};

}  // namespace mixmate::testing

// A console over a scripted terminal that also keeps the frame shown at each pause, so a
// test can read a message that the next question screen clears.
#pragma once

#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/printer.hpp"
#include "console/scripted_terminal.hpp"
#include "core/memory_files.hpp"

namespace mixmate::gauge::testing {

class PauseRecordingTerminal : public ScriptedTerminal {
 public:
  void sleep(int ms) override {
    paused_frames.push_back(last_frame());
    ScriptedTerminal::sleep(ms);
  }
  std::vector<Screen> paused_frames;
};

struct GaugeHarness {
  PauseRecordingTerminal terminal;
  CapturedPrinter paper;
  Printer printer{paper};
  MemoryFiles files;
  Console con{terminal, printer, files};

  // Keys typed in turn; "\r" is Enter.
  void type(std::string_view keys) { terminal.type(keys); }
  const Screen& screen() const { return con.screen(); }
};

}  // namespace mixmate::gauge::testing

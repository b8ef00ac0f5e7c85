// How PC colours show on an ANSI terminal.
#include <gtest/gtest.h>

#include "console/ansi_terminal.hpp"

namespace mixmate {
namespace {

TEST(AnsiColoursTest, PcColoursMapToAnsiColours) {
  struct Case {
    int fg, bg;
    bool linux_console;
    const char* sgr;
  } cases[] = {
      {11, 1, false, "22;96;25;44"},   // light cyan on blue
      {15, 14, false, "22;97;25;43"},  // background 14 shows brown (yellow without brightness)
      {14, 5, false, "22;93;25;45"},
      {31, 4, false, "22;97;5;41"},  // blinking bright white on red
      {6, 0, false, "22;33;25;40"},
      {11, 1, true, "1;36;25;44"},  // the linux console brightens with bold
      {7, 9, true, "22;37;25;44"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sgr_for(c.fg, c.bg, c.linux_console), c.sgr) << c.fg << " on " << c.bg;
}

}  // namespace
}  // namespace mixmate

// Text from a file or typed never reaches the terminal or the printer as a control: frames
// and printed lines show controls as '?', while the cells keep what was put there.
#include <gtest/gtest.h>

#include "console/ansi_terminal.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"

namespace mixmate {
namespace {

TEST(VisibleOutputTest, ControlsAndNonCharactersShowAsAQuestionMark) {
  for (char32_t ch : {U'\0', U'\a', U'\x1b', U'\x1f', U'\x7f', U'\x80', U'\x9b', U'\x9f',
                      char32_t{0xD800}, char32_t{0x110000}})
    EXPECT_EQ(visible_form(ch), U'?') << static_cast<unsigned>(ch);
  for (char32_t ch : {U' ', U'~', U'\xa0', U'\xe9', U'\x2500', U'\x2551'})
    EXPECT_EQ(visible_form(ch), ch) << static_cast<unsigned>(ch);
}

// A name holding "clear the screen", "set the window title" and an unterminated OSC, and the
// 8-bit CSI in UTF-8.
constexpr std::string_view kHostileName =
    "A\x1b[2J\x1b]0;owned\x07"
    "B\x1b]2;\xc2\x9b"
    "C";

TEST(VisibleOutputTest, AFrameCarriesNoControlFromTheCells) {
  Screen screen;
  screen.locate(3, 5);
  screen.put(kHostileName);
  EXPECT_EQ(screen.at(3, 6).ch, U'\x1b');  // the cell keeps the character
  const Screen blank;
  for (const Screen* shown : {static_cast<const Screen*>(nullptr), &blank}) {
    const std::string frame = frame_bytes(screen, shown, false);
    EXPECT_NE(frame.find("A?[2J?]0;owned?B?]2;?C"), std::string::npos);
    EXPECT_EQ(frame.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(frame.find("\x1b]"), std::string::npos);
    EXPECT_EQ(frame.find('\a'), std::string::npos);
    EXPECT_EQ(frame.find("\xc2\x9b"), std::string::npos);
  }
}

TEST(VisibleOutputTest, PrintedLinesCarryNoControlButTheirOwn) {
  CapturedPrinter paper;
  Printer printer(paper);
  printer.print("\x1b[2J");
  printer.tab(10);
  printer.print_line(kHostileName);
  printer.form_feed();
  printer.line_break();
  printer.end();
  EXPECT_EQ(paper.text(), "?[2J     A?[2J?]0;owned?B?]2;?C\n\f\n");
}

}  // namespace
}  // namespace mixmate

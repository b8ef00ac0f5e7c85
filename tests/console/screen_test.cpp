// The cell buffer's text rules: scrolling of rows 1-24, row 25 fixed, wrapping and tabs.
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

// Each test drives a fresh Screen through locate, put, tab and line_break, then reads back cells,
// cursor or colours, with rows and columns counted from 1. The cursor carries over from call to
// call, so the order of the calls is part of what is checked. Text that fills column 80 leaves its
// wrap pending until more text or a break follows.
TEST(ScreenTest, LineBreakOnRow24ScrollsRows1To24AndKeepsRow25) {
  Screen screen;
  screen.locate(1, 1);
  screen.put("top");
  screen.locate(24, 1);
  screen.put("bottom");
  screen.locate(25, 1);
  screen.put("legend");
  // Puts the cursor back where the six letters of "bottom" had left it, since writing the legend
  // moved it to row 25.
  screen.locate(24, 7);
  screen.line_break();
  EXPECT_ROW(screen, 23, 1, "bottom");
  EXPECT_TRUE(testing::row_is_blank(screen, 24));
  EXPECT_ROW(screen, 25, 1, "legend");
  EXPECT_EQ(screen.text_at(1, 1, 3), "   ");
  EXPECT_EQ(screen.row(), 24);
}

TEST(ScreenTest, TextEndingOnRow24WithoutBreakDoesNotScroll) {
  Screen screen;
  screen.locate(1, 1);
  screen.put("first");
  screen.locate(24, 1);
  // Exactly 80 characters end in the last column of row 24; a wrap made at once would scroll
  // "first" off row 1.
  screen.put(std::string(80, 'x'));
  EXPECT_ROW(screen, 1, 1, "first");
  screen.line_break();  // the pending wrap and the break are one advance
  EXPECT_ROW(screen, 23, 1, std::string(80, 'x'));
}

TEST(ScreenTest, FullRowThenBreakAdvancesOnce) {
  Screen screen;
  screen.put(std::string(80, 'a'));
  screen.line_break();
  screen.put("b");
  EXPECT_ROW(screen, 2, 1, "b");
}

TEST(ScreenTest, OutputWrapsAfterColumn80) {
  Screen screen;
  screen.locate(3, 79);
  screen.put("abc");
  EXPECT_ROW(screen, 3, 79, "ab");
  EXPECT_ROW(screen, 4, 1, "c");
}

TEST(ScreenTest, TabMovesRightOrToTheNextRow) {
  Screen screen;
  screen.locate(5, 3);
  screen.tab(14);
  EXPECT_EQ(screen.column(), 14);
  screen.put("ME");
  // "ME" fills columns 14 and 15, so the cursor is at 16, already past 10, and the tab goes down
  // to row 6.
  screen.tab(10);
  EXPECT_EQ(screen.row(), 6);
  EXPECT_EQ(screen.column(), 10);
}

TEST(ScreenTest, ClearFillsWithCurrentColoursAndHomes) {
  Screen screen;
  screen.set_foreground(15);
  screen.set_background(4);
  screen.locate(9, 9);
  screen.clear();
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_COLOURS(screen, 25, 80, 1, 15, 4);
}

TEST(ScreenTest, BoxCharactersAreOneCellEach) {
  Screen screen;
  screen.put("╔══╗");
  EXPECT_EQ(screen.column(), 5);
  // The length counts bytes: four characters of three UTF-8 bytes each.
  EXPECT_EQ(screen.row_text(1).substr(0, 12), "╔══╗");
}

}  // namespace
}  // namespace mixmate

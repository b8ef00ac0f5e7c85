// Screen assertions that print only what differs: a text at a place, its colours, the
// cursor, and whole screens against golden files (25 text rows, 25 foreground rows and 25
// background rows; one character a cell, 0-9 then A-V for 10-31).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/screen.hpp"

namespace mixmate::testing {

::testing::AssertionResult row_has(const Screen& screen, int row, int column,
                                   std::string_view text);
::testing::AssertionResult colours_are(const Screen& screen, int row, int column, int length,
                                       int fg, int bg);
::testing::AssertionResult row_is_blank(const Screen& screen, int row);

// The screen as golden text (75 lines).
std::string golden_text(const Screen& screen);
// Compares with tests/golden/<name>.txt; with MIXMATE_UPDATE_GOLDEN=1 in the environment the
// file is written instead (on purpose only). A failure names the part (text, foreground or
// background), the row and the screen column of the first difference, and says how to
// refresh the file.
::testing::AssertionResult matches_golden(const Screen& screen, std::string_view name);
// The comparison itself, of a golden text with the text of a screen.
::testing::AssertionResult compare_with_golden(std::string_view golden, std::string_view actual,
                                               std::string_view name);

}  // namespace mixmate::testing

#define EXPECT_ROW(screen, row, column, text) \
  EXPECT_TRUE(::mixmate::testing::row_has(screen, row, column, text))
#define EXPECT_COLOURS(screen, row, column, length, fg, bg) \
  EXPECT_TRUE(::mixmate::testing::colours_are(screen, row, column, length, fg, bg))
#define EXPECT_GOLDEN(screen, name) EXPECT_TRUE(::mixmate::testing::matches_golden(screen, name))

// The golden-screen matcher's failure: the part, row and screen column of the first
// difference, and how to refresh the file.
#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

std::string with_line_replaced(std::string text, int line, const std::string& replacement) {
  size_t start = 0;
  for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
  return text.replace(start, text.find('\n', start) - start, replacement);
}

std::string failure(const std::string& golden, const std::string& actual, const char* name) {
  return testing::compare_with_golden(golden, actual, name).message();
}

TEST(GoldenMatcherTest, NamesTheRowAndScreenColumnOfTheFirstDifference) {
  testing::Harness h;
  h.con.write_at(3, 1, Pair::normal, "║ AB ║");
  const std::string actual = testing::golden_text(h.con.screen());
  EXPECT_TRUE(testing::compare_with_golden(actual, actual, "same"));

  // The box character takes three bytes but one cell: the "B" stands in column 4.
  const std::string text_changed = with_line_replaced(actual, 3, "║ AX ║" + std::string(74, ' '));
  const std::string text_message = failure(text_changed, actual, "boxed");
  EXPECT_NE(text_message.find("boxed: text row 3, column 4 differs"), std::string::npos)
      << text_message;
  EXPECT_NE(text_message.find("MIXMATE_UPDATE_GOLDEN=1"), std::string::npos) << text_message;

  const std::string colour_changed = with_line_replaced(actual, 25 + 7, std::string(80, '0'));
  const std::string colour_message = failure(colour_changed, actual, "coloured");
  EXPECT_NE(colour_message.find("foreground row 7, column 1 differs"), std::string::npos)
      << colour_message;

  const std::string short_golden = actual.substr(0, actual.find('\n') + 1);
  EXPECT_NE(failure(short_golden, actual, "cut").find("text row 2, column 1"), std::string::npos);
}

}  // namespace
}  // namespace mixmate

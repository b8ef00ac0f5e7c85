// Text filled into lines at blanks: never a word cut, never a line over the width.
#include "core/word_wrap.hpp"

#include <gtest/gtest.h>

namespace mixmate {
namespace {

TEST(WordWrapTest, BreaksOnlyAtBlanks) {
  struct Case {
    const char* text;
    size_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {}},
      {"   ", 10, {}},
      {"while the other 3 rows hold", 16, {"while the other", "3 rows hold"}},
      {"exactly ten", 11, {"exactly ten"}},
      {"exactly ten", 10, {"exactly", "ten"}},
      {"  runs   of  blanks ", 80, {"runs of blanks"}},
      {"a verylongword b", 4, {"a", "verylongword", "b"}},  // a long word stands whole
  };
  for (const Case& c : cases) EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace mixmate

// The shared problem limits: restricted ingredients and the tableau's width.
#include "formats/limits.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

TEST(LimitsTest, ProblemLimitNamesWhatDoesNotFit) {
  // The rows that fit keep n + maxima + 2 * minima at 37 or less, so a minimum takes twice the
  // room of a maximum. 24 + 1 + 12 is 37 and fits; 25 is one too many. Over nine restrictions, the
  // count itself is refused whatever n is.
  const struct {
    int n, maxima, minima;
    const char* fault;
  } cases[] = {
      {30, 7, 0, ""},
      {30, 3, 2, ""},
      {24, 1, 6, ""},
      {25, 1, 6, "at most 24 ingredients with 7 restrictions"},
      {30, 8, 0, "at most 29 ingredients with 8 restrictions"},
      {19, 0, 9, ""},
      {20, 0, 9, "at most 19 ingredients with 9 restrictions"},
      {3, 10, 0, "at most 9 restricted ingredients"},
      {3, 4, 6, "at most 9 restricted ingredients"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(problem_limit_fault(c.n, c.maxima, c.minima).value_or(""), c.fault)
        << c.n << " " << c.maxima << " " << c.minima;
  EXPECT_EQ(kMaxRestricted, 9);
}

}  // namespace
}  // namespace mixmate::formats

// The tests' wait scale: only a number above 0 and at most 1 shortens the waits; anything
// else leaves them whole, so a stray setting can neither lengthen nor remove a wait.
#include "core/wait_scale.hpp"

#include <gtest/gtest.h>

namespace mixmate {
namespace {

TEST(WaitScaleTest, OnlyAFractionUpToOneShortensTheWaits) {
  struct Case {
    const char* text;
    double scale;
  } cases[] = {
      {nullptr, 1}, {"", 1},     {"0.2", 0.2}, {".5", 0.5}, {"1", 1},   {"0", 1},       {"-0.5", 1},
      {"2", 1},     {"0.2s", 1}, {"abc", 1},   {"nan", 1},  {"inf", 1}, {"1e-3", 1e-3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wait_scale_from(c.text), c.scale) << (c.text ? c.text : "(unset)");
}

}  // namespace
}  // namespace mixmate

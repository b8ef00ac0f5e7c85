// Runs of NAME=G after --min and --max become one option each; anything else ends the run.
#include "cli/repeated_values.hpp"

#include <gtest/gtest.h>

namespace mixmate::cli {
namespace {

// Pairs command lines with the argument lists they should spread into, and one test compares the
// whole result for each pair.
struct Case {
  const char* name;
  std::vector<const char*> args;
  std::vector<std::string> spread;
};

TEST(RepeatedValuesTest, SpreadsRunsOfRestrictions) {
  const std::vector<Case> cases{
      {"run", {"--max", "A=1", "B=2"}, {"--max", "A=1", "--max", "B=2"}},
      {"names after the run", {"A", "--min", "A=1", "B", "C=2"}, {"A", "--min", "A=1", "B", "C=2"}},
      {"joined form", {"--max=A=1", "B=2"}, {"--max=A=1", "--max", "B=2"}},
      {"a value without = ends the run", {"--max", "A", "B=2"}, {"--max", "A", "B=2"}},
      {"another option ends the run", {"--min", "A=1", "-o", "X=Y"}, {"--min", "A=1", "-o", "X=Y"}},
      {"after -- all stays", {"--max", "A=1", "--", "B=2"}, {"--max", "A=1", "--", "B=2"}},
  };
  for (const Case& c : cases) {
    // The table leaves out the program name and the command. spread_repeated_values drops the
    // first and keeps the second, so both go in front of the arguments but only "select" in front
    // of the expected list.
    std::vector<const char*> argv{"mixmate", "select"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::vector<std::string> expected{"select"};
    expected.insert(expected.end(), c.spread.begin(), c.spread.end());
    EXPECT_EQ(spread_repeated_values(static_cast<int>(argv.size()), argv.data()), expected)
        << c.name;
  }
}

}  // namespace
}  // namespace mixmate::cli

// Text from files never reaches the terminal as a control: the visible form of a text, and
// the JSON of a report whose names hold bytes that are not UTF-8.
#include "cli/output.hpp"

#include <gtest/gtest.h>

#include "cli/report_formats.hpp"

namespace mixmate::cli {
namespace {

TEST(OutputTest, ControlsAndBytesBeyondAsciiShowAsQuestionMarks) {
  EXPECT_EQ(visible("A\x1b[2J\tB\r\nC\rD\x7f\x9b\xc3\xa9\n"), "A?[2J\tB\r\nC?D????\n");
  EXPECT_EQ(visible("\x1b]0;title\x07"), "?]0;title?");
}

TEST(OutputTest, JsonOfNamesThatAreNotUtf8IsWritten) {
  formulation::FormulationProblem problem;
  problem.ingredient_count = 1;
  problem.ingredient_name[1] = "MA\xffZE\x1b";
  formulation::FormulationResult result;
  formulation::add_problem_figures(problem, result);
  std::string json;
  EXPECT_NO_THROW(json = report_json(problem, result));
  EXPECT_NE(json.find("\\u001b"), std::string::npos);
  EXPECT_EQ(json.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace mixmate::cli

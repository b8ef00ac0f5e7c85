// Building a linear program: columns added after rows keep every coefficient in its place.
#include "formulation/linear_program.hpp"

#include <gtest/gtest.h>

namespace mixmate::formulation {
namespace {

TEST(LinearProgramTest, ColumnsAddedAfterRowsKeepTheCoefficientsInPlace) {
  LinearProgram lp;
  const int a = lp.add_column(1.0);
  const int b = lp.add_column(2.0, 0, 5, "b");
  const int shares = lp.add_row(1000, 1000, {{a, 1.0}, {b, 1.0}}, "shares");
  const int late = lp.add_column(3.0, -kNoBound, kNoBound, "", true);
  const int ratio = lp.add_row(-kNoBound, 0, {{late, 4.0}, {a, -1.0}, {a, -1.0}});
  EXPECT_EQ(lp.columns, 3);
  EXPECT_EQ(lp.rows, 2);
  EXPECT_EQ(lp.coefficients.size(), 6u);
  EXPECT_EQ(lp.at(shares, a), 1.0);
  EXPECT_EQ(lp.at(shares, b), 1.0);
  EXPECT_EQ(lp.at(shares, late), 0.0);
  EXPECT_EQ(lp.at(ratio, a), -2.0);  // repeated entries add up
  EXPECT_EQ(lp.at(ratio, late), 4.0);
  EXPECT_EQ(lp.column_name, (std::vector<std::string>{"", "b", ""}));
  EXPECT_EQ(lp.row_name, (std::vector<std::string>{"shares", ""}));
  EXPECT_EQ(lp.integer, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(lp.is_integer(late));
  EXPECT_FALSE(lp.is_integer(b));
  EXPECT_THROW(lp.add_row(0, 1, {{7, 1.0}}), std::out_of_range);
  EXPECT_EQ(lp.rows, 2);  // a refused row leaves the program as it was
  EXPECT_EQ(lp.coefficients.size(), 6u);
}

}  // namespace
}  // namespace mixmate::formulation

// A price read back from a chosen-ingredient file's cost per kg of DM comes out as typed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/number_forms.hpp"
#include "formats/dry_matter.hpp"

namespace mixmate::formats {
namespace {

TEST(TypedPriceTest, ThePriceTypedComesBackThroughTheFilesCost) {
  struct Case {
    float price, dm;
  };
  // the last ones end in a half at some place, or carry into a new digit when rounded
  const Case cases[] = {{240, 880},    {150, 890},    {35, 300},        {237.45f, 873},
                        {0.5f, 990},   {700, 970},    {12345.67f, 905}, {1, 1},
                        {2.5f, 1000},  {99.95f, 880}, {0.125f, 400},    {9999.5f, 500},
                        {999.999f, 7}, {-12.5f, 650}};
  for (const Case& c : cases) {
    // the cost as a file holds it, and as it is read back
    const std::string held = file_form(dm_cost_from_fresh_price(c.price, c.dm));
    const float read = std::strtof(held.c_str(), nullptr);
    EXPECT_EQ(shortest_form(typed_fresh_price(read, c.dm)), shortest_form(c.price))
        << c.price << " at DM " << c.dm;
  }
}

}  // namespace
}  // namespace mixmate::formats

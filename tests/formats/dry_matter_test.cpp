// Fresh weight against dry matter: worked figures, single precision kept for floats, and
// each conversion undone by its partner.
#include "formats/dry_matter.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace mixmate::formats {
namespace {

TEST(DryMatterTest, PricesAndWeightsConvertBothWays) {
  const struct {
    float fresh_price, dm, dm_cost;  // $/t fresh, g/kg, c/kg DM
  } cases[] = {
      {120.0f, 800.0f, 15.0f},
      {45.0f, 250.0f, 18.0f},
      {0.0f, 860.0f, 0.0f},
      {300.0f, 1000.0f, 30.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(dm_cost_from_fresh_price(c.fresh_price, c.dm), c.dm_cost) << c.dm;
    EXPECT_FLOAT_EQ(fresh_price_from_dm_cost(c.dm_cost, c.dm), c.fresh_price) << c.dm;
  }
  EXPECT_FLOAT_EQ(fresh_weight_of(0.2f, 250.0f), 0.8f);  // 0.2 kg DM in 0.8 kg of silage
  EXPECT_FLOAT_EQ(dry_weight_of(0.8f, 250.0f), 0.2f);
}

TEST(DryMatterTest, FloatsStayInSinglePrecisionBitForBit) {
  const float price = 120.5f;
  const float dm = 860.0f;
  static_assert(std::is_same_v<decltype(dm_cost_from_fresh_price(price, dm)), float>);
  // the figures the files and screens have always shown come from these float expressions
  EXPECT_EQ(dm_cost_from_fresh_price(price, dm), price / dm * 100.0f);
  EXPECT_EQ(fresh_price_from_dm_cost(14.01f, dm), 14.01f * dm / 100.0f);
  EXPECT_EQ(fresh_weight_of(0.37f, dm), 0.37f / dm * 1000.0f);
  EXPECT_EQ(fresh_price_from_dm_cost<double>(14.01, dm), 14.01 * static_cast<double>(dm) / 100);
}

}  // namespace
}  // namespace mixmate::formats

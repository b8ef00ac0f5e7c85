// Warnings for values no feed can have and for doubtful imports: each names the feed and the
// nutrient, and values within reach give none.
#include "formats/plausible_values.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

// Each test hands built values to one warning function and compares its whole result, so a changed
// word, a new order or an extra warning fails as much as a missing one. This helper fills only dry
// matter and the three protein figures. The import test adds further columns by position, while
// the other tests work on bare value arrays or plain strings.
TableFeed feed(const char* name, float dm, float cp, float rdp, float udp) {
  TableFeed f;
  f.slot = 1;
  f.name = name;
  f.value[component::dm] = dm;
  f.value[component::cp] = cp;
  f.value[component::rdp] = rdp;
  f.value[component::udp] = udp;
  return f;
}

TEST(PlausibleValuesTest, ValuesPastACeilingAreNamedWithFeedAndNutrient) {
  // The array has one place more than there are components because component numbers start at 1.
  // Zeros never warn.
  std::array<float, kComponentCount + 1> v{};
  v[component::me] = 50;     // at the ceiling: fine
  v[component::cp] = 2900;   // urea's protein equivalent: fine
  v[component::rdp] = 3001;  // past it
  v[component::udp] = 1200;
  v[component::fibre] = 1000.5f;
  EXPECT_EQ(implausible_values("UREA", v),
            (std::vector<std::string>{"UREA: RDP 3001 g/kg DM, but no feed has over 3000",
                                      "UREA: UDP 1200 g/kg DM, but no feed has over 1000",
                                      "UREA: Fibre 1000.5 g/kg DM, but no feed has over 1000"}));
  // Clears the earlier excesses, which would otherwise turn up again in the list for OIL.
  v = {};
  v[component::me] = 51;
  v[component::fw_cost] = 99999;  // prices have no ceiling here
  EXPECT_EQ(implausible_values("OIL", v),
            (std::vector<std::string>{"OIL: ME 51 MJ/kg DM, but no feed has over 50"}));
}

TEST(PlausibleValuesTest, RequirementsPastWhatAnyFeedSuppliesAreNamed) {
  RequirementFile req;
  req.requirement = {12, 3200, 100, 50, 5, 4, 2, 1001};
  EXPECT_EQ(
      requirement_warnings(req),
      (std::vector<std::string>{"requirement CP 3200 g/kg DM, but no feed has over 3000",
                                "requirement Fibre 1001 g/kg DM, but no feed has over 1000"}));
}

TEST(PlausibleValuesTest, ImportWarnsOfPercentagesAndProteinThatDoesNotAddUp) {
  FeedTable table;
  table.extra_columns = {{"NDF", "g/kg DM"}, {"Starch", "% DM"}, {"DCAD", "mEq/kg DM"}};
  // MAIZE has 55 + 44 = 99 against CP 100, within 10 %, so it gives no warning. WHEY is 20 % over
  // and HAY 30 % under, which tries both directions.
  table.feeds = {feed("MAIZE", 880, 100, 55, 44), feed("WHEY", 60, 100, 80, 40),
                 feed("HAY", 880, 100, 50, 20)};
  // Values pair with extra_columns by position. DCAD's 5000 and -300 pass, as its unit has no
  // ceiling.
  table.feeds[0].extra = {1200, 70, 5000};
  table.feeds[1].extra = {0, 101, -300};
  table.feeds[2].extra = {500, 2, 0};
  EXPECT_EQ(
      table_warnings(table),
      (std::vector<std::string>{"MAIZE: NDF 1200 g/kg DM, but no feed has over 1000",
                                "WHEY: RDP + UDP 120 differs from CP 100 by more than 10 %",
                                "WHEY: Starch 101 % DM, but no feed has over 100",
                                "HAY: RDP + UDP 70 differs from CP 100 by more than 10 %",
                                "WHEY: DM 60 g/kg is under 100; a percentage? (88 % is 880)"}));
  table = {};
  // When every DM is under 100, one warning for the table replaces one per feed.
  table.feeds = {feed("A", 88, 0, 0, 0), feed("B", 90, 0, 0, 0), feed("C", 35, 0, 0, 0)};
  EXPECT_EQ(table_warnings(table),
            (std::vector<std::string>{
                "every feed's DM is under 100 g/kg: it looks like percentages (88 % is 880)"}));
}

TEST(PlausibleValuesTest, WarningLineFitsItsRowAndCountsTheRest) {
  EXPECT_EQ(warning_line({}, 40), "");
  EXPECT_EQ(warning_line({"A: short"}, 40), "A: short");
  // The first message has 49 characters and the ending 16, together 65, so only 44 of the message
  // stay.
  const std::string line =
      warning_line({"UREA: RDP 3001 g/kg DM, but no feed has over 3000", "x", "y"}, 60);
  EXPECT_EQ(line.size(), 60u);
  EXPECT_TRUE(line.ends_with("... (and 2 more)"));
}

}  // namespace
}  // namespace mixmate::formats

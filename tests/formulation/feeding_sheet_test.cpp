// The feeding sheet: equal loads the mixer holds, rounding to the scale with cumulative
// readings, feeds weighed apart, the loading order, new dry-matter figures and the requests
// no feeder could use.
#include "formulation/feeding_sheet.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace mixmate::formulation {
namespace {

using Feeds = std::vector<SheetFeed>;

// Per head per day: 40 kg of silage, 12 kg of grain, 0.4 kg of mineral (the "day of 6,293 kg
// in a 6000 kg mixer" once the head count makes it so).
Feeds steer_feeds() {
  return {{"GRAIN", 880, 12, 220, FeedKind::other},
          {"MINERAL", 990, 0.4, 700, FeedKind::mineral},
          {"MAIZESIL", 300, 40, 35, FeedKind::roughage}};
}

SheetRequest herd(int head, std::optional<double> mixer, double step = 1) {
  SheetRequest request;
  request.head = head;
  request.mixer_kg = mixer;
  request.step_kg = step;
  return request;
}

const SheetLine& line_of(const FeedingSheet& sheet, const std::string& name) {
  for (const SheetLine& line : sheet.lines)
    if (line.name == name) return line;
  throw std::logic_error("no line " + name);
}

TEST(FeedingSheetTest, TheDayGoesInTheFewestEqualLoadsWithRunningScaleReadings) {
  // 121 head x 52.4 kg = 6340.4 kg: two equal loads, not one full load and a small rest
  const FeedingSheet sheet = feeding_sheet(steer_feeds(), herd(121, 6000));
  EXPECT_EQ(sheet.loads, 2);
  EXPECT_NEAR(sheet.load_kg, 3170.2, 1e-9);
  ASSERT_EQ(sheet.lines.size(), 3u);
  EXPECT_EQ(sheet.lines[0].name, "MAIZESIL");  // roughage first, mineral last
  EXPECT_EQ(sheet.lines[1].name, "GRAIN");
  EXPECT_EQ(sheet.lines[2].name, "MINERAL");
  EXPECT_EQ(sheet.lines[0].kg, 2420);  // 2420 exactly
  EXPECT_EQ(sheet.lines[1].kg, 726);
  EXPECT_EQ(sheet.lines[2].kg, 24);  // 24.2 rounded to the 1 kg step
  EXPECT_EQ(sheet.lines[1].reading, 3146);
  EXPECT_EQ(sheet.lines[2].reading, 3170);
  EXPECT_EQ(sheet.lines[2].day_kg, 48);
  EXPECT_NEAR(sheet.day_cost, (4840 * 35 + 1452 * 220 + 48 * 700) / 1000.0, 1e-9);
  double planned = 0;
  for (const SheetLine& line : sheet.lines) planned += line.planned_share;
  EXPECT_NEAR(planned, 1000, 1e-9);

  // a day that exactly fills whole loads takes no extra load; no mixer: one load
  EXPECT_EQ(feeding_sheet(steer_feeds(), herd(100, 2620)).loads, 2);
  EXPECT_EQ(feeding_sheet(steer_feeds(), herd(500, std::nullopt)).loads, 1);
}

TEST(FeedingSheetTest, FeedsUnderTheStepAreWeighedApartAndRoundingNeverOverfillsTheMixer) {
  const FeedingSheet sheet = feeding_sheet(steer_feeds(), herd(10, 1000, 5));
  const SheetLine& mineral = line_of(sheet, "MINERAL");
  EXPECT_TRUE(mineral.apart);
  EXPECT_NEAR(mineral.kg, 4, 1e-12);  // its exact amount, not 0 or the step
  EXPECT_EQ(mineral.reading, 0);
  EXPECT_EQ(line_of(sheet, "GRAIN").reading, 520);  // 400 + 120: the mineral is not on the scale
  EXPECT_FALSE(line_of(sheet, "GRAIN").shifted);

  // 2 loads of 540 kg: each feed's 180 kg rounded up to the 50 kg step would make 600 kg
  Feeds three = {{"A", 500, 18, 0, FeedKind::other},
                 {"B", 500, 18, 0, FeedKind::other},
                 {"C", 500, 18, 0, FeedKind::other}};
  const FeedingSheet rounded = feeding_sheet(three, herd(20, 540, 50));
  EXPECT_EQ(rounded.loads, 3);
  EXPECT_EQ(rounded.weighed_load_kg, 300);

  // a coarse step moves the smaller share by more than is let pass silently
  Feeds mix = {{"A", 900, 7.4, 0, FeedKind::other}, {"B", 900, 2.6, 0, FeedKind::other}};
  const FeedingSheet coarse = feeding_sheet(mix, herd(1, std::nullopt, 2));
  EXPECT_TRUE(line_of(coarse, "B").shifted);  // 2.6 -> 2: 260 -> 250 g/kg DM
  EXPECT_GT(coarse.largest_shift, kShownShareShift);
}

TEST(FeedingSheetTest, NamedFeedsLoadFirstAndTheRestByKindThenFallingAmount) {
  Feeds feeds = steer_feeds();
  feeds.push_back({"HAY", 850, 2, 150, FeedKind::roughage});
  feeds.push_back({"MOLASSES", 750, 1, 150, FeedKind::other});
  SheetRequest request = herd(10, std::nullopt);
  request.order = {"molasses", "MINERAL"};
  const FeedingSheet sheet = feeding_sheet(feeds, request);
  std::vector<std::string> names;
  for (const SheetLine& line : sheet.lines) names.push_back(line.name);
  EXPECT_EQ(names, (std::vector<std::string>{"MOLASSES", "MINERAL", "MAIZESIL", "HAY", "GRAIN"}));
  EXPECT_EQ(feed_kind(kRoughageFibre, 10), FeedKind::roughage);
  EXPECT_EQ(feed_kind(20, 0), FeedKind::mineral);
  EXPECT_EQ(feed_kind(100, 12), FeedKind::other);
}

TEST(FeedingSheetTest, ANewDryMatterChangesTheFreshAmountButNotTheRationOnADmBasis) {
  const FeedingSheet before = feeding_sheet(steer_feeds(), herd(100, std::nullopt, 0.01));
  SheetRequest request = herd(100, std::nullopt, 0.01);
  request.new_dm = {{"maizesil", 320}};
  const FeedingSheet after = feeding_sheet(steer_feeds(), request);
  ASSERT_EQ(after.dm_changes.size(), 1u);
  EXPECT_EQ(after.dm_changes[0].name, "MAIZESIL");
  EXPECT_NEAR(after.dm_changes[0].new_kg_per_head, 37.5, 1e-12);
  EXPECT_NEAR(line_of(after, "MAIZESIL").day_kg, 3750, 1e-6);
  for (const SheetLine& line : after.lines)
    EXPECT_NEAR(line.planned_share, line_of(before, line.name).planned_share, 1e-9) << line.name;
  EXPECT_EQ(line_of(after, "GRAIN").day_kg, line_of(before, "GRAIN").day_kg);

  SheetRequest refusals = herd(100, std::nullopt);
  refusals.refusals_percent = 5;
  EXPECT_NEAR(feeding_sheet(steer_feeds(), refusals).day_kg, 5240 * 1.05, 1e-9);
}

TEST(FeedingSheetTest, RequestsNoFeederCouldUseAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    SheetRequest request;
    const char* reason;
  };
  auto with = [](SheetRequest r, auto change) {
    change(r);
    return r;
  };
  const std::vector<Case> cases = {
      {"tonnes", herd(120, 6), "--mixer 6 reads as tonnes: the capacity is in kg fresh (6000"},
      {"under a head's silage", herd(1, 30), "holds less than one head's day of MAIZESIL"},
      {"too many loads", herd(1000, 50), "would take more than 100 loads"},
      {"no head", herd(0, 6000), "--head: a pen has at least 1 head"},
      {"unknown in order", with(herd(10, 6000), [](SheetRequest& r) { r.order = {"OATS"}; }),
       "--order: OATS is not in the ration"},
      {"twice in order",
       with(herd(10, 6000),
            [](SheetRequest& r) {
              r.order = {"GRAIN", "grain"};
            }),
       "--order names grain twice"},
      {"unknown dm",
       with(herd(10, 6000),
            [](SheetRequest& r) {
              r.new_dm = {{"OATS", 300}};
            }),
       "--dm: OATS is not in the ration"},
      {"dm out of range",
       with(herd(10, 6000),
            [](SheetRequest& r) {
              r.new_dm = {{"GRAIN", 0}};
            }),
       "is not 1 to 1000"},
  };
  for (const Case& c : cases) {
    try {
      feeding_sheet(steer_feeds(), c.request);
      ADD_FAILURE() << c.what << ": not refused";
    } catch (const SheetRefused& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.reason), std::string::npos)
          << c.what << ": " << refused.what();
    }
  }
  EXPECT_THROW(feeding_sheet({}, herd(10, 6000)), SheetRefused);
}

}  // namespace
}  // namespace mixmate::formulation

// Two saved rations side by side: only what changed is listed, and the changes that moved
// the cost most are marked with their first-order effect.
#include "cli/ration_comparison.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace mixmate::cli {
namespace {

formats::SavedRation record(const std::string& name) {
  formats::SavedRation r;
  r.name = name;
  r.saved = "2026-11-25T08:00:00Z";
  r.outcome = "optimal";
  r.cost_per_kg_dm = 12;
  r.cost_per_head_per_day = 60;
  // 500 g/kg DM each; a DM of 500 g/kg makes $/t fresh x 0.2 the cost in c/kg DM
  r.feeds = {{"SILAGE", 500, 40, 500, 10, std::nullopt, std::nullopt, {{"ME", 10}}},
             {"GRAIN", 500, 100, 500, 5, std::nullopt, std::nullopt, {{"ME", 13}}},
             {"SALT", 500, 100, 0, 0, std::nullopt, std::nullopt, {{"ME", 0}}}};
  r.rows = {{"ME", 11.5, std::nullopt, 11.5, 2, true}, {"CP", 120, std::nullopt, 130, 0, false}};
  return r;
}

bool has_line(const std::string& text, const std::string& start, const std::string& end) {
  for (size_t at = 0; at < text.size();) {
    const size_t stop = text.find('\n', at);
    const std::string line = text.substr(at, stop - at);
    if (line.rfind(start, 0) == 0 && line.size() >= end.size() &&
        line.compare(line.size() - end.size(), end.size(), end) == 0)
      return true;
    at = stop == std::string::npos ? text.size() : stop + 1;
  }
  return false;
}

TEST(RationComparisonTest, ListsWhatChangedAndMarksWhatMovedTheCostMost) {
  const formats::SavedRation a = record("nov");
  formats::SavedRation b = record("dec");
  b.cost_per_kg_dm = 14.5;
  b.feeds[0].price_fresh_per_tonne = 50;   // +10 $/t: +2 c/kg DM of silage, half the ration: +1
  b.feeds[2].price_fresh_per_tonne = 300;  // not in the ration: no first-order effect
  b.feeds[1].analysis["ME"] = 12;          // -1 ME in half the ration, shadow 2: +1
  b.rows[0].min = 11.6;                    // +0.1 on a binding min with shadow 2: +0.2
  b.rows[1].min = 125;                     // not binding: no effect
  b.feeds[1].share_g_per_kg_dm = 550;
  b.feeds[0].share_g_per_kg_dm = 450;
  const std::string text = comparison_text(a, b);
  EXPECT_TRUE(has_line(text, "  c/kg DM", "12.00       14.50       +2.50")) << text;
  EXPECT_TRUE(has_line(text, "  SILAGE", "+10.00  * +1.00")) << text;
  EXPECT_TRUE(has_line(text, "  GRAIN ME", "-1.00  * +1.00")) << text;
  EXPECT_TRUE(has_line(text, "  ME min", "+0.10  * +0.20")) << text;
  EXPECT_TRUE(has_line(text, "  CP min", "+5.00")) << text;
  EXPECT_TRUE(has_line(text, "  SALT", "+200.00")) << text;
  EXPECT_TRUE(has_line(text, "  GRAIN", "+50.0")) << text;
  EXPECT_EQ(text.find("SILAGE ME"), std::string::npos) << text;  // unchanged: not listed
  EXPECT_NE(text.find("* moved the cost most"), std::string::npos);

  // a ratio between two values is two rows of one label: each is compared with its like
  formats::SavedRation ratio_a = record("feb"), ratio_b = record("mar");
  for (formats::SavedRation* r : {&ratio_a, &ratio_b}) {
    r->rows.push_back({"Ca:Phos", 1.5, std::nullopt, 1.7, 0, false});
    r->rows.push_back({"Ca:Phos", std::nullopt, 2.5, 1.7, 0, false});
  }
  ratio_b.rows.back().max = 2.2;
  const std::string ratio = comparison_text(ratio_a, ratio_b);
  EXPECT_TRUE(has_line(ratio, "  Ca:Phos max", "-0.30")) << ratio;
  EXPECT_EQ(ratio.find("Ca:Phos min"), std::string::npos) << ratio;

  formats::SavedRation c = record("jan");
  c.feeds.pop_back();
  c.feeds.push_back({"UREA", 990, 600, 0, 0, std::nullopt, std::nullopt, {}});
  const std::string same = comparison_text(a, record("again"));
  EXPECT_NE(same.find("No price, analysis, requirement or share changed."), std::string::npos);
  EXPECT_EQ(same.find("* moved"), std::string::npos);
  const std::string swapped = comparison_text(a, c);
  EXPECT_NE(swapped.find("Feeds only in nov: SALT\nFeeds only in jan: UREA\n"), std::string::npos)
      << swapped;
}

// The JSON and CSV forms hold the figures the text shows: each change with both values, b - a
// without the noise of the subtraction, its effect and its mark; the feeds in one record only.
TEST(RationComparisonTest, JsonAndCsvHoldTheFiguresOfTheText) {
  const formats::SavedRation a = record("nov");
  formats::SavedRation b = record("dec");
  b.cost_per_kg_dm = 14.5;
  b.feeds[0].price_fresh_per_tonne = 50;
  b.rows[0].min = 11.6;
  b.feeds.pop_back();
  const RationComparison comparison = compare_rations(a, b);

  const nlohmann::json json = nlohmann::json::parse(comparison_json(comparison));
  EXPECT_EQ(json["a"]["name"], "nov");
  EXPECT_EQ(json["b"]["saved"], "2026-11-25T08:00:00Z");
  EXPECT_EQ(json["cost_per_kg_dm"], (nlohmann::json{{"a", 12.0}, {"b", 14.5}, {"change", 2.5}}));
  ASSERT_EQ(json["changes"].size(), 2u) << json.dump(2);
  const nlohmann::json price = json["changes"][0];
  EXPECT_EQ(price["section"], "prices");
  EXPECT_EQ(price["label"], "SILAGE");
  EXPECT_EQ(price["change"], 10.0);
  EXPECT_EQ(price["effect_c_per_kg_dm"], 1.0);
  EXPECT_EQ(price["moved_cost_most"], true);
  const nlohmann::json limit = json["changes"][1];
  EXPECT_EQ(limit["label"], "ME min");
  EXPECT_EQ(limit["change"], 0.1);  // not 0.09999999999999964
  EXPECT_EQ(json["feeds_only_in_a"], (nlohmann::json{"SALT"}));
  EXPECT_EQ(json["feeds_only_in_b"], nlohmann::json::array());

  EXPECT_EQ(comparison_csv(comparison, formats::LineEnd::lf),
            "section,label,a,b,change,effect_c_per_kg_dm,moved_cost_most\n"
            "cost,c/kg DM,12,14.5,2.5,,no\n"
            "cost,c/head/day,60,60,0,,no\n"
            "prices,SILAGE,40,50,10,1,yes\n"
            "limits,ME min,11.5,11.6,0.1,0.2,yes\n");
}

}  // namespace
}  // namespace mixmate::cli

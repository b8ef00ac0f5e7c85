// The saved ration record: what is written reads back the same, and a record that cannot be
// used names the line and the key at fault.
#include "formats/saved_ration.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

// This one record feeds all the tests: it is written as JSON, read back, and written again. For
// the refusals, edited() changes one value in the text and line_of() finds the line where the
// reader should report it. Both look for a quoted key followed by a colon, so they depend on that
// form in the writer's output. The sample mixes present and absent bounds, and texts that need
// escapes, so that both survive the trip.
SavedRation sample() {
  SavedRation r;
  r.name = "autumn";
  r.saved = "2026-12-25T08:00:00Z";
  r.files = {"herd.NGR", "steer.req"};
  r.description = {"A steer", "", "", "\"quoted\" and \x01"};
  r.outcome = "optimal";
  r.dm_intake = 5.14;
  r.cost_per_kg_dm = 12.875;
  r.cost_per_kg_fresh = 4.3;
  r.cost_per_head_per_day = 66.2;
  r.feeds = {{"HOMINY", 890, 150, 149.2, 0.862, 100.0, std::nullopt, {{"ME", 13}, {"CP", 110}}},
             {"DCP", 970, 700, 0, 0, std::nullopt, 20.0, {}}};
  r.rows = {{"ME", 10.97, std::nullopt, 10.97, 2.361, true},
            {"Fat", std::nullopt, 50.0, 34.9, 0, false}};
  r.explanation = {};
  r.text = "INGREDIENT  g/kg DM\nHOMINY 149.2\n";
  r.json = "{\"outcome\": \"optimal\"}\n";
  return r;
}

TEST(SavedRationTest, WhatIsWrittenReadsBackTheSame) {
  const SavedRation r = sample();
  const std::string text = saved_ration_text(r);
  const SavedRation back = read_saved_ration(text);
  // Comparing the two texts covers every field the writer puts out. A field that it left out would
  // be missing from both, so the checks below look at some values directly.
  EXPECT_EQ(saved_ration_text(back), text);
  EXPECT_EQ(back.feeds[0].analysis.at("CP"), 110);
  EXPECT_EQ(back.feeds[1].max, 20.0);
  EXPECT_FALSE(back.feeds[1].min);
  EXPECT_EQ(back.rows[0].shadow_cost, 2.361);
  EXPECT_EQ(back.description[3], r.description[3]);
  EXPECT_EQ(back.text, r.text);

  SavedRation none = sample();  // an infeasible record has no costs
  none.outcome = "infeasible";
  none.cost_per_kg_dm = none.cost_per_kg_fresh = none.cost_per_head_per_day = std::nullopt;
  none.explanation = {"ME cannot be met"};
  EXPECT_FALSE(read_saved_ration(saved_ration_text(none)).cost_per_kg_dm);
}

// Replaces the first `from` after the line holding `key` with `to`.
std::string edited(const std::string& key, const std::string& from, const std::string& to,
                   int occurrence = 1) {
  std::string text = saved_ration_text(sample());
  size_t at = 0;
  // Starting one past the last hit finds the next use of the same key, such as the price of the
  // second feed.
  for (int k = 0; k < occurrence; ++k) at = text.find("\"" + key + "\":", k == 0 ? 0 : at + 1);
  // If the old value is not there, pos is npos and replace throws, so an edit that no longer fits
  // the writer's output cannot pass silently.
  const size_t pos = text.find(from, at);
  return text.replace(pos, from.size(), to);
}

int line_of(const std::string& text, const std::string& key, int occurrence = 1) {
  size_t at = 0;
  for (int k = 0; k < occurrence; ++k) at = text.find("\"" + key + "\":", k == 0 ? 0 : at + 1);
  // The newlines before the key, plus one, since lines count from 1.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(SavedRationTest, ARecordThatCannotBeReadNamesItsLineAndKey) {
  const std::string plain = saved_ration_text(sample());
  struct Case {
    std::string text;
    std::string key;
    int line;
  };
  // The edits add no line breaks, so line numbers taken from the unedited text still hold. A wrong
  // value inside analysis is reported under analysis and its line, not under ME.
  const std::vector<Case> cases = {
      {edited("name", "\"autumn\"", "7"), "name", line_of(plain, "name")},
      {edited("price_fresh_per_tonne", "700.0", "\"dear\"", 2), "feeds[1].price_fresh_per_tonne",
       line_of(plain, "price_fresh_per_tonne", 2)},
      {edited("binding", "false", "1", 2), "rows[1].binding", line_of(plain, "binding", 2)},
      {edited("shadow_cost", "2.361", "null"), "rows[0].shadow_cost",
       line_of(plain, "shadow_cost")},
      {edited("mixmate_saved_ration", "1", "2"), "mixmate_saved_ration", 2},
      {edited("ME", "13.0", "\"x\""), "feeds[0].analysis", line_of(plain, "analysis")},
  };
  for (const Case& c : cases) {
    try {
      read_saved_ration(c.text);
      ADD_FAILURE() << c.key << ": read";
    } catch (const RecordRefused& refused) {
      EXPECT_EQ(refused.key(), c.key) << refused.what();
      EXPECT_EQ(refused.line(), c.line) << refused.what();
    }
  }
  std::string missing = plain;
  // Removes the whole line with its newline, the + 1, so what remains is still valid JSON and only
  // the key is missing.
  missing.erase(missing.find("  \"outcome\""), missing.find('\n', missing.find("  \"outcome\"")) -
                                                   missing.find("  \"outcome\"") + 1);
  EXPECT_THROW(
      {
        try {
          read_saved_ration(missing);
        } catch (const RecordRefused& refused) {
          // Checks the wording, then throws again so that EXPECT_THROW sees the exception.
          EXPECT_EQ(std::string(refused.what()), "outcome: missing");
          throw;
        }
      },
      RecordRefused);
  try {
    read_saved_ration("{\n  \"name\": \n");
    ADD_FAILURE() << "broken JSON read";
  } catch (const RecordRefused& refused) {
    EXPECT_GE(refused.line(), 2);
    EXPECT_STREQ(refused.what(), "not JSON");
  }
  // Valid JSON, but an array where the record must be an object.
  EXPECT_THROW(read_saved_ration("[1, 2]"), RecordRefused);
}

}  // namespace
}  // namespace mixmate::formats

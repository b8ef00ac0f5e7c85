// The requirements command against gauge itself: the same answers given as keys to the
// dialogue and as options give the same .req bytes and the same report rows; answers the
// dialogue would not ask are refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../gauge/gauge_harness.hpp"
#include "cli/failure.hpp"
#include "cli/requirement_request.hpp"
#include "cli/requirement_table.hpp"
#include "gauge/gauge.hpp"
#include "requirements/requirement_set_file.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::cli {
namespace {

// Gives the same animal to gauge's dialogue as keys and to requirement_set_for as options, then
// compares the .req bytes in one test and the nineteen report rows in another. cases holds the
// pairs, so a change to a key string needs the same change in its options. The other tests use
// requirement_set_for alone: for answers it refuses with a CommandFailure, and for one it adjusts
// and mentions in notes.
struct Case {
  const char* keys;  // the dialogue's answers, up to the two diet limits
  RequirementOptions options;
};

// Sets only the five answers common to all the cases. Pregnancy, parity, milk and the diet limits
// stay unset, which stands for a question not asked or passed with Enter.
RequirementOptions options(std::string breed, std::string roughage, std::string sex, float weight,
                           float gain) {
  RequirementOptions o;
  o.breed = std::move(breed);
  o.roughage = std::move(roughage);
  o.sex = std::move(sex);
  o.weight = weight;
  o.gain = gain;
  return o;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  // The keys read 2 medium, 1 coarse, 3 male, then 200 for the weight and 1 for the gain, each
  // ended by Enter; the last two Enters leave both diet limits open.
  all.push_back({"213200\r1\r\r\r", options("medium", "coarse", "male", 200, 1)});
  all.push_back({"321300\r.5\r40\r180\r", options("small", "fine", "castrate", 300, .5f)});
  all.back().options.fat_max = 40;
  all.back().options.fibre_min = 180;
  // After y and 200 days, the 1 for a first parity leads straight to the diet limits: such a cow
  // is not asked about milk.
  all.push_back({"112400\r0\ry200\r1\r\r", options("large", "coarse", "female", 400, 0)});
  all.back().options.pregnant = 200;
  all.back().options.parity = "first";
  all.push_back(
      {"212450\r-.5\rY150\r2y25\r40\r\r\r", options("medium", "coarse", "female", 450, -.5f)});
  all.back().options.pregnant = 150;
  all.back().options.parity = "later";
  all.back().options.milk = 25;
  all.back().options.milk_fat = 40;
  // Here n is for pregnancy and y20 for milk. The next Enter passes over milk fat, so milk_fat
  // stays unset too.
  all.push_back({"122550\r0\rny20\r\r\r\r", options("large", "fine", "female", 550, 0)});
  all.back().options.milk = 20;
  all.push_back({"122300\r.2\rnn\r\r", options("large", "fine", "female", 300, .2f)});
  return all;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only trailing blanks go, so the comparison still covers the indentation and the columns.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(RequirementsCommandTest, GivesGaugesFileAndReportForTheSameAnswers) {
  for (const Case& c : cases()) {
    gauge::testing::GaugeHarness h;
    h.type(c.keys);
    // The name typed after the last limit becomes herd.req. The run then ends by throwing
    // HandOver, which is the normal way out here.
    h.type("herd\rn");
    EXPECT_THROW(gauge::run(h.con), HandOver) << c.keys;
    std::string notes;
    const auto set = requirement_set_for(c.options, notes);
    ASSERT_TRUE(set) << c.keys;
    // A file that was not written compares as empty bytes, so it shows up as a mismatch for this
    // case.
    EXPECT_EQ(h.files.contents("herd.req").value_or(""),
              formats::requirement_file_bytes(requirements::requirement_file(*set)))
        << c.keys;
  }
}

TEST(RequirementsCommandTest, TableHasTheRowsOfGaugesReport) {
  for (const Case& c : cases()) {
    gauge::testing::GaugeHarness h;
    h.type(c.keys);
    // Nothing is typed after the diet limits, so the keys run out while the report is still on the
    // screen for the rows to be read.
    EXPECT_THROW(gauge::run(h.con), ScriptExhausted);
    std::string notes;
    const std::vector<std::string> table =
        lines_of(requirement_table_text(*requirement_set_for(c.options, notes)));
    ASSERT_EQ(table.size(), 19u) << c.keys;
    // Screen rows count from 1 and the table's lines from 0.
    for (int row = 1; row <= 19; ++row)
      EXPECT_EQ(trimmed(h.screen().row_text(row)), trimmed(table[static_cast<size_t>(row - 1)]))
          << c.keys << " row " << row;
  }
}

TEST(RequirementsCommandTest, RefusesWhatTheDialogueWouldNotAsk) {
  RequirementOptions steer = options("medium", "coarse", "castrate", 300, 1);
  RequirementOptions pregnant_steer = steer;
  pregnant_steer.pregnant = 100;
  pregnant_steer.parity = "later";
  RequirementOptions milked_steer = steer;
  milked_steer.milk = 10;
  RequirementOptions heavy = steer;
  heavy.weight = 1001;
  RequirementOptions fast = steer;
  // The accepted gain runs from -2 to 3 kg/day, so 3.5 lies just outside it.
  fast.gain = 3.5f;
  RequirementOptions first_calf = options("large", "fine", "female", 450, 0);
  first_calf.pregnant = 100;
  first_calf.parity = "first";
  first_calf.milk = 10;
  // A pregnancy needs a parity with it, and below a milk fat needs a milk yield.
  RequirementOptions no_parity = options("large", "fine", "female", 450, 0);
  no_parity.pregnant = 100;
  RequirementOptions fat_alone = options("large", "fine", "female", 450, 0);
  fat_alone.milk_fat = 40;
  for (const RequirementOptions& o :
       {pregnant_steer, milked_steer, heavy, fast, first_calf, no_parity, fat_alone}) {
    std::string notes;
    try {
      requirement_set_for(o, notes);
      ADD_FAILURE() << "accepted " << o.sex << " " << *o.weight;
    } catch (const CommandFailure& failure) {
      EXPECT_EQ(failure.status(), exit_status::unusable) << failure.what();
    }
  }
}

TEST(RequirementsCommandTest, ImplausibleValuesAreRefusedWithTheHint) {
  struct Case {
    const char* what;
    RequirementOptions options;
    const char* message;
  };
  RequirementOptions percent_fat = options("large", "fine", "female", 550, 0);
  percent_fat.milk = 25;
  percent_fat.milk_fat = 4;
  RequirementOptions grams_gain = options("medium", "coarse", "castrate", 200, 800);
  RequirementOptions percent_fibre = options("medium", "coarse", "castrate", 200, 1);
  percent_fibre.fibre_min = 15;
  RequirementOptions flood = options("large", "fine", "female", 550, 0);
  flood.milk = 150;
  // The first three hints convert the figure to one that is in range: 4 % to 40 g/kg, 800 g/day to
  // .8 kg/day, 15 % to 150 g/kg. The milk yield gets the range alone.
  const Case cases[] = {
      {"milk fat", percent_fat,
       "--milk-fat is out of range: 4 (20 to 80 g/kg); 4 looks like a percentage: 4 % is 40 g/kg"},
      {"gain", grams_gain,
       "--gain is out of range: 800 (-2 to 3 kg/day); 800 looks like g/day: 800 g/day is .8 "
       "kg/day"},
      {"fibre", percent_fibre,
       "--fibre-min is out of range: 15 (30 to 1000 g/kg); 15 looks like a percentage: 15 % is "
       "150 g/kg"},
      {"milk", flood, "--milk is out of range: 150 (0 to 100 kg/day)"},
  };
  for (const Case& c : cases) {
    std::string notes;
    try {
      requirement_set_for(c.options, notes);
      ADD_FAILURE() << "accepted " << c.what;
    } catch (const CommandFailure& failure) {
      EXPECT_EQ(std::string(c.message), failure.what()) << c.what;
    }
  }
}

TEST(RequirementsCommandTest, PregnancyBeyondTermIsTakenAsTermAndSaysSo) {
  RequirementOptions cow = options("large", "fine", "female", 500, 0);
  // A figure past 280 days is not refused: 300 becomes 280, and both the note and the description
  // must say so.
  cow.pregnant = 300;
  cow.parity = "later";
  std::string notes;
  const auto set = requirement_set_for(cow, notes);
  ASSERT_TRUE(set);
  EXPECT_EQ(notes, "Cow assumed to be 280 days pregnant\n");
  EXPECT_NE(set->animal_description[1].find("280 days pregnant"), std::string::npos);
}

}  // namespace
}  // namespace mixmate::cli

// The whole program on a key script: from the breed question to the file, the printout and
// the hand-over to hub, and a description without a requirement that starts again.
#include <gtest/gtest.h>

#include <string>

#include "formats/requirement_file.hpp"
#include "gauge/gauge.hpp"
#include "gauge_harness.hpp"
#include "shell/hand_over.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::gauge {
namespace {

using testing::GaugeHarness;

// Medium male of 200 kg gaining 1 kg/day, default fat and fibre.
constexpr std::string_view kGrowingBull = "213200\r1\r\r\r";

// run() leaves by throwing HandOver, and its target names the next program. A plain return gives a
// text that matches no program, so the comparison fails with a readable message. ScriptExhausted
// is not caught and fails the test by itself.
std::string handed_over_to(GaugeHarness& h) {
  try {
    run(h.con);
  } catch (const HandOver& over) {
    return over.target;
  }
  return "(no hand-over)";
}

TEST(GaugeRunTest, ReportShowsTheComputedRequirements) {
  GaugeHarness h;
  h.type(kGrowingBull);
  // The script ends with the two Enters for fat and fibre, so the program computes, draws the
  // report and then waits for a file name.
  EXPECT_THROW(run(h.con), ScriptExhausted);
  const Screen& s = h.screen();
  EXPECT_ROW(s, 1, 10, "Dietary requirements for a bull weighing 200 kg");
  EXPECT_ROW(s, 2, 10, "gaining 1 kg/day.  ");
  EXPECT_ROW(s, 4, 10, "Roughage is to be fed coarse.");
  EXPECT_ROW(s, 8, 10, "Fat (maximum value)             50.00");
  // The whole-diet figure is worked out before rounding: the printed 10.67 times 5.14 would give
  // 54.84, not 54.86.
  EXPECT_ROW(s, 9, 10, "ME                              10.67              54.86");
  EXPECT_ROW(s, 10, 10, "Crude Prot                     105.66");
  EXPECT_ROW(s, 16, 10, "Fibre (minimum value)          150.00");
  EXPECT_ROW(s, 19, 10, "This assumes a dry matter intake of   5.14 kg/day");
  EXPECT_ROW(s, 22, 10, " Name the file in which to store these requirements ");
}

TEST(GaugeRunTest, StoresTheFileAndHandsOverToHub) {
  GaugeHarness h;
  h.type(kGrowingBull);
  // The file name, then n to the printout question.
  h.type("herd\rn");
  EXPECT_EQ("hub", handed_over_to(h));
  EXPECT_EQ("", h.paper.text());
  const std::string bytes = h.files.contents("herd.req").value_or("");
  const formats::RequirementFile file = formats::read_requirement_file(bytes);
  EXPECT_FLOAT_EQ(50, file.fat_maximum);
  // Index 0 is ME, 1 crude protein and 7 the fibre minimum; the fat maximum has a field of its
  // own. The tolerance allows for the two decimals quoted here.
  EXPECT_NEAR(10.67f, file.requirement[0], 0.005f);
  EXPECT_NEAR(105.66f, file.requirement[1], 0.005f);
  EXPECT_FLOAT_EQ(150, file.requirement[7]);
  EXPECT_NEAR(5.14f, file.dm_intake, 0.005f);
  EXPECT_EQ("Dietary requirements for a bull weighing 200 kg", file.description[0]);
  EXPECT_EQ("gaining 1 kg/day.  ", file.description[1]);
  EXPECT_EQ("", file.description[2]);
  EXPECT_EQ("Roughage is to be fed coarse.", file.description[3]);
  // Writing the parsed file out again must give the same bytes, so extra data or a differently
  // written number would be noticed even where the reader accepts it.
  EXPECT_EQ(formats::requirement_file_bytes(file), bytes) << "nothing else in the file";
}

TEST(GaugeRunTest, UndegradableProteinOfZeroIsStoredAs0) {
  GaugeHarness h;
  h.type("211300\r.5\r\r\r\rn");
  EXPECT_EQ("hub", handed_over_to(h));
  const std::string bytes = h.files.contents("REQ.req").value_or("");
  size_t fifth = 0;
  // Each round steps past one line end, so after four rounds the offset stands at the start of the
  // fifth record.
  for (int record = 1; record < 5; ++record) fifth = bytes.find("\r\n", fifth) + 2;
  EXPECT_EQ("0\r\n", bytes.substr(fifth, 3));
}

TEST(GaugeRunTest, PrintoutQuotesTheFileName) {
  GaugeHarness h;
  h.type(kGrowingBull);
  // Enter alone takes the default name REQ, and y asks for the printout, which must quote the name
  // with its extension.
  h.type("\ry");
  EXPECT_EQ("hub", handed_over_to(h));
  EXPECT_NE(std::string::npos,
            h.paper.text().find("These requirements have been stored in a file called REQ.req\n"));
  EXPECT_TRUE(h.files.contents("REQ.req").has_value());
}

// The refusal comes before the fat and fibre questions: the scripts hold no answers for them, yet
// the message is already on screen.
TEST(GaugeRunTest, DescriptionWithoutARequirementStartsTheDialogueAgain) {
  const std::string cases[] = {
      "213060\r2.5\r",    // a 60 kg calf gaining 2.5 kg/day: no logarithm
      "112950\r1.5\rnn",  // a 950 kg large cow gaining 1.5 kg/day: never settles
      "213800\r0\r",      // an 800 kg bull: no intake
      "213758\r0\r",      // a 758 kg bull: an intake below 1 % of its weight
      "111600\r2\r",      // a 600 kg large steer gaining 2 kg/day: above 15 MJ ME per kg DM
  };
  for (const std::string& description : cases) {
    SCOPED_TRACE(description);
    GaugeHarness h;
    h.type(description);
    EXPECT_THROW(run(h.con), ScriptExhausted);
    EXPECT_ROW(h.screen(), 14, 10, "No requirement can be computed for this description");
    EXPECT_ROW(h.screen(), 23, 40, " Press any key to continue ");
    EXPECT_COLOURS(h.screen(), 23, 40, 27, 15, 4);

    GaugeHarness again;
    // The added blank is the "any key". The breed question must come back with no description line
    // left on row 5, and no file may have been written in either run.
    again.type(description + " ");
    EXPECT_THROW(run(again.con), ScriptExhausted);
    EXPECT_ROW(again.screen(), 14, 10, " What is the size of the breed ?");
    EXPECT_TRUE(::mixmate::testing::row_is_blank(again.screen(), 5));
    EXPECT_TRUE(h.files.names().empty());
    EXPECT_TRUE(again.files.names().empty());
  }
}

TEST(GaugeRunTest, AfterARefusedDescriptionTheNextOneIsComputedAfresh) {
  GaugeHarness h;
  // The blank at the end dismisses the refusal. The second description must then give the same ME
  // as it does in a fresh run, so nothing of the refused calf may carry over.
  h.type("213060\r2.5\r ");
  h.type(kGrowingBull);
  h.type("bull\rn");
  EXPECT_EQ("hub", handed_over_to(h));
  EXPECT_NEAR(
      10.67f,
      formats::read_requirement_file(h.files.contents("bull.req").value_or("")).requirement[0],
      0.005f);
}

}  // namespace
}  // namespace mixmate::gauge

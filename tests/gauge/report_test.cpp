// The report screen's rows and colours, the file-name prompt with its failures, and the
// printout with its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gauge/printout.hpp"
#include "gauge/report_screen.hpp"
#include "gauge/store_requirements.hpp"
#include "gauge_harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::gauge {
namespace {

using ::mixmate::testing::row_is_blank;
using testing::GaugeHarness;

// The nine values stand in the order of the report rows, from fat to fibre. An intake of 4 kg
// makes the whole-diet column easy to check by head: 10.5 per kg becomes 42.
RequirementSet sample_set() {
  return {{50, 10.5f, 100, 80, 20, 4.5f, 2.25f, 0.75f, 150},
          4,
          {"Dietary requirements for a steer weighing 300 kg", "gaining .5 kg/day.  ", "",
           "Roughage is to be fed fine."}};
}

TEST(ReportScreenTest, RowsStandAtTheirPlaces) {
  GaugeHarness h;
  draw_report(h.con, sample_set());
  const Screen& s = h.screen();
  EXPECT_GOLDEN(s, "gauge_report");
  EXPECT_ROW(s, 1, 10, "Dietary requirements for a steer weighing 300 kg");
  EXPECT_ROW(s, 2, 10, "gaining .5 kg/day.  ");
  EXPECT_TRUE(row_is_blank(s, 3));
  EXPECT_ROW(s, 4, 10, "Roughage is to be fed fine.");
  EXPECT_TRUE(row_is_blank(s, 5));
  EXPECT_ROW(s, 6, 35, "In 1 kg dry matter    In whole diet");
  EXPECT_COLOURS(s, 6, 35, 35, 15, 1);
  EXPECT_TRUE(row_is_blank(s, 7));
  // Checked from column 1, so the nine blanks of the left margin are covered too.
  EXPECT_ROW(s, 8, 1, "         Fat (maximum value)             50.00             200.00");
  // The label and the figures are checked apart because they are separate fields: label from
  // column 10, figures from column 40, each with its own colours.
  EXPECT_ROW(s, 9, 10, "ME                       ");
  EXPECT_ROW(s, 9, 40, "  10.50              42.00");
  EXPECT_ROW(s, 15, 40, "   0.75               3.00");
  EXPECT_ROW(s, 16, 10, "Fibre (minimum value)          150.00             600.00");
  EXPECT_COLOURS(s, 16, 10, 25, 15, 1);
  EXPECT_COLOURS(s, 16, 40, 26, 11, 1);
  EXPECT_TRUE(row_is_blank(s, 17));
  EXPECT_TRUE(row_is_blank(s, 18));
  EXPECT_ROW(s, 19, 10, "This assumes a dry matter intake of   4.00 kg/day");
  EXPECT_TRUE(row_is_blank(s, 20));
}

// Without line B the later lines move up by one row: the blank row of line C is row 2 and line D
// stands on row 3. The table does not move with them and still starts at row 6.
TEST(ReportScreenTest, EmptyLineBIsSkippedAndEmptyLineCLeavesABlankRow) {
  GaugeHarness h;
  RequirementSet set = sample_set();
  set.animal_description = {"Dietary requirements for a steer weighing 300 kg.", "", "",
                            "Roughage is to be fed fine."};
  draw_report(h.con, set);
  EXPECT_ROW(h.screen(), 1, 10, "Dietary requirements for a steer weighing 300 kg.");
  EXPECT_TRUE(row_is_blank(h.screen(), 2));
  EXPECT_ROW(h.screen(), 3, 10, "Roughage is to be fed fine.");
  EXPECT_ROW(h.screen(), 6, 35, "In 1 kg dry matter    In whole diet");
}

// A field holds seven characters, so 5000.00 just fits, while 20000.00 needs eight and gets a
// percent sign in front, as PRINT USING does in BASIC. The number is shown in full and pushes what
// follows to the right: in the fat row the second figure starts two columns later.
TEST(ReportScreenTest, ValuesTooWideForTheirFieldsShowAPercentSign) {
  GaugeHarness h;
  RequirementSet set = sample_set();
  set.items[fibre_minimum] = 5000;  // 20000 in the whole diet
  set.items[fat_maximum] = 12345;
  draw_report(h.con, set);
  EXPECT_ROW(h.screen(), 16, 40, "5000.00            %20000.00");
  EXPECT_ROW(h.screen(), 8, 40, "%12345.00            %49380.00");
}

TEST(StoreRequirementsTest, FilePromptSitsUnderTheReport) {
  GaugeHarness h;
  draw_report(h.con, sample_set());
  EXPECT_THROW(store_requirements(h.con, sample_set()), ScriptExhausted);
  EXPECT_ROW(h.screen(), 22, 10, " Name the file in which to store these requirements ");
  EXPECT_COLOURS(h.screen(), 22, 10, 52, 15, 4);
  // The cursor waits on the row below the prompt, at column 40, which leaves 41 cells up to the
  // right edge for the name.
  EXPECT_EQ(23, h.screen().row());
  EXPECT_EQ(40, h.screen().column());
}

TEST(StoreRequirementsTest, NamesGetTheRequirementExtension) {
  struct NameCase {
    std::string typed;
    std::string stored;
  };
  // Enter gives the default name. An extension of req in any case is kept as typed, another one
  // such as .ngr stays and gets .req added, and blanks are cut at both ends but kept inside the
  // name.
  const NameCase cases[] = {{"", "REQ.req"},          {"herd", "herd.req"},
                            {"HERD.REQ", "HERD.REQ"}, {"dry.Req", "dry.Req"},
                            {"x.ngr", "x.ngr.req"},   {"  lot 4  ", "lot 4.req"}};
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    GaugeHarness h;
    h.type(c.typed + "\r");
    EXPECT_EQ(c.stored, store_requirements(h.con, sample_set()));
    EXPECT_TRUE(h.files.contents(c.stored).has_value());
  }
}

TEST(StoreRequirementsTest, WritingTwiceUnderOneNameReplacesTheFileOnceAgreed) {
  GaugeHarness h;
  h.files.put("herd.req", "old contents that are longer than the new file would be ...........");
  // HERD finds herd.req because the file names are compared without regard to case, so the replace
  // question comes up and needs its y.
  h.type("HERD\ry");
  RequirementSet set = sample_set();
  // The returned name follows what was typed, while the file keeps its old spelling, as the list
  // of names at the end shows.
  EXPECT_EQ("HERD.req", store_requirements(h.con, set));
  const std::string first = h.files.contents("herd.req").value_or("");
  // The file starts with the fat maximum, 50. The old text started with a letter, so one character
  // is enough to show the replacement.
  EXPECT_EQ('5', first[0]);
  set.items[fat_maximum] = 60;
  h.type("herd\rY");
  store_requirements(h.con, set);
  EXPECT_EQ("60\r\n", h.files.contents("herd.req").value_or("").substr(0, 4));
  EXPECT_EQ(h.files.names(), std::vector<std::string>{"herd.req"});
}

TEST(StoreRequirementsTest, AnExistingFileIsReplacedOnlyAfterAskingAndNoAsksTheNameAgain) {
  GaugeHarness asked;
  asked.files.put("herd.req", "old");
  draw_report(asked.con, sample_set());
  asked.type("HERD\r");
  EXPECT_THROW(store_requirements(asked.con, sample_set()), ScriptExhausted);
  EXPECT_ROW(asked.screen(), 22, 10, "FILE EXISTS - REPLACE IT (Y/N)?");
  EXPECT_COLOURS(asked.screen(), 22, 10, 31, 15, 4);
  // The question is 31 characters long and replaces a prompt of 52, so the cells from column 41 to
  // the right edge must have been cleared.
  EXPECT_TRUE(::mixmate::testing::row_has(asked.screen(), 22, 41, std::string(40, ' ')));
  EXPECT_ROW(asked.screen(), 23, 40, "Type Y(es) or N(o)");
  EXPECT_COLOURS(asked.screen(), 23, 40, 18, 15, 4);

  GaugeHarness declined;
  declined.files.put("herd.req", "old");
  draw_report(declined.con, sample_set());
  // No goes back to the name prompt, with the cursor at column 40 again and the old file
  // untouched.
  declined.type("HERD\rn");
  EXPECT_THROW(store_requirements(declined.con, sample_set()), ScriptExhausted);
  EXPECT_ROW(declined.screen(), 22, 10, " Name the file in which to store these requirements ");
  EXPECT_EQ(40, declined.screen().column());
  EXPECT_EQ("old", declined.files.contents("herd.req").value_or(""));

  GaugeHarness other;
  other.files.put("herd.req", "old");
  // HERD is declined, then lot2 is free and stored without a further question.
  other.type("HERD\rnlot2\r");
  EXPECT_EQ("lot2.req", store_requirements(other.con, sample_set()));
  EXPECT_EQ("old", other.files.contents("herd.req").value_or(""));
}

TEST(StoreRequirementsTest, FileThatCannotBeWrittenSaysWhyAndAsksAgain) {
  GaugeHarness h;
  h.files.put_folder("busy.req");
  draw_report(h.con, sample_set());
  // The folder counts as an existing name, so the replace question comes first; the failure shows
  // only when the write is tried.
  h.type("busy\ry");  // a folder of that name is there: replacing it is agreed, and fails
  EXPECT_THROW(store_requirements(h.con, sample_set()), ScriptExhausted);
  EXPECT_ROW(h.screen(), 24, 10, "Cannot write busy.req: a folder, not a file");
  EXPECT_EQ(23, h.screen().row());
  EXPECT_EQ(40, h.screen().column());
  // The refused name and the yes/no hint must be gone from row 23, from the input column to the
  // right edge, while the report above still stands.
  EXPECT_TRUE(::mixmate::testing::row_has(h.screen(), 23, 40, std::string(41, ' ')));
  EXPECT_ROW(h.screen(), 16, 10, "Fibre (minimum value)");

  GaugeHarness retry;
  // A name with a path is refused without a replace question, so the next key already belongs to
  // the new name.
  retry.type("sub/dir\rgood\r");
  EXPECT_EQ("good.req", store_requirements(retry.con, sample_set()));
  EXPECT_EQ(retry.files.names(), std::vector<std::string>{"good.req"});
  // The message of the failed attempt must not stay on screen once a later name has been stored.
  EXPECT_TRUE(row_is_blank(retry.screen(), 24));
}

TEST(StoreRequirementsTest, NameWithAPathIsRefused) {
  GaugeHarness h;
  h.type("../up\r");
  EXPECT_THROW(store_requirements(h.con, sample_set()), ScriptExhausted);
  // The extension is added before the name is refused, so the message quotes the name with .req.
  EXPECT_ROW(h.screen(), 24, 10, "Cannot write ../up.req: ");
  EXPECT_TRUE(h.files.names().empty());
}

TEST(StoreRequirementsTest, ALongNameKeepsToItsRowAndIsWritten) {
  GaugeHarness h;
  draw_report(h.con, sample_set());
  // The two letters show which part of the name is visible: the field scrolls sideways and keeps
  // the end, the last 40 characters, in view. The file still gets all 250 characters and the
  // extension.
  const std::string name = std::string(200, 'a') + std::string(50, 'z');
  h.type(name + "\r");
  EXPECT_EQ(name + ".req", store_requirements(h.con, sample_set()));
  EXPECT_TRUE(h.files.contents(name + ".req").has_value());
  EXPECT_ROW(h.screen(), 22, 10, " Name the file in which to store these requirements ");
  EXPECT_ROW(h.screen(), 23, 40, std::string(40, 'z'));
  EXPECT_TRUE(row_is_blank(h.screen(), 24));
  EXPECT_TRUE(row_is_blank(h.screen(), 25));
  // A name that wrapped past the bottom row would scroll the screen and move this line up from row
  // 19.
  EXPECT_ROW(h.screen(), 19, 10, "This assumes a dry matter intake of ") << "nothing scrolled";
}

TEST(StoreRequirementsTest, ALongNameThatCannotBeWrittenStillShowsTheReasonOnItsRow) {
  GaugeHarness h;
  draw_report(h.con, sample_set());
  h.files.fail_writes(61, "No space left on device");
  h.type(std::string(200, 'a') + "\r");
  EXPECT_THROW(store_requirements(h.con, sample_set()), ScriptExhausted);
  // With 200 letters the full message cannot fit on one row. The name is cut and marked with dots,
  // so that the reason at the end stays readable and row 25 stays empty.
  EXPECT_TRUE(h.screen().row_text(24).ends_with("...: No space left on device"))
      << h.screen().row_text(24);
  EXPECT_ROW(h.screen(), 24, 10, "Cannot write aaaa");
  EXPECT_TRUE(row_is_blank(h.screen(), 25));
}

// The same rows as on screen, with the description set in by 14 blanks and the table by 9. The
// empty line C prints as a blank line. The sentence with the file name is added below the intake,
// and two blank lines close the page.
constexpr std::string_view kSamplePrintout =
    "              Dietary requirements for a steer weighing 300 kg\n"
    "              gaining .5 kg/day.  \n"
    "\n"
    "              Roughage is to be fed fine.\n"
    "\n"
    "                                  In 1 kg dry matter    In whole diet\n"
    "         Fat (maximum value)             50.00             200.00\n"
    "         ME                              10.50              42.00\n"
    "         Crude Prot                     100.00             400.00\n"
    "         RDP                             80.00             320.00\n"
    "         UDP                             20.00              80.00\n"
    "         Calcium                          4.50              18.00\n"
    "         Phosphorus                       2.25               9.00\n"
    "         Magnesium                        0.75               3.00\n"
    "         Fibre (minimum value)          150.00             600.00\n"
    "\n"
    "         This assumes a dry matter intake of   4.00 kg/day\n"
    "\n"
    "         These requirements have been stored in a file called herd.req\n"
    "\n"
    "\n";

TEST(PrintoutTest, PrintsTheReportWithTheFileName) {
  GaugeHarness h;
  print_requirements(h.printer, sample_set(), "herd.req");
  EXPECT_EQ(kSamplePrintout, h.paper.text());
  // The whole page goes to the printer as a single job, not one job per line.
  EXPECT_EQ(1, h.paper.jobs());
}

TEST(PrintoutTest, QuestionCoversTheFilePromptAndYesPrints) {
  GaugeHarness h;
  draw_report(h.con, sample_set());
  h.type("y");
  offer_printout(h.con, sample_set(), "herd.req");
  EXPECT_EQ(kSamplePrintout, h.paper.text());
  // The trailing blanks are needed: they stretch the question to 63 cells, so it covers the file
  // prompt of 52 cells that stood on the same row.
  EXPECT_ROW(h.screen(), 22, 10, " Do you want to print out these requirements ?                 ");
  EXPECT_COLOURS(h.screen(), 22, 10, 63, 15, 1);
  EXPECT_ROW(h.screen(), 23, 40, "Type Y(es) or N(o)");
  EXPECT_COLOURS(h.screen(), 23, 40, 18, 15, 4);
}

TEST(PrintoutTest, NoPrintsNothing) {
  GaugeHarness h;
  h.type("N");
  offer_printout(h.con, sample_set(), "herd.req");
  EXPECT_EQ("", h.paper.text());
  // Declining must not even open a print job, which empty text alone would not show.
  EXPECT_EQ(0, h.paper.jobs());
}

TEST(PrintoutTest, FailingPrinterSaysSoAndOffersThePrintoutAgain) {
  GaugeHarness h;
  h.paper.fail_with("Out of Paper");
  h.type("y");
  // The one y is used up by the failed attempt, so running out of keys proves that the question
  // was asked a second time, with the reason on row 24.
  EXPECT_THROW(offer_printout(h.con, sample_set(), "herd.req"), ScriptExhausted);
  EXPECT_ROW(h.screen(), 24, 10, "Cannot print: Out of Paper");
  EXPECT_ROW(h.screen(), 23, 40, "Type Y(es) or N(o)");

  GaugeHarness later;
  later.paper.fail_with("Out of Paper");
  // After the failure n is the way out: the call returns normally, and nothing has reached the
  // paper.
  later.type("yn");
  offer_printout(later.con, sample_set(), "herd.req");
  EXPECT_EQ("", later.paper.text());
}

}  // namespace
}  // namespace mixmate::gauge

// The printed report on the captured printer: one fixed problem against golden files
// without and with a confirmed split, the dated header, the ingredients three to a line,
// the description lines, and a printer that fails.
#include "blend/printed_report.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "blend/concentrate_split_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "result_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;
using testing::feed;
using testing::needs;
using namespace std::chrono;

// The report's clock reads local time; the tests read it in UTC whatever the machine says.
class PrintedReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* zone = std::getenv("TZ");
    saved_zone_ = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "UTC", 1);
    tzset();
    h_.terminal.set_now(sys_days{2026y / 12 / 22} + 14h + 5min + 9s + 120ms);
  }
  void TearDown() override {
    if (saved_zone_)
      setenv("TZ", saved_zone_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::string print(BlendSession& s) {
    print_report(h_.con, s);
    return h_.paper.text();
  }

  Harness h_;
  std::optional<std::string> saved_zone_;
};

// The ration of four feeds with maize held to at most 300 g/kg.
BlendSession report_problem() {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  feeds[1].restriction = -300;
  return testing::solved_session(feeds, testing::ration_needs());
}

std::string golden_path(const std::string& name) {
  return std::string(MIXMATE_GOLDEN_DIR) + "/" + name + ".txt";
}

// The printed bytes against tests/golden/<name>.txt; MIXMATE_UPDATE_GOLDEN=1 writes the file.
::testing::AssertionResult matches_golden_report(const std::string& printed,
                                                 const std::string& name) {
  const char* update = std::getenv("MIXMATE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(golden_path(name), std::ios::binary) << printed;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(golden_path(name), std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << golden_path(name);
  std::ostringstream golden;
  golden << in.rdbuf();
  if (golden.str() == printed) return ::testing::AssertionSuccess();
  std::istringstream want(golden.str());
  std::istringstream got(printed);
  std::string a;
  std::string b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(want, a));
    const bool more_b = static_cast<bool>(std::getline(got, b));
    if (a != b || more_a != more_b)
      return ::testing::AssertionFailure() << name << " line " << line << "\n  expected: \"" << a
                                           << "\"\n  printed:  \"" << b << "\"";
    if (!more_a) break;
  }
  return ::testing::AssertionFailure() << name << " differs";
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The index of the first line that holds `text`, or -1.
int line_holding(const std::vector<std::string>& lines, const std::string& text) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST_F(PrintedReportTest, ReportOfAFixedProblemWithoutASplit) {
  BlendSession s = report_problem();
  EXPECT_TRUE(matches_golden_report(print(s), "blend_report_plain"));
  EXPECT_EQ(h_.paper.jobs(), 1);
}

TEST_F(PrintedReportTest, ReportOfAFixedProblemAfterAConfirmedSplit) {
  BlendSession s = report_problem();
  h_.terminal.type(std::to_string(testing::entry_of(s, "Hay")) + "0y ");
  ASSERT_EQ(run_concentrate_split(h_.con, s), SplitResult::confirmed);
  EXPECT_TRUE(matches_golden_report(print(s), "blend_report_split"));
}

TEST_F(PrintedReportTest, ReportEndsWithAClearedScreenAndCanBePrintedAgain) {
  BlendSession s = report_problem();
  h_.con.print("the menu");
  const std::string once = print(s);
  EXPECT_TRUE(::mixmate::testing::row_is_blank(h_.con.screen(), 1));
  EXPECT_EQ(print(s), once + once);
  EXPECT_EQ(h_.paper.jobs(), 2);
}

struct HeaderCase {
  const char* name;
  sys_time<milliseconds> now;
  const char* date;
  const char* time;
};

TEST_F(PrintedReportTest, HeaderShowsDateAndTimeAtTheirColumns) {
  const sys_days day = sys_days{2026y / 3 / 4};
  const HeaderCase cases[] = {
      {"morning", day + 9h + 26min + 53s + 490ms, "03-04-2026", "09:26:53"},
      {"half a second rounds up", day + 9h + 26min + 53s + 500ms, "03-04-2026", "09:26:54"},
      {"just before midnight", day + 23h + 59min + 59s + 995ms, "03-05-2026", "00:00:00"},
      {"new year's eve", sys_days{2026y / 12 / 31} + 18h, "12-31-2026", "18:00:00"},
  };
  for (const HeaderCase& c : cases) {
    Harness h;
    h.terminal.set_now(c.now);
    BlendSession s = report_problem();
    print_report(h.con, s);
    const std::string first = lines_of(h.paper.text()).front();
    EXPECT_EQ(first, std::string(9, ' ') + "DATE " + std::string(14, ' ') + c.date +
                         std::string(4, ' ') + "  TIME " + std::string(7, ' ') + c.time)
        << c.name;
    EXPECT_EQ(first.find(c.date), 28u) << c.name;
    EXPECT_EQ(first.find(c.time), 56u) << c.name;
  }
}

TEST_F(PrintedReportTest, SevenIngredientsAreListedThreeThreeAndOne) {
  std::vector<testing::Feed> feeds;
  for (int j = 1; j <= 7; ++j)
    feeds.push_back(
        feed("Feed" + std::to_string(j), 0, 10.f * j, 500, 10, {9, 100, 60, 20, 4, 3, 2, 200}));
  BlendSession s = testing::solved_session(feeds, needs({100, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::vector<std::string> lines = lines_of(print(s));
  const int heading = line_holding(lines, "($/tonne)");
  ASSERT_GT(heading, 0);
  EXPECT_EQ(lines[static_cast<size_t>(heading + 1)],
            std::string(14, ' ') + "Feed1       50.00   Feed2      100.00   Feed3      150.00");
  EXPECT_EQ(lines[static_cast<size_t>(heading + 2)],
            std::string(14, ' ') + "Feed4      200.00   Feed5      250.00   Feed6      300.00");
  EXPECT_EQ(lines[static_cast<size_t>(heading + 3)], std::string(14, ' ') + "Feed7      350.00");
  EXPECT_EQ(lines[static_cast<size_t>(heading + 4)], "");
}

TEST_F(PrintedReportTest, FreshWeightCostOfAnIngredientInDollarsPerTonne) {
  BlendSession s =
      testing::solved_session({feed("Barley", 0, 25, 860, 20, {13, 110, 80, 30, 1, 4, 1, 50})},
                              needs({100, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::vector<std::string> lines = lines_of(print(s));
  EXPECT_EQ(lines[static_cast<size_t>(line_holding(lines, "($/tonne)") + 1)],
            std::string(14, ' ') + "Barley     215.00");
  // a ration of one ingredient: its fresh proportion does not fit "###.#"
  EXPECT_NE(line_holding(lines, "Barley            %1000.0"), -1);
}

TEST_F(PrintedReportTest, EmptySecondDescriptionLineLeavesAnEmptyPrintedLine) {
  testing::Needs n = needs({100, 0, 0, 0, 0, 0, 0, 0, 0});
  n.description = {"Steers of 300 kg", "", "gaining .5 kg/day", "fed indoors"};
  BlendSession s =
      testing::solved_session({feed("Hay", 0, 8, 880, 20, {8, 90, 70, 20, 4, 2, 1.5f, 320})}, n);
  const std::vector<std::string> lines = lines_of(print(s));
  const std::string indent(14, ' ');
  const int first = line_holding(lines, "Steers of 300 kg");
  ASSERT_EQ(first, 5);
  EXPECT_EQ(lines[5], indent + "Steers of 300 kg");
  EXPECT_EQ(lines[6], indent);  // nothing printed on it but the tab
  EXPECT_EQ(lines[7], indent + "gaining .5 kg/day");
  EXPECT_EQ(lines[8], indent + "fed indoors");
  EXPECT_EQ(lines[9], "");
}

// 150 g/kg of a hay of 810 g/kg dry matter beside a barley of 850: its fresh share lies at
// a tie of the last decimal, where the report once rounded it to 156.2 and the screen to
// 156.3. Both now show the one figure of the result.
TEST_F(PrintedReportTest, FreshProportionPrintedIsTheOneOnTheScreen) {
  BlendSession s = testing::solved_session(
      {feed("Hay", 150, 30, 810, 20, {}), feed("Barley", 0, 20, 850, 20, {})},
      needs({100, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::vector<std::string> lines = lines_of(print(s));
  const int hay = line_holding(lines, "Hay");
  ASSERT_NE(hay, -1);
  EXPECT_EQ(lines[static_cast<size_t>(hay)].substr(37, 5), "156.3");
  h_.terminal.type(" ");
  EXPECT_THROW(show_answers(h_.con, s.problem, s.result), ScriptExhausted);
  const int row = 7 + testing::entry_of(s, "Hay");
  EXPECT_ROW(h_.con.screen(), row, 14, "Hay");
  EXPECT_ROW(h_.con.screen(), row, 34, "156.3");
}

TEST_F(PrintedReportTest, NoConcentrateSectionWithoutAConfirmedSplit) {
  BlendSession s = report_problem();
  h_.terminal.type("0");
  ASSERT_EQ(run_concentrate_split(h_.con, s), SplitResult::nothing_excluded);
  const std::vector<std::string> lines = lines_of(print(s));
  EXPECT_EQ(line_holding(lines, "CONCENTRATE"), -1);
  const int feed_line = line_holding(lines, "\f");
  ASSERT_NE(feed_line, -1);
  EXPECT_EQ(lines[static_cast<size_t>(feed_line)], "\f");
  EXPECT_NE(lines[static_cast<size_t>(feed_line + 1)].find(
                "These were the ingredients which were considered"),
            std::string::npos);
}

// A printer that cannot take the report: the reason on the screen, a key, and the menu
// again with the solution kept, so the report can be printed once the printer is mended.
TEST_F(PrintedReportTest, PrinterFailureIsReportedAndTheSolutionKept) {
  BlendSession s = report_problem();
  h_.paper.fail_with("no such command");
  EXPECT_THROW(print_report(h_.con, s), ScriptExhausted);
  EXPECT_ROW(h_.con.screen(), 16, 1, "Printer not ready: no such command");
  EXPECT_COLOURS(h_.con.screen(), 16, 1, 34, 15, 4);
  EXPECT_EQ(h_.terminal.beeps(), 1);
  h_.terminal.type("x");
  print_report(h_.con, s);
  EXPECT_TRUE(::mixmate::testing::row_is_blank(h_.con.screen(), 16));
  EXPECT_EQ(h_.paper.text(), "");
  EXPECT_TRUE(s.result.has_ration());
  h_.paper.fail_with("");
  EXPECT_TRUE(matches_golden_report(print(s), "blend_report_plain"));
}

// A long reason runs on to row 17 and stops there, clear of the menu below it.
TEST_F(PrintedReportTest, LongFailureReasonStaysAboveTheMenu) {
  BlendSession s = report_problem();
  h_.paper.fail_with("/a/long/folder/name/PRINTER.TXT: " + std::string(200, 'r'));
  EXPECT_THROW(print_report(h_.con, s), ScriptExhausted);
  EXPECT_ROW(h_.con.screen(), 16, 1, "Printer not ready: /a/long/folder/name/PRINTER.TXT: rrr");
  EXPECT_ROW(h_.con.screen(), 17, 1, std::string(79, 'r'));
  EXPECT_TRUE(::mixmate::testing::row_is_blank(h_.con.screen(), 18));
}

// A range that could not be checked gives its reason in the room right of the figures,
// filled to the end of the line; every other line is as printed without it.
TEST_F(PrintedReportTest, RangeThatCouldNotBeCheckedSaysWhy) {
  BlendSession s = report_problem();
  const std::string plain = print(s);
  s.result.price_ranges[1].refused = "the price range could not be confirmed inside its end";
  s.result.row_ranges[1].refused = "the range could not be worked out: the iteration limit";
  std::string expected;
  for (const std::string& line : lines_of(plain)) {
    if (line.starts_with("         Maize       132.00  up to")) {
      expected +=
          "         Maize       132.00  could not be checked: the price range could not be\n"
          "                             confirmed inside its end\n";
    } else if (line.starts_with("         ME   >=")) {
      expected +=
          "         ME   >=   10.50   6.426   could not be checked: the range could not be\n"
          "                                   worked out: the iteration limit\n";
    } else {
      expected += line + "\n";
    }
  }
  const std::string printed = print(s).substr(plain.size());
  EXPECT_EQ(printed, expected);
  for (const std::string& line : lines_of(printed)) EXPECT_LE(line.size(), 80u) << line;
}

TEST_F(PrintedReportTest, NothingIsPrintedAfterASolveTheCyclingGuardStopped) {
  BlendSession s = report_problem();
  s.result = FormulationResult{};
  s.result.outcome = SolveOutcome::iteration_limit;
  EXPECT_EQ(print(s), "");
  EXPECT_EQ(h_.paper.jobs(), 0);
}

// Maize at least 900 g/kg and hay at least 150 g/kg: the problem and why it cannot be met.
TEST_F(PrintedReportTest, ReportOfAnInfeasibleProblemGivesTheRequirementsAndWhy) {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  feeds[1].restriction = 900;
  feeds[0].restriction = 150;
  BlendSession s;
  s.problem = testing::load_problem(feeds, testing::ration_needs());
  s.problem.ingredient_file_name = "HERD.NGR";
  s.problem.requirement_file_name = "STEER.REQ";
  s.result = formulate(s.problem);
  ASSERT_EQ(s.result.outcome, SolveOutcome::infeasible);
  EXPECT_TRUE(matches_golden_report(print(s), "blend_report_infeasible"));
}

}  // namespace
}  // namespace mixmate::blend

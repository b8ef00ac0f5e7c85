// The map's CSV and JSON: one line (or entry) per interval with its cost and shares, empty
// cells (nulls) where there is no ration, names quoted or made safe.
#include "formulation/sweep_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "diet_problems.hpp"
#include "formulation/parametric.hpp"

namespace mixmate::formulation {
namespace {

// Runs the CSV, JSON and SVG writers on small hand-made maps and compares the text with what is
// expected, reading the JSON back through a parser first. Two builders supply most maps:
// two_interval_map for costs that run straight between breakpoints, curved_map for solved points
// along a curve. Tests change a builder's fresh copy where they need a variant, so they share no
// state. CSV text is split here at newlines, and a carriage return at a line's end fails the test.
// The last test feeds in a map from a real price sweep instead.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_NE(line.back(), '\r');
    out.push_back(line);
  }
  return out;
}

SweepMap two_interval_map(SweepKind kind) {
  // The names cover three hazards: a comma with quotes, a leading equals sign that a spreadsheet
  // would take for a formula, and an escape character that a terminal would act on.
  SweepMap map{kind, "CP", "g/kg DM", {"Hay", "Soy, \"HP\"", "=Bad\x1b[2J"}, {}, 1, std::nullopt};
  // The mixes at the two ends differ on purpose, so a writer that mixes up share_from and share_to
  // is caught.
  map.intervals = {{0, 125.5, true, 10, 12.25, {600, 400, 0}, {500, 500, 0}},
                   {125.5, 200, false, 0, 0, {}, {}}};
  return map;
}

TEST(SweepOutputTest, CsvHasOneLinePerIntervalWithEmptyCellsWithoutARation) {
  const std::vector<std::string> price = lines(sweep_csv(two_interval_map(SweepKind::price)));
  ASSERT_EQ(price.size(), 3u);
  EXPECT_EQ(price[0], "from,to,cost_from,cost_to,Hay,\"Soy, \"\"HP\"\"\",'=Bad?[2J");
  EXPECT_EQ(price[1], "0,125.5,10,12.25,600,400,0");
  // The row keeps all seven cells, two filled and five empty, so the columns still line up with
  // the header.
  EXPECT_EQ(price[2], "125.5,200,,,,,");
  // A requirement map has a second set of share columns for the upper end, giving ten cells a row,
  // whereas the price map writes only the shares at the lower end.
  const std::vector<std::string> need = lines(sweep_csv(two_interval_map(SweepKind::requirement)));
  EXPECT_EQ(
      need[0],
      "from,to,cost_from,cost_to,Hay,\"Soy, \"\"HP\"\"\",'=Bad?[2J,Hay (to),\"Soy, \"\"HP\"\" "
      "(to)\",'=Bad?[2J (to)");
  EXPECT_EQ(need[1], "0,125.5,10,12.25,600,400,0,500,500,0");
  EXPECT_EQ(need[2], "125.5,200,,,,,,,,");
  // This text is compared directly, since lines() rejects carriage returns.
  EXPECT_TRUE(sweep_csv(two_interval_map(SweepKind::price), formats::LineEnd::crlf)
                  .ends_with("\r\n125.5,200,,,,,\r\n"));
}

// A curved map: a piece with three solved points, a stretch without a ration, of the integer
// problem.
SweepMap curved_map() {
  SweepMap map{SweepKind::requirement, "Ca:Phos", "ratio", {"Hay", "Soy"}, {}, 0, 1.5};
  map.integer = map.curved = true;
  SweepInterval piece{1, 2, true, 10, 12.5, {600, 400}, {550, 450}};
  // The last point stops just short of the piece's end at 2. Its ten significant digits must
  // survive the writing, or it would read as 2.
  piece.points = {{1, 10, {600, 400}}, {1.5, 10.5, {580, 420}}, {1.999999999, 12.5, {550, 450}}};
  map.intervals = {piece, {2, 3, false, 0, 0, {}, {}}};
  map.notes = {"the change at 2 lies between 1.999 and 2"};
  return map;
}

TEST(SweepOutputTest, CurvedMapsWriteALinePerPointAndSayTheCostIsCurved) {
  const std::vector<std::string> csv = lines(sweep_csv(curved_map()));
  // One header, three lines for the points of the piece and one for the stretch without a ration
  // make five.
  ASSERT_EQ(csv.size(), 5u);
  EXPECT_EQ(csv[0], "from,to,at,cost,Hay,Soy,between_points,problem");
  EXPECT_EQ(csv[1], "1,2,1,10,600,400,curved,integer");
  EXPECT_EQ(csv[2], "1,2,1.5,10.5,580,420,curved,integer");
  EXPECT_EQ(csv[3], "1,2,1.999999999,12.5,550,450,curved,integer");
  EXPECT_EQ(csv[4], "2,3,,,,,,integer");
  const nlohmann::json out = nlohmann::json::parse(sweep_json(curved_map()));
  EXPECT_EQ(out["between_points"], "curved");
  EXPECT_EQ(out["problem"], "integer");
  EXPECT_EQ(out["notes"], nlohmann::json::array({"the change at 2 lies between 1.999 and 2"}));
  ASSERT_EQ(out["intervals"][0]["points"].size(), 3u);
  EXPECT_EQ(out["intervals"][0]["points"][1]["at"], 1.5);
  EXPECT_EQ(out["intervals"][0]["points"][1]["cost"], 10.5);
  EXPECT_EQ(out["intervals"][0]["points"][1]["mix"][1],
            nlohmann::json({{"name", "Soy"}, {"share", 420}}));
  // A stretch without a ration has an empty list of points, not a null.
  EXPECT_EQ(out["intervals"][1]["points"], nlohmann::json::array());
  // the drawing says so and goes through every point, one dot for each
  const std::string svg = sweep_svg(curved_map());
  EXPECT_NE(svg.find("Cost curved between the solved points, not a straight line"),
            std::string::npos);
  EXPECT_NE(svg.find("Integer problem: every ration proven optimal"), std::string::npos);
  size_t dots = 0;
  // Each search starts one character past the last hit, so each dot is counted once and the loop
  // ends at npos.
  for (size_t at = svg.find("class=\"point\""); at != std::string::npos;
       at = svg.find("class=\"point\"", at + 1))
    ++dots;
  EXPECT_EQ(dots, 3u);
}

// The price map of the integer problem is straight between breakpoints and only says which
// problem it is of; a linear map says nothing new.
TEST(SweepOutputTest, AnIntegerPriceMapSaysItsProblemAndALinearOneNothingNew) {
  SweepMap map = two_interval_map(SweepKind::price);
  // Only integer is set and curved stays false, which separates the two flags: the problem is
  // named, but no points are written.
  map.integer = true;
  const std::vector<std::string> csv = lines(sweep_csv(map));
  EXPECT_EQ(csv[0], "from,to,cost_from,cost_to,Hay,\"Soy, \"\"HP\"\"\",'=Bad?[2J,problem");
  EXPECT_EQ(csv[1], "0,125.5,10,12.25,600,400,0,integer");
  const nlohmann::json out = nlohmann::json::parse(sweep_json(map));
  EXPECT_EQ(out["problem"], "integer");
  EXPECT_EQ(out["between_points"], "straight");
  EXPECT_FALSE(out["intervals"][0].contains("points"));
  const nlohmann::json linear =
      nlohmann::json::parse(sweep_json(two_interval_map(SweepKind::price)));
  EXPECT_FALSE(linear.contains("problem") || linear.contains("between_points") ||
               linear.contains("notes"));
}

TEST(SweepOutputTest, JsonHoldsTheIntervalsTheirMixesAndTheBreakpoints) {
  const nlohmann::json out =
      nlohmann::json::parse(sweep_json(two_interval_map(SweepKind::requirement)));
  EXPECT_EQ(out["kind"], "requirement");
  EXPECT_EQ(out["subject"], "CP");
  EXPECT_EQ(out["unit"], "g/kg DM");
  EXPECT_EQ(out["from"], 0);
  EXPECT_EQ(out["to"], 200);
  // Only the border between the two intervals counts as a breakpoint; the ends of the map, 0 and
  // 200, do not.
  EXPECT_EQ(out["breakpoints"], nlohmann::json::array({125.5}));
  ASSERT_EQ(out["intervals"].size(), 2u);
  const nlohmann::json& first = out["intervals"][0];
  EXPECT_EQ(first["cost_to"], 12.25);
  // The name comes back from the parser unchanged: the doubled quotes belong to the CSV alone.
  EXPECT_EQ(first["mix"][1]["name"], "Soy, \"HP\"");
  EXPECT_EQ(first["mix"][1]["share_from"], 400);
  EXPECT_EQ(first["mix"][1]["share_to"], 500);
  const nlohmann::json& second = out["intervals"][1];
  EXPECT_EQ(second["ration"], false);
  EXPECT_TRUE(second["cost_from"].is_null());
  EXPECT_TRUE(second["mix"].is_null());
}

// Ends a double can tell apart but the axis steps cannot move between: the drawing still ends,
// with a bounded number of ticks.
TEST(SweepOutputTest, TheDrawingOfARangeTooNarrowForItsMagnitudeEnds) {
  for (const double from : {1e15, 1e9, 10.0}) {
    SweepMap map{SweepKind::price, "Hay", "$/t fresh", {"Hay"}, {}, 0, std::nullopt};
    // The range is a single step between neighbouring doubles, 0.125 at 1e15. Adding much less
    // than that to 1e15 gives 1e15 again, so a loop that adds tick steps until it passes the end
    // would never finish.
    const double to = std::nextafter(from, 2 * from);
    map.intervals = {{from, to, true, 1e7, 1e7 + 1e-8, {1000}, {1000}}};
    const std::string svg = sweep_svg(map);
    EXPECT_TRUE(svg.ends_with("</svg>\n")) << from;
    // Counting newlines bounds the ticks indirectly, as a drawing with a runaway number of them
    // would grow far longer.
    EXPECT_LT(std::count(svg.begin(), svg.end(), '\n'), 100) << from;
  }
}

TEST(SweepOutputTest, NumbersAreWrittenToTenSignificantDigits) {
  SweepMap map = two_interval_map(SweepKind::price);
  map.intervals.resize(1);
  map.intervals[0].to = 1.0 / 3;
  // A negative zero must be written as 0, without its sign.
  map.intervals[0].cost_from = -0.0;
  // 999.99999999999 has fourteen digits and rounds to 1000 at ten, while 1e-7 is kept in exponent
  // form instead of becoming 0.
  map.intervals[0].share_from = {999.99999999999, 1e-7, 0};
  EXPECT_EQ(lines(sweep_csv(map))[1], "0,0.3333333333,0,12.25,1000,1e-07,0");
}

// The small ration's map of a price: the CSV has a line per interval of the map.
TEST(SweepOutputTest, TheSmallRationsMapWritesEveryInterval) {
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  const SweepMap map = sweep_price(p, "Soya", 0, 400);
  // The extra line is the header.
  EXPECT_EQ(lines(sweep_csv(map)).size(), map.intervals.size() + 1);
  EXPECT_EQ(nlohmann::json::parse(sweep_json(map))["intervals"].size(), map.intervals.size());
}

}  // namespace
}  // namespace mixmate::formulation

// The text form of a general ration's answer: each binding limit with the values over which
// its shadow cost holds (an unbounded end, a ratio and a range that could not be checked in
// words, a long reason filled to the width), a price range's reason likewise, and the lines
// that explain no ration.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/ration_views.hpp"

namespace mixmate::cli {
namespace {

using formulation::BindingSide;
using formulation::RationResult;
using formulation::RationRowFigures;
using formulation::RationRowKind;

// Builds a ration answer by hand, prints it with ration_text and compares the text with exact
// lines, without running a solver. row fills in the figures of one limit, and answer joins six of
// them with three feeds so that the different forms of a range are all present. lines_of and
// index_of then cut the text up and find where an entry starts. The expected strings repeat the
// numbers and reasons set in answer, so the two must change together. The last test prints an
// infeasible result that holds only an explanation.
RationRowFigures row(std::string label, RationRowKind kind, std::optional<double> min,
                     std::optional<double> max, BindingSide side) {
  RationRowFigures f;
  f.label = std::move(label);
  f.kind = kind;
  f.unit = kind == RationRowKind::ratio ? "" : "g/kg DM";
  f.min = min;
  f.max = max;
  // A binding limit is met exactly, so the supply equals the bound on the binding side. A row that
  // does not bind takes min, which is empty for the Fat row.
  f.supplied = side == BindingSide::max ? max : min;
  f.binding = side;
  f.shadow_cost = side == BindingSide::none ? 0 : 0.25;
  return f;
}

RationResult answer() {
  RationResult r;
  r.status = formulation::RationStatus::optimal;
  r.dm_intake = 10;
  formulation::RationFeedFigures hay;
  hay.name = "HAY";
  hay.used = true;
  hay.share_g_per_kg_dm = 1000;
  hay.price_fresh_per_tonne = 60;
  // An empty end means no bound on that side: here any price up to 75.25.
  hay.price_range_fresh_per_tonne = {{std::nullopt, 75.25}};
  formulation::RationFeedFigures meal = hay;
  meal.name = "MEAL";
  // The copy brings hay's range with it, so it is cleared before a reason for having none is
  // given.
  meal.price_range_fresh_per_tonne.reset();
  meal.range_refused = "the range's low end would not solve again just inside it";
  formulation::RationFeedFigures straw = hay;
  straw.name = "STRAW";
  straw.used = false;
  straw.price_range_fresh_per_tonne.reset();
  r.feeds = {hay, meal, straw};

  RationRowFigures cp = row("CP limit", RationRowKind::nutrient, 150, 180, BindingSide::min);
  cp.limit_range = {{141.5, 163.25}};
  RationRowFigures fibre =
      row("Fibr", RationRowKind::requirement, std::nullopt, 220, BindingSide::max);
  fibre.limit_range = {{std::nullopt, 231.125}};
  // Equal bounds are printed as "= 500", although the binding side is recorded as min.
  RationRowFigures fixed = row("forage", RationRowKind::group, 500, 500, BindingSide::min);
  fixed.limit_range = {{480.0, std::nullopt}};
  RationRowFigures ratio =
      row("Ca:Phos", RationRowKind::ratio, 1.5, std::nullopt, BindingSide::min);
  RationRowFigures unsure = row("HAY", RationRowKind::feed, 0, 400, BindingSide::max);
  unsure.limit_range_refused =
      "the shadow cost does not hold just inside the end the face gives, solved again there";
  RationRowFigures slack =
      row("Fat", RationRowKind::requirement, std::nullopt, 50, BindingSide::none);
  slack.limit_range = {{1.0, 2.0}};  // never shown: the limit does not bind
  // The expected lines follow this order. Fat comes last, so the blank line straight after HAY's
  // reason shows that it was left out.
  r.rows = {cp, fibre, fixed, ratio, unsure, slack};
  return r;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Finds the first line with this prefix. A miss is recorded without ending the test and gives
// lines.size(), so callers check the index before they use it.
size_t index_of(const std::vector<std::string>& lines, const std::string& start) {
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].rfind(start, 0) == 0) return k;
  ADD_FAILURE() << "no line starts with \"" << start << "\"";
  return lines.size();
}

TEST(RationTextTest, EachBindingLimitHasTheRangeItsShadowCostHoldsOver) {
  const std::vector<std::string> lines = lines_of(ration_text(answer(), 80));
  const size_t heading = index_of(lines, "ROW          BINDING LIMIT");
  ASSERT_LT(heading + 6, lines.size());
  EXPECT_EQ(lines[heading],
            "ROW          BINDING LIMIT                 SHADOW COST HOLDS FROM          TO");
  // The reason starts after 43 columns, and "could not be checked: the shadow cost" is 37
  // characters long, which fills the 80 exactly; the rest goes on under the same column.
  const std::vector<std::string> expected = {
      "CP limit     >= 150 g/kg DM                               141.500     163.250",
      "Fibr         <= 220 g/kg DM                              no limit     231.125",
      "forage       = 500 g/kg DM                                480.000    no limit",
      "Ca:Phos      >= 1.5                        none for a ratio",
      "HAY          <= 400 g/kg DM                could not be checked: the shadow cost",
      "                                           does not hold just inside the end the",
      "                                           face gives, solved again there",
      ""};
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(lines[heading + 1 + k], expected[k]) << "line " << k;
}

TEST(RationTextTest, APriceRangeThatCouldNotBeCheckedGivesItsReasonUnderItself) {
  const std::vector<std::string> lines = lines_of(ration_text(answer(), 80));
  // The price is part of the prefix, which ties the search to the line of the price table.
  const size_t meal = index_of(lines, "MEAL               60.00");
  ASSERT_LT(meal + 2, lines.size());
  EXPECT_EQ(lines[meal],
            "MEAL               60.00  could not be checked: the range's low end would not");
  EXPECT_EQ(lines[meal + 1], "                          solve again just inside it");
  EXPECT_EQ(lines[meal + 2].rfind("STRAW", 0), 0u);
}

TEST(RationTextTest, ReasonsFillTheWidthGivenAndTheFinalLpIsNamed) {
  RationResult r = answer();
  r.integer = true;
  r.nodes = 3;
  const std::string text = ration_text(r, 60);
  // The first line of this note is exactly 60 characters long, so "final" has to go to the next
  // one.
  EXPECT_NE(text.find("Shadow costs, limit ranges and price ranges are those of the\n"
                      "final LP with each feed's use fixed.\n"),
            std::string::npos)
      << text;
  const std::vector<std::string> lines = lines_of(text);
  // HAY is both a feed and a limit; the sign and figure in the prefix pick out the limit's line.
  const size_t hay = index_of(lines, "HAY          <= 400");
  ASSERT_LT(hay + 1, lines.size());
  EXPECT_EQ(lines[hay], "HAY          <= 400 g/kg DM                could not be");
  EXPECT_EQ(lines[hay + 1], "                                           checked: the shadow");
  const std::vector<std::string> wide = lines_of(ration_text(r, 80));
  const size_t meal = index_of(wide, "MEAL               60.00");
  ASSERT_LT(meal + 1, wide.size());
  EXPECT_EQ(wide[meal + 1], "                          solve again just inside it")
      << "a reason fills the width it is given";
}

TEST(RationTextTest, TheExplanationOfNoRationFillsTheWidth) {
  RationResult r;
  r.status = formulation::RationStatus::infeasible;
  r.explanation = {"No ration meets these rows together: ME, CP limit, NDF limit, forage.",
                   "  NDF limit: at least 700 g/kg DM; at most 395.464 g/kg DM with the others"};
  // Continuation lines are indented four more than the line they continue: 4 for the first
  // sentence, 6 for the second, which starts with 2 of its own. The first line ends at "ME,"
  // because that makes exactly 40 characters.
  EXPECT_EQ(ration_text(r, 40),
            "\nNO FEASIBLE SOLUTION FOUND\n\n"
            "No ration meets these rows together: ME,\n"
            "    CP limit, NDF limit, forage.\n"
            "  NDF limit: at least 700 g/kg DM; at\n"
            "      most 395.464 g/kg DM with the\n"
            "      others\n");
}

}  // namespace
}  // namespace mixmate::cli

// The formulate command against blend itself: the same two files loaded into blend on a
// scripted terminal and into the report give the same mix, costs, amounts and shadow costs
// on blend's answer and sensitivity pages, and an infeasible problem the same explanation;
// the JSON carries the keys scripts rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "blend/blend.hpp"
#include "blend/infeasible_explanation.hpp"
#include "cli/failure.hpp"
#include "cli/json_number.hpp"
#include "cli/problem_run.hpp"
#include "cli/report_formats.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "cli/sheet_source.hpp"
#include "core/number_forms.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formulation/diet_problems.hpp"
#include "requirements/requirement_set_file.hpp"
#include "support/harness.hpp"
#include "support/scratch_dir.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::cli {
namespace {

// Feeds one problem down two paths and compares the ends. Sample matrix bytes go through
// select_ingredients and requirement_set_for into two files in a scratch folder; read_problem and
// solve_problem take them one way, BlendRun hands the same bytes to blend the other way, and
// screen rows are matched as text against the solved figures. The files must be written before
// either side reads them. Later tests leave the sample out: they alter a loaded problem, fill a
// result by hand or write short CASE files from text records, then look at the report's text and
// JSON.
formats::IngredientDatabase sample_database() {
  // Binary mode keeps the bytes as they stand; a text-mode read on Windows would turn CR LF into
  // LF and could stop at a 0x1A byte.
  std::ifstream in(MIXMATE_SAMPLE_MATRIX, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  formats::IngredientDatabase db = formats::read_matrix(bytes.str());
  return db;
}

// HERD.NGR from the sample database and HERD.req for a steer, in the current folder.
void write_problem_files(const ::mixmate::testing::ScratchDir& dir, float milk) {
  // The JSON test relies on this list: it expects nine ingredients with MAIZE first, so a change
  // of length or of the first name must be made there too.
  const std::vector<std::string> names{"MAIZE", "HOMINY",   "COTCAKE", "MAIZESIL", "LUCHAY",
                                       "UREA",  "LIMESTON", "DCP",     "MGOXIDE"};
  const formats::ChosenSet chosen =
      select_ingredients(sample_database(), names, {{"HOMINY", 100, true}, {"UREA", 10, false}});
  dir.write("HERD.NGR", formats::chosen_set_bytes(chosen));
  // Milk is the one figure the callers vary: with the rest fixed, 10 gives a problem with a ration
  // and 45 one without.
  RequirementOptions o;
  o.breed = "large";
  o.roughage = "coarse";
  o.sex = "female";
  o.weight = 500;
  o.gain = 0;
  o.milk = milk;
  // The notes are filled for a user to read and are dropped here. The set is dereferenced without
  // a test, so the options above must describe one that exists.
  std::string notes;
  dir.write("HERD.req", formats::requirement_file_bytes(
                            requirements::requirement_file(*requirement_set_for(o, notes))));
}

// A row whose text holds `first` from column a and `second` from column b.
bool screen_shows(const Screen& s, size_t a, const std::string& first, size_t b,
                  const std::string& second) {
  // Rows and columns count from 1 and string positions from 0, so column 40 is compared from
  // text[39]. Both comparisons look at the length of the wanted text and ignore what follows it on
  // the row. compare throws when its start lies past the end of the row, so a row must reach at
  // least to the column before b.
  for (int row = 1; row <= Screen::kRows; ++row) {
    const std::string text = s.row_text(row);
    if (text.compare(a - 1, first.size(), first) == 0 &&
        text.compare(b - 1, second.size(), second) == 0)
      return true;
  }
  return false;
}

// blend on a scripted terminal, with the two files the command reads handed to it.
struct BlendRun {
  // Copies both files out of the scratch folder, so they must have been written before a BlendRun
  // is made, and a later write to the folder does not reach it.
  explicit BlendRun(const ::mixmate::testing::ScratchDir& dir, const std::string& stem = "HERD") {
    for (const std::string& name : {stem + ".NGR", stem + ".req"})
      h.files.put(name, dir.read(name));
  }
  ::mixmate::testing::Harness h;
  // Runs blend until it asks for a key the script does not have. That exception is the expected
  // end, and it leaves the screen as it stood while blend waited, which is how a test picks the
  // page it wants to see.
  void type(std::string_view keys) {
    h.terminal.type(keys);
    EXPECT_THROW(blend::run(h.con), ScriptExhausted);
  }
  // Shows what the last type() left behind, so call type() first.
  const Screen& screen() const { return h.con.screen(); }
};

// Three separate runs are needed because a screen holds just the page where its script stopped:
// the backslash brings up the dry matter page, one blank more the fresh page, and a second blank
// the shadow costs.
TEST(FormulateTest, GivesBlendsAnswersAndShadowCosts) {
  ::mixmate::testing::ScratchDir dir;
  write_problem_files(dir, 10);
  const formulation::FormulationResult report = solve_problem(read_problem("HERD.NGR", "HERD.req"));
  ASSERT_TRUE(report.has_ration());
  BlendRun dry(dir);
  // The two names answer the prompts for the ingredient file and the requirement file; both have
  // the stem HERD, and each is ended by a carriage return.
  dry.type("HERD\rHERD\r\\");
  BlendRun fresh(dir);
  fresh.type("HERD\rHERD\r\\ ");
  BlendRun shadow(dir);
  shadow.type("HERD\rHERD\r\\  ");
  // Counts the entries compared, since a loop over an empty list would pass without testing
  // anything; the test wants at least three.
  int used = 0;
  for (const formulation::ResultEntry& f : report.entries) {
    ++used;
    // picture_form writes the figure by the same kind of picture the page uses, so the two are
    // compared as printed text and no tolerance is needed. With one decimal, a difference shows up
    // only when it changes the rounded digit.
    EXPECT_TRUE(screen_shows(dry.screen(), 14, f.name, 40, picture_form(f.dm_proportion, "###.#")))
        << f.name;
    EXPECT_TRUE(
        screen_shows(fresh.screen(), 14, f.name, 34, picture_form(f.fresh_proportion, "###.#")))
        << f.name;
    EXPECT_TRUE(
        screen_shows(fresh.screen(), 14, f.name, 55, picture_form(f.fresh_amount, "###.###")));
  }
  EXPECT_GE(used, 3);
  EXPECT_TRUE(screen_shows(dry.screen(), 1, "MINIMUM COST (c/kg) OF RATION DRY MATTER", 55,
                           picture_form(report.minimum_dm_cost, "###.#")));
  EXPECT_TRUE(screen_shows(fresh.screen(), 1, "MINIMUM COST OF RATION (c/kg FRESH", 55,
                           picture_form(report.minimum_fresh_cost, "###.#")));
  EXPECT_TRUE(screen_shows(fresh.screen(), 1, "MINIMUM COST OF RATION (c/ANIMAL", 55,
                           picture_form(report.daily_cost, "###.#")));
  // Rows that do not bind are passed over, and the count makes sure that at least one shadow cost
  // was really compared.
  int binding = 0;
  for (const formulation::RowContent& row : report.row_contents) {
    if (!row.binding) continue;
    ++binding;
    EXPECT_TRUE(
        screen_shows(shadow.screen(), 14, row.label, 34, picture_form(row.shadow_cost, "##.###")))
        << row.label;
  }
  EXPECT_GE(binding, 1);
}

// Follows one infeasible problem through four forms: blend's screen, the wrapped text at two
// widths, the text at its default width and the JSON.
TEST(FormulateTest, InfeasibleAsInBlendWithItsExplanation) {
  ::mixmate::testing::ScratchDir dir;
  write_problem_files(dir, 45);
  BlendRun blend(dir);
  blend.type("HERD\rHERD\r\\");
  // Stops here if blend did find a ration, as the rows compared below would then belong to another
  // page.
  ASSERT_NE(blend.screen().row_text(8).find("NO FEASIBLE SOLUTION FOUND"), std::string::npos);
  const formulation::FormulationProblem problem = read_problem("HERD.NGR", "HERD.req");
  const formulation::FormulationResult report = solve_problem(problem);
  EXPECT_EQ(report.outcome, formulation::SolveOutcome::infeasible);
  // screen_lines breaks the explanation into the rows blend would paint. At least two are
  // required, so that the loop compares more than a single line.
  const std::vector<std::string> shown = blend::screen_lines(report.explanation);
  ASSERT_GE(shown.size(), 2u);
  for (size_t k = 0; k < shown.size(); ++k) {
    // two rows below the box, which stands on row 8 once the script's end has scrolled
    EXPECT_TRUE(blend.screen().row_text(10 + static_cast<int>(k)).starts_with(shown[k])) << k;
  }
  // the command gives the same rows and changes, each part in a list of its own, filled at
  // blanks to the width asked for
  for (const size_t width : {80u, 36u}) {
    // The wide and the narrow text must both keep the three lists in order, so the checks work
    // from the positions of the headings and not from line numbers.
    const std::string text = report_text(problem, report, width);
    const size_t clash = text.find("These requirements and restrictions");
    const size_t reach = text.find("The best these feeds reach");
    const size_t change = text.find("The least change that allows");
    // npos is the largest size_t, so a missing first or second heading already fails one of the
    // comparisons. A missing third heading would pass them, which is why it has a test of its own.
    ASSERT_TRUE(clash < reach && reach < change && change != std::string::npos) << text;
    // A conflicting row must stand in two lists: as "label at" before the second heading, and as
    // "label:" between the second and the third. A failed find gives npos, which is not less than
    // the next heading, so absence fails as well.
    for (const formulation::ConflictRow& c : report.infeasibility.conflict) {
      const size_t item = text.find("  - " + c.label + " at ", clash);
      EXPECT_LT(item, reach) << c.label;
      EXPECT_LT(text.find("  - " + c.label + ": ", reach), change) << c.label;
    }
    for (const formulation::Relaxation& r : report.infeasibility.relaxation)
      EXPECT_NE(text.find(r.label, change), std::string::npos) << r.label;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Indented lines are the list items and their continuations; the width is not checked on
      // lines that start at the margin.
      if (line.starts_with("  ")) {
        EXPECT_LE(line.size(), width) << line;
      }
    }
  }
  const std::string text = report_text(problem, report);
  // From here the JSON is held against the text and the result, so the two outputs cannot name
  // different rows without a failure.
  const auto json = nlohmann::json::parse(report_json(problem, report));
  EXPECT_EQ(json["outcome"], "infeasible");
  // Without a ration there is no cost; the key stays, with null as its value, so a script can tell
  // this from a cost of zero.
  EXPECT_TRUE(json["cost_per_kg_dm"].is_null());
  ASSERT_FALSE(json["conflict"].empty());
  for (const auto& label : json["conflict"])
    EXPECT_NE(text.find(label.get<std::string>() + " at "), std::string::npos) << label;
  ASSERT_FALSE(json["relaxation"].empty());
  for (const auto& row : json["relaxation"]) {
    // get returns a temporary; binding it to a const reference keeps it alive to the end of the
    // loop body, where the lambda and the messages still use it.
    const auto& label = row["label"].get<std::string>();
    const auto same = [&](const formulation::RowContent& f) { return f.label == label; };
    const auto file_row =
        std::find_if(report.row_contents.begin(), report.row_contents.end(), same);
    // Must be an ASSERT: the iterator is dereferenced on the next line, and end() must not be.
    ASSERT_NE(file_row, report.row_contents.end()) << label;
    // Exact equality holds because the expected figure goes through json_number, the conversion
    // from single precision, before it is compared.
    EXPECT_EQ(row["requirement"].get<double>(), json_number(file_row->requirement));
    // A relaxation has to move its limit; a reachable value equal to the requirement would be no
    // change at all.
    EXPECT_NE(row["reachable"].get<double>(), row["requirement"].get<double>()) << label;
  }
}

TEST(FormulateTest, JsonHasTheKeysOfEveryIngredientAndRowAndTheSheetHoldsTheDay) {
  ::mixmate::testing::ScratchDir dir;
  write_problem_files(dir, 10);
  const formulation::FormulationProblem problem = read_problem("HERD.NGR", "HERD.req");
  const formulation::FormulationResult report = solve_problem(problem);
  const auto json = nlohmann::json::parse(report_json(problem, report));
  EXPECT_EQ(json["outcome"], "optimal");
  // single-precision figures are written in their shortest form and read back exactly
  EXPECT_EQ(static_cast<float>(json["cost_per_kg_dm"].get<double>()), report.minimum_dm_cost);
  // The cost for a day is the cost of a kilogram of dry matter times the kilograms eaten. The
  // product is compared within 0.001 because it is worked out here in single precision.
  EXPECT_NEAR(json["cost_per_head_per_day"].get<double>(),
              report.minimum_dm_cost * report.dm_intake, 1e-3);
  // Nine is the number of feeds chosen, so feeds left out of the ration must be listed too.
  ASSERT_EQ(json["ingredients"].size(), 9u);
  for (const auto& f : json["ingredients"]) {
    // contains is also true for a key whose value is null, so this asks for the key and not for a
    // figure.
    for (const char* key :
         {"name", "dm_g_per_kg", "fresh_kg_per_head_per_day", "price_fresh_per_tonne",
          "break_even_fresh_per_tonne", "price_range_fresh_per_tonne"})
      EXPECT_TRUE(f.contains(key)) << key;
  }
  EXPECT_EQ(json["ingredients"][0]["name"], "MAIZE");
  for (const auto& f : json["ingredients"]) {
    const double price = f["price_fresh_per_tonne"].get<double>();
    const auto& range = f["price_range_fresh_per_tonne"];
    // Exactly one of the two must be null. A feed in the ration has a range of prices, and one
    // outside it has the price at which it would come in.
    EXPECT_NE(range.is_null(), f["break_even_fresh_per_tonne"].is_null()) << f["name"];
    if (range.is_null()) {
      // A feed left out is too dear as it stands, so its break-even must lie below its present
      // price.
      EXPECT_LT(f["break_even_fresh_per_tonne"].get<double>(), price) << f["name"];
      continue;
    }
    // A null end means the range is open on that side; an end that is given must not cut off the
    // present price.
    EXPECT_TRUE(range[0].is_null() || range[0].get<double>() <= price) << f["name"];
    EXPECT_TRUE(range[1].is_null() || range[1].get<double>() >= price) << f["name"];
  }
  for (const auto& row : json["rows"])
    for (const char* key : {"label", "relation", "requirement", "supplied", "shadow_cost"})
      EXPECT_TRUE(row.contains(key)) << key;
  formulation::SheetRequest herd;
  herd.head = 30;
  herd.mixer_kg = 200;
  const formulation::FeedingSheet sheet =
      formulation::feeding_sheet(sheet_feeds(problem, report), herd);
  double day = 0;
  for (const formulation::SheetLine& line : sheet.lines) day += line.exact_kg * sheet.loads;
  // The lines hold kilograms for one load, so they are multiplied by the loads before being
  // compared with the day's feed for 30 head.
  EXPECT_NEAR(day, report.total_fresh_intake * 30, 1e-3);
  // Loads are rounded up so that none exceeds the mixer. An intake of 25 kg a head would make 750
  // kg, 750 / 200 = 3.75, hence 4 loads of 187.5 kg.
  EXPECT_EQ(sheet.loads, static_cast<int>(std::ceil(report.total_fresh_intake * 30 / 200)));
  // Rounding the lines to weighable amounts must not push the load over the mixer's 200 kg either.
  EXPECT_LE(sheet.weighed_load_kg, 200);
}

// 1E30 as the protein of soya: blend says the values are out of range in place of the
// figures, and the command refuses the files with the largest value and where it stands.
TEST(FormulateTest, ValuesOutOfRangeAreRefusedAsBlendReportsThem) {
  formulation::FormulationProblem problem = ::mixmate::testing::load_problem(
      ::mixmate::testing::ration_feeds(), ::mixmate::testing::ration_needs());
  // Set after loading, so the refusal tested is that of solve_problem and not of a file reader.
  // The message must turn these two indexes back into the names CP and Soya.
  problem.composition[3][3] = 1e30f;
  try {
    solve_problem(problem);
    ADD_FAILURE() << "no refusal";
  } catch (const CommandFailure& failure) {
    EXPECT_EQ(failure.status(), exit_status::unusable);
    EXPECT_STREQ(failure.what(),
                 "values out of the range the solver can handle: largest value 1E+30 (CP of Soya)");
  }
}

// Fills the result by hand, without a solve, so that break-even prices below, at and above zero
// can be set side by side.
TEST(FormulateTest, TextSaysWhenAnIngredientComesInAtNoPositivePrice) {
  formulation::FormulationProblem problem;
  formulation::FormulationResult result;
  result.outcome = formulation::SolveOutcome::optimal;
  // The first element spells out std::pair so that the list's type can be deduced; the others, in
  // bare braces, convert to it.
  for (const auto& [name, break_even] :
       {std::pair{"LIMESTON", -4.5}, {"MGOXIDE", 0.0}, {"DCP", 12.5}}) {
    result.ingredients.push_back({name, 900, 0, 0, {}});
    formulation::IngredientRange range;
    // Ingredients count from 1 here, so the size just after push_back is the number of the one
    // just added.
    range.ingredient = static_cast<int>(result.ingredients.size());
    // Holds the price per tonne of dry matter first and then per tonne fresh. At 900 g/kg dry
    // matter, DCP's 12.5 fresh is 12.5 / 0.9 = 13.89 dry, and the report prints the fresh one.
    range.lowest = formulation::Price{break_even / 0.9, break_even};
    result.price_ranges.push_back(range);
  }
  const std::string text = report_text(problem, result);
  EXPECT_NE(text.find("LIMESTON            0.00  not at any positive price\n"), std::string::npos);
  // Zero is worded like a negative price, so the figure is printed just for break-evens above
  // zero.
  EXPECT_NE(text.find("MGOXIDE             0.00  not at any positive price\n"), std::string::npos);
  EXPECT_NE(text.find("DCP                 0.00       12.50"), std::string::npos);
  // The JSON keeps the negative number where the text replaces it with words.
  EXPECT_EQ(nlohmann::json::parse(
                report_json(problem, result))["ingredients"][0]["break_even_fresh_per_tonne"],
            -4.5);
}

// A data file from its records as a line of text, separated by blanks.
std::string records(const std::string& line) {
  // Each blank-separated piece becomes a record ended by CR LF, with the byte 0x1A after the last.
  // So 1,0,0 "HY03",0 gives two records, and a record cannot itself hold a blank.
  std::string bytes;
  std::istringstream in(line);
  for (std::string record; in >> record;) bytes += record + "\r\n";
  return bytes + "\x1a";
}

// Four problems whose answers were wrong: a range at large values, a share too small to
// weigh, a false "infeasible" and an only possible ration. The command now gives each true
// answer, and blend's first answer page the ration where it said there was none.
TEST(FormulateTest, ProblemsOnceAnsweredWronglyGiveTheTrueAnswers) {
  ::mixmate::testing::ScratchDir dir;
  std::string text;  // of the last problem
  // Overwrites CASE.NGR, CASE.req and text on each call. Whatever needs the files or the text of
  // one problem must therefore come before the next call.
  const auto json_of = [&](const char* feeds, const char* needs) {
    dir.write("CASE.NGR", records(feeds));
    dir.write("CASE.req", records(needs));
    const formulation::FormulationProblem problem = read_problem("CASE.NGR", "CASE.req");
    const formulation::FormulationResult result = solve_problem(problem);
    text = report_text(problem, result);
    return nlohmann::json::parse(report_json(problem, result));
  };
  // Price per tonne fresh is cost in c/kg DM times dry matter in g/kg over 100, so SI01 stands at
  // 13.49038 x 301.4 / 100 = 40.66. The lower end of 14.38 is 4.771 c/kg DM, which is the cost of
  // ST11.
  const auto range = json_of(
      R"(3,0,0 "SI01",0,13.49038,301.4 "ST11",0,4.771899,905.3 "LI13",0,5.788889,990 29.78 8.952 0 10.8 6.14 0 92.77 31.47 0 7.783E+09 2.66E+09 0 14.94 4.865 0 2.735 2.974 386.3 2.82 .7311 0 1.957 1.044 2.994 281.7 410.6 0)",
      R"(43 5.868162 48.96248 4.896248E+09 0 .9819069 .80606 .3960493 150 8.264124,"case","","","")");
  // at 12 $/t, 1000 g/kg SI01 costs 3.981 against 4.427 c/kg DM: the share changes
  EXPECT_NEAR(range["ingredients"][0]["price_range_fresh_per_tonne"][0].get<double>(), 14.38, .01);
  const auto tiny = json_of(
      R"(5,0,0 "UR01",0,47.82829,990 "BY03",0,13.21552,899.7 "GR06",0,21.44332,871.6 "DC07",0,89.70103,970 "SI13",0,13.62871,273.1 0 64.96 38.92 0 37.78 0 10.78 12.36 0 11.16 2829 141.9 100.2 0 91.48 2829 90.23 63.94 0 72.47 0 51.67 36.25 0 19.01 0 .7099 .3749 226.8 3.986 0 8.558 3.046 153.7 2.49 0 2.323 1.462 0 1.558 0 83.54 63.41 0 259.5)",
      R"(69 11.24652 93.83817 93.83817 0 3.341239 2.680002 .9998816 150 7.131845,"case","","","")");
  // A share this small must stay in the answer with its true value and be flagged, not rounded
  // away to nothing.
  EXPECT_NEAR(tiny["ingredients"][3]["share_g_per_kg_dm"].get<double>(), .0359, 1e-4);
  EXPECT_TRUE(tiny["ingredients"][3]["too_small_to_weigh"].get<bool>());
  EXPECT_NE(
      text.find("DC07             0.0359      0.0115           0.000264  too small to weigh\n"),
      std::string::npos)
      << text;
  // The row is found by its position, so its label is checked before its figures are used.
  const auto& ca = tiny["rows"][5];
  EXPECT_EQ(ca["label"], "Ca");
  // Supply may fall below the requirement by one part in a million, which leaves room for
  // single-precision rounding and no more.
  EXPECT_GE(static_cast<float>(ca["supplied"].get<double>()),
            static_cast<float>(ca["requirement"].get<double>()) * (1 - 1e-6f));
  // With a single feed the ration can only be that feed, so the cost per kg DM must equal the
  // feed's own, 7.08372.
  const char* hay =
      R"(1,0,0 "HY03",0,7.08372,862.4 14.8 8.719 187.4 132.1 5.529E+09 11.26 1.269 2.563 387.8)";
  const char* hay_needs =
      R"(50 4.477736 37.36111 37.36111 0 1.013056 .8610972 .4240812 245 10.12778,"case","","","")";
  const auto only_hay = json_of(hay, hay_needs);
  EXPECT_EQ(only_hay["outcome"], "optimal");
  EXPECT_NEAR(only_hay["cost_per_kg_dm"].get<double>(), 7.0837, 1e-4);
  // Has to stand before the next json_of, which replaces the CASE files that this run copies.
  BlendRun blend(dir, "CASE");
  blend.type("CASE\r CASE\r \\");  // a key after each file's warning of implausible values
  // The whole ration is 1000.0 g/kg, one digit more than the picture ###.# holds; as in BASIC's
  // PRINT USING, the overflow is printed with a leading percent sign.
  EXPECT_TRUE(screen_shows(blend.screen(), 14, "HY03", 40, "%1000.0"))
      << ::mixmate::testing::golden_text(blend.screen());
  const auto degenerate = json_of(
      R"(3,0,0 "SI01",0,8.864848,318.9 "ST06",0,5.229481,895.5 "PM09",0,47.83179,915.5 31.37 8.379 35.75 9.165 5.52 11.45 90.97 28.3 451.6 72.32 22.37 254.8 18.66 5.938 196.8 3.483 2.327 2.856 2.249 .5862 7.021 1.999 .9955 4.53 225.6 456.4 116.2)",
      R"(50 8.858599 73.91394 73.91394 196.8 2.235366 1.700532 .5611143 103 8.766484,"case","","","")");
  // A feed that enters at no price has no break-even, so the JSON gives null and a flag in place
  // of a made-up number.
  EXPECT_TRUE(degenerate["ingredients"][0]["never_enters"].get<bool>());
  EXPECT_TRUE(degenerate["ingredients"][0]["break_even_fresh_per_tonne"].is_null());
  // Both ends are open: no change of its price, up or down, alters the share of PM09.
  EXPECT_EQ(degenerate["ingredients"][2]["price_range_fresh_per_tonne"],
            nlohmann::json::array({nullptr, nullptr}));
  // The figure after the name is the present fresh price: 8.864848 x 318.9 / 100 = 28.27 for SI01,
  // and 47.83179 x 915.5 / 100 = 437.90 for PM09 below.
  EXPECT_NE(text.find("SI01               28.27  never at any price\n"), std::string::npos) << text;
  EXPECT_NE(
      text.find(
          "PM09              437.90           - any lower price           -  in the ration\n"),
      std::string::npos)
      << text;
}

}  // namespace
}  // namespace mixmate::cli

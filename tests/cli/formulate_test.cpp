// The formulate command against blend itself: the same two files loaded into blend on a
// scripted terminal and into the report give the same mix, costs, amounts and shadow costs
// on blend's answer and sensitivity pages, and an infeasible problem the same explanation;
// the JSON carries the keys scripts rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "blend/blend.hpp"
#include "blend/infeasible_explanation.hpp"
#include "cli/failure.hpp"
#include "cli/json_number.hpp"
#include "cli/mixer_sheet.hpp"
#include "cli/problem_run.hpp"
#include "cli/report_formats.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "core/number_forms.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formulation/diet_problems.hpp"
#include "requirements/requirement_set_file.hpp"
#include "support/harness.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate::cli {
namespace {

formats::IngredientDatabase sample_database() {
  std::ifstream in(MIXMATE_SAMPLE_MATRIX, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  formats::IngredientDatabase db = formats::read_matrix(bytes.str());
  return db;
}

// HERD.NGR from the sample database and HERD.req for a steer, in the current folder.
void write_problem_files(const ::mixmate::testing::ScratchDir& dir, float milk) {
  const std::vector<std::string> names{"MAIZE", "HOMINY",   "COTCAKE", "MAIZESIL", "LUCHAY",
                                       "UREA",  "LIMESTON", "DCP",     "MGOXIDE"};
  const formats::ChosenSet chosen =
      select_ingredients(sample_database(), names, {{"HOMINY", 100, true}, {"UREA", 10, false}});
  dir.write("HERD.NGR", formats::chosen_set_bytes(chosen));
  RequirementOptions o;
  o.breed = "large";
  o.roughage = "coarse";
  o.sex = "female";
  o.weight = 500;
  o.gain = 0;
  o.milk = milk;
  std::string notes;
  dir.write("HERD.req", formats::requirement_file_bytes(
                            requirements::requirement_file(*requirement_set_for(o, notes))));
}

// A row whose text holds `first` from column a and `second` from column b.
bool screen_shows(const Screen& s, size_t a, const std::string& first, size_t b,
                  const std::string& second) {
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
  explicit BlendRun(const ::mixmate::testing::ScratchDir& dir) {
    for (const char* name : {"HERD.NGR", "HERD.req"}) h.files.put(name, dir.read(name));
  }
  ::mixmate::testing::Harness h;
  void type(std::string_view keys) {
    h.terminal.type(keys);
    EXPECT_THROW(blend::run(h.con), ScriptExhausted);
  }
  const Screen& screen() const { return h.con.screen(); }
};

TEST(FormulateTest, GivesBlendsAnswersAndShadowCosts) {
  ::mixmate::testing::ScratchDir dir;
  write_problem_files(dir, 10);
  const formulation::FormulationResult report = solve_problem(read_problem("HERD.NGR", "HERD.req"));
  ASSERT_TRUE(report.has_ration());
  BlendRun dry(dir);
  dry.type("HERD\rHERD\r\\");
  BlendRun fresh(dir);
  fresh.type("HERD\rHERD\r\\ ");
  BlendRun shadow(dir);
  shadow.type("HERD\rHERD\r\\  ");
  int used = 0;
  for (const formulation::ResultEntry& f : report.entries) {
    ++used;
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

TEST(FormulateTest, InfeasibleAsInBlendWithItsExplanation) {
  ::mixmate::testing::ScratchDir dir;
  write_problem_files(dir, 45);
  BlendRun blend(dir);
  blend.type("HERD\rHERD\r\\");
  ASSERT_NE(blend.screen().row_text(8).find("NO FEASIBLE SOLUTION FOUND"), std::string::npos);
  const formulation::FormulationProblem problem = read_problem("HERD.NGR", "HERD.req");
  const formulation::FormulationResult report = solve_problem(problem);
  EXPECT_EQ(report.outcome, formulation::SolveOutcome::infeasible);
  const std::vector<std::string> shown = blend::screen_lines(report.explanation);
  ASSERT_GE(shown.size(), 2u);
  const std::string text = report_text(problem, report, std::nullopt);
  for (size_t k = 0; k < shown.size(); ++k) {
    // two rows below the box, which stands on row 8 once the script's end has scrolled
    EXPECT_TRUE(blend.screen().row_text(10 + static_cast<int>(k)).starts_with(shown[k])) << k;
    EXPECT_NE(text.find(shown[k] + "\n"), std::string::npos) << shown[k];
  }
  const auto json = nlohmann::json::parse(report_json(problem, report, std::nullopt));
  EXPECT_EQ(json["outcome"], "infeasible");
  EXPECT_TRUE(json["cost_per_kg_dm"].is_null());
  ASSERT_FALSE(json["conflict"].empty());
  for (const auto& label : json["conflict"])
    EXPECT_NE(text.find(label.get<std::string>() + " at "), std::string::npos) << label;
  ASSERT_FALSE(json["relaxation"].empty());
  for (const auto& row : json["relaxation"]) {
    const auto& label = row["label"].get<std::string>();
    const auto same = [&](const formulation::RowContent& f) { return f.label == label; };
    const auto file_row =
        std::find_if(report.row_contents.begin(), report.row_contents.end(), same);
    ASSERT_NE(file_row, report.row_contents.end()) << label;
    EXPECT_EQ(row["requirement"].get<double>(), json_number(file_row->requirement));
    EXPECT_NE(row["reachable"].get<double>(), row["requirement"].get<double>()) << label;
  }
}

TEST(FormulateTest, JsonHasTheKeysOfEveryIngredientRowAndLoad) {
  ::mixmate::testing::ScratchDir dir;
  write_problem_files(dir, 10);
  const formulation::FormulationProblem problem = read_problem("HERD.NGR", "HERD.req");
  const formulation::FormulationResult report = solve_problem(problem);
  const auto json =
      nlohmann::json::parse(report_json(problem, report, mixer_sheet(report, 30, 200)));
  EXPECT_EQ(json["outcome"], "optimal");
  // single-precision figures are written in their shortest form and read back exactly
  EXPECT_EQ(static_cast<float>(json["cost_per_kg_dm"].get<double>()), report.minimum_dm_cost);
  EXPECT_NEAR(json["cost_per_head_per_day"].get<double>(),
              report.minimum_dm_cost * report.dm_intake, 1e-3);
  ASSERT_EQ(json["ingredients"].size(), 9u);
  for (const auto& f : json["ingredients"]) {
    for (const char* key :
         {"name", "dm_g_per_kg", "fresh_kg_per_head_per_day", "price_fresh_per_tonne",
          "break_even_fresh_per_tonne", "price_range_fresh_per_tonne"})
      EXPECT_TRUE(f.contains(key)) << key;
  }
  EXPECT_EQ(json["ingredients"][0]["name"], "MAIZE");
  for (const auto& f : json["ingredients"]) {
    const double price = f["price_fresh_per_tonne"].get<double>();
    const auto& range = f["price_range_fresh_per_tonne"];
    EXPECT_NE(range.is_null(), f["break_even_fresh_per_tonne"].is_null()) << f["name"];
    if (range.is_null()) {
      EXPECT_LT(f["break_even_fresh_per_tonne"].get<double>(), price) << f["name"];
      continue;
    }
    EXPECT_TRUE(range[0].is_null() || range[0].get<double>() <= price) << f["name"];
    EXPECT_TRUE(range[1].is_null() || range[1].get<double>() >= price) << f["name"];
  }
  for (const auto& row : json["rows"])
    for (const char* key : {"label", "relation", "requirement", "supplied", "shadow_cost"})
      EXPECT_TRUE(row.contains(key)) << key;
  const auto& mixer = json["mixer"];
  double day = 0;
  for (const auto& line : mixer["full_load"])
    day += line["kg"].get<double>() * mixer["full_loads"].get<double>();
  for (const auto& line : mixer["last_load"]) day += line["kg"].get<double>();
  EXPECT_NEAR(day, report.total_fresh_intake * 30, 1e-3);
  EXPECT_EQ(mixer["full_loads"].get<long>(),
            static_cast<long>(report.total_fresh_intake * 30 / 200));
}

// 99999999 as the protein of soya: blend says the values are out of range in place of the
// figures, and the command refuses the files with the largest value and where it stands.
TEST(FormulateTest, ValuesOutOfRangeAreRefusedAsBlendReportsThem) {
  formulation::FormulationProblem problem = ::mixmate::testing::load_problem(
      ::mixmate::testing::ration_feeds(), ::mixmate::testing::ration_needs());
  problem.composition[3][3] = 99999999.f;
  try {
    solve_problem(problem);
    ADD_FAILURE() << "no refusal";
  } catch (const CommandFailure& failure) {
    EXPECT_EQ(failure.status(), exit_status::unusable);
    EXPECT_STREQ(failure.what(),
                 "values out of the range the solver can handle: largest value 1E+08 (CP of Soya)");
  }
}

TEST(FormulateTest, TextSaysWhenAnIngredientComesInAtNoPositivePrice) {
  formulation::FormulationProblem problem;
  formulation::FormulationResult result;
  result.outcome = formulation::SolveOutcome::optimal;
  for (const auto& [name, break_even] :
       {std::pair{"LIMESTON", -4.5}, {"MGOXIDE", 0.0}, {"DCP", 12.5}}) {
    result.ingredients.push_back({name, 900, 0, 0, {}});
    formulation::IngredientRange range;
    range.ingredient = static_cast<int>(result.ingredients.size());
    range.lowest = formulation::Price{break_even / 0.9, break_even};
    result.price_ranges.push_back(range);
  }
  const std::string text = report_text(problem, result, std::nullopt);
  EXPECT_NE(text.find("LIMESTON            0.00  not at any positive price\n"), std::string::npos);
  EXPECT_NE(text.find("MGOXIDE             0.00  not at any positive price\n"), std::string::npos);
  EXPECT_NE(text.find("DCP                 0.00       12.50"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(report_json(
                problem, result, std::nullopt))["ingredients"][0]["break_even_fresh_per_tonne"],
            -4.5);
}

TEST(MixerSheetTest, WholeLoadsLeaveNoLastLoad) {
  formulation::FormulationResult result;
  result.outcome = formulation::SolveOutcome::optimal;
  result.total_fresh_intake = 10;
  int j = 0;
  for (const auto& [name, kg] : {std::pair{"A", 7.5f}, {"B", 2.5f}, {"C", 0.0f}}) {
    result.ingredients.push_back({name, 900, 0, 0, {}});
    ++j;
    if (kg > 0) result.entries.push_back({j, name, 0, 0, 0, kg});
  }
  const MixerSheet sheet = mixer_sheet(result, 20, 50);
  EXPECT_EQ(sheet.full_loads, 4);
  ASSERT_EQ(sheet.full_load.size(), 2u);
  EXPECT_DOUBLE_EQ(sheet.full_load[0].kg, 37.5);
  EXPECT_TRUE(sheet.last_load.empty());
  const MixerSheet small = mixer_sheet(result, 3, 50);
  EXPECT_EQ(small.full_loads, 0);
  ASSERT_EQ(small.last_load.size(), 2u);
  EXPECT_DOUBLE_EQ(small.last_load[1].kg, 7.5);
}

}  // namespace
}  // namespace mixmate::cli

// The ration file of an .NGR and a .req, as `mixmate ration new` writes it, formulates to
// blend's answer exactly on random pairs; the general engine meets the same model at the
// same cost; and the model of a file has the rows the file states.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "formulation/ration_building.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::formulation {
namespace {

// The two files blend loaded the problem from.
formats::ChosenFile chosen_file_of(const FormulationProblem& p) {
  // Ingredients are numbered from 1 on both sides, and the counts go in before the loop calls
  // file.at(j).
  formats::ChosenFile file;
  file.ingredient_count = p.ingredient_count;
  file.max_restriction_count = p.max_restriction_count;
  file.min_restriction_count = p.min_restriction_count;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    formats::ChosenRecord& r = file.at(j);
    r = {p.ingredient_name[j], p.restriction[j],    p.dm_cost[j],
         p.dry_matter[j],      p.composition[1][j], {}};
    // Composition row 1 holds the fat figure used above; the nutrient groups start at the first
    // row after the "<=" rows. With le_row_count = 3, group 0 is read from row 4 and group 1 from
    // row 5.
    for (int g = 0; g < kNutrientGroups; ++g)
      r.nutrient[static_cast<size_t>(g)] = p.composition[p.le_row_count + 1 + g][j];
  }
  return file;
}

// The needs of the same problem, under the same row numbering as chosen_file_of: row 1 is the fat
// maximum and the group minima follow the "<=" rows. The two offsets must stay alike, or a feed's
// nutrient would be held against another nutrient's need. Description lines count from 1 in the
// problem and from 0 in the file.
formats::RequirementFile requirement_file_of(const FormulationProblem& p) {
  formats::RequirementFile file;
  file.fat_maximum = p.requirement[1];
  for (int g = 0; g < kNutrientGroups; ++g)
    file.requirement[static_cast<size_t>(g)] = p.requirement[p.le_row_count + 1 + g];
  file.dm_intake = p.dm_intake;
  for (int line = 1; line <= kDescriptionLines; ++line)
    file.description[static_cast<size_t>(line - 1)] = p.animal_description[line];
  return file;
}

// The three inputs that seed_problem_of and build_ration_model both take, so either road can start
// from one ration_new call.
struct Written {
  formats::RationFile file;
  RationFeedTable table;
  RationNeeds needs;
};

// What `ration new` writes, read back as `formulate` reads it.
Written ration_new(const FormulationProblem& p) {
  const formats::ChosenFile ngr = chosen_file_of(p);
  // Going through the text puts writer and reader both under test: a figure that lost digits on
  // the way would show up in the exact comparisons below.
  const std::string text =
      formats::ration_file_text(formats::ration_file_for(ngr, "F.NGR", "N.req"));
  return {formats::read_ration_file(text), feed_table_of(ngr, "F.NGR"),
          needs_of(requirement_file_of(p))};
}

// Costs, shares and amounts are compared with no tolerance. A failed ASSERT leaves only this
// helper, so the calling loop goes on to its next problem; the size checks must stay ASSERTs
// because the loops index b by a's size.
void expect_same_result(const FormulationResult& a, const FormulationResult& b) {
  ASSERT_EQ(a.outcome, b.outcome);
  ASSERT_EQ(a.has_ration(), b.has_ration());
  EXPECT_EQ(a.explanation, b.explanation);
  if (!a.has_ration()) return;
  EXPECT_EQ(a.minimum_dm_cost, b.minimum_dm_cost);
  EXPECT_EQ(a.daily_cost, b.daily_cost);
  ASSERT_EQ(a.entries.size(), b.entries.size());
  for (size_t k = 0; k < a.entries.size(); ++k) {
    EXPECT_EQ(a.entries[k].name, b.entries[k].name);
    EXPECT_EQ(a.entries[k].dm_share, b.entries[k].dm_share);
    EXPECT_EQ(a.entries[k].fresh_amount, b.entries[k].fresh_amount);
  }
  ASSERT_EQ(a.constraining.size(), b.constraining.size());
  for (size_t k = 0; k < a.constraining.size(); ++k)
    EXPECT_EQ(a.constraining[k].value, b.constraining[k].value);
  ASSERT_EQ(a.price_ranges.size(), b.price_ranges.size());
  // Only the presence of a lowest price is compared here, not its value.
  for (size_t k = 0; k < a.price_ranges.size(); ++k)
    EXPECT_EQ(a.price_ranges[k].lowest.has_value(), b.price_ranges[k].lowest.has_value());
}

TEST(RationSeedTest, RationNewFormulatesToBlendsAnswerExactly) {
  std::mt19937 rng(31);
  for (int k = 0; k < 300; ++k) {
    SCOPED_TRACE(k);
    const FormulationProblem blend = testing::random_diet_problem(rng);
    const Written w = ration_new(blend);
    const std::optional<FormulationProblem> seed = seed_problem_of(w.file, w.table, w.needs);
    // Must stop the test on failure, since the next line dereferences seed.
    ASSERT_TRUE(seed);
    expect_same_result(formulate(*seed), formulate(blend));
  }
}

TEST(RationSeedTest, GeneralEngineMeetsBlendsModelAtItsCost) {
  std::mt19937 rng(37);
  for (int k = 0; k < 300; ++k) {
    SCOPED_TRACE(k);
    const FormulationProblem blend = testing::random_diet_problem(rng);
    const Written w = ration_new(blend);
    const RationResult general = solve_ration(build_ration_model(w.file, w.table, w.needs));
    const FormulationResult seed = formulate(blend);
    // Both engines must find an optimum or neither; the kinds of failure are not told apart.
    ASSERT_EQ(general.status == RationStatus::optimal, seed.outcome == SolveOutcome::optimal);
    if (seed.has_ration()) {
      // The tolerance is relative above a cost of 1 and absolute below it: a cost of 20 may differ
      // by 2e-4, a cost of 0.5 by 1e-5.
      EXPECT_NEAR(general.cost_per_kg_dm, seed.minimum_dm_cost,
                  1e-5 * std::max(1.0f, seed.minimum_dm_cost));
    }
  }
}

TEST(RationSeedTest, FilesBeyondBlendGoToTheGeneralModel) {
  std::mt19937 rng(41);
  const Written w = ration_new(testing::random_diet_problem(rng));
  // Each change is made to a fresh copy of the file, so the cases do not pile up. True means
  // seed_problem_of gave no problem for the changed file.
  const auto beyond = [&w](auto change) {
    formats::RationFile f = w.file;
    change(f);
    return !seed_problem_of(f, w.table, w.needs).has_value();
  };
  EXPECT_TRUE(beyond([](formats::RationFile& f) { f.feeds[0].min = 10, f.feeds[0].max = 500; }));
  // The minimum is cleared first because the random feed may carry one, and this case is about a
  // maximum of 0 standing alone.
  EXPECT_TRUE(beyond([](formats::RationFile& f) { f.feeds[0].min.reset(), f.feeds[0].max = 0; }));
  EXPECT_TRUE(beyond([](formats::RationFile& f) { f.limits.push_back({"CP", 100, {}, 0}); }));
  EXPECT_TRUE(beyond([](formats::RationFile& f) { f.practical.max_feeds = 4; }));
  EXPECT_TRUE(beyond([](formats::RationFile& f) { f.practical.fill_max_fresh_kg = 30; }));
}

// ---- the rows of a file ---------------------------------------------------------------------

TEST(RationModelTest, EveryKindOfRowAsTheFileStatesIt) {
  // An empty database supplies the table's name and nutrients; the feeds are then put in by hand.
  // Their nine figures run in the order Fat, ME, CP, RDP, UDP, Ca, Phos, Mg, Fibr.
  RationFeedTable table = feed_table_of(formats::IngredientDatabase{}, "T");
  table.feeds = {{"HAY", 10, 500, {20, 8, 90, 60, 30, 4, 2, 1.5, 300}, 50},
                 {"MAIZE", 20, 880, {40, 13, 95, 50, 45, 0.3, 3, 1.2, 25}, 176},
                 {"LIME", 5, 1000, {0, 0, 0, 0, 0, 380, 0, 0, 0}, 50}};
  // Feeds are listed in another order than the table's, and "maize", "hay" and "cp" in another
  // case, so the rows below also show that names match regardless of case and that columns follow
  // the file.
  const formats::RationFile file = formats::read_ration_file(R"(
[requirements]
ME = 10
intake = 10
[feeds]
maize = { min = 100, max = 700 }
HAY = {}
LIME = { min_share = 2 }
[[limit]]
nutrient = "cp"
min = 80
[[ratio]]
numerator = "Ca"
denominator = "Phos"
min = 1.5
[[group]]
name = "forage"
feeds = ["hay"]
max = 600
[practical]
min_share = 10
max_feeds = 2
fill_max_fresh_kg = 15
)");
  const RationModel m = build_ration_model(
      file, table, needs_of(std::get<formats::TypedRequirements>(file.requirements)));
  // HAY = {} adds no row, and neither does LIME's min_share, which becomes a practical level
  // instead.
  ASSERT_EQ(m.rows.size(), 7u);
  const std::vector<std::string> labels = {"ME",     "maize", "CP limit", "Ca:Phos",
                                           "forage", "fill",  "Tie"};
  for (size_t r = 0; r < labels.size(); ++r) EXPECT_EQ(m.rows[r].label, labels[r]);
  EXPECT_EQ(m.rows[0].coefficient,
            (std::vector<double>{13, 8, 0}));  // in file order: MAIZE, HAY, LIME
  // Shares are fractions of the dry matter and limits are in g/kg, hence 1000: a maize share of
  // 0.1 gives the lower bound of 100.
  EXPECT_EQ(m.rows[1].coefficient, (std::vector<double>{1000, 0, 0}));
  EXPECT_EQ(m.rows[1].lower, 100);
  EXPECT_EQ(m.rows[1].upper, 700);
  // Ca / Phos >= 1.5 is made linear as Ca - 1.5 * Phos >= 0. Maize gives 0.3 - 4.5 = -4.2 and hay
  // 4 - 3 = 1, so hay or lime has to make up for maize.
  EXPECT_EQ(m.rows[3].coefficient, (std::vector<double>{0.3 - 1.5 * 3, 4 - 1.5 * 2, 380}));
  EXPECT_EQ(m.rows[3].lower, 0);
  EXPECT_EQ(m.rows[4].coefficient, (std::vector<double>{0, 1000, 0}));
  // Fresh kg a day if the feed were the whole ration: 10 kg of dry matter at 500 g/kg is 20 kg of
  // hay, which alone would exceed the 15 allowed.
  EXPECT_EQ(m.rows[5].coefficient,
            (std::vector<double>{10 * 1000 / 880.0, 10 * 1000 / 500.0, 10.0}));
  EXPECT_EQ(m.rows[5].upper, 15);
  EXPECT_EQ(m.feeds[0].practical_level, 0.01);
  EXPECT_EQ(m.feeds[2].practical_level, 0.002);  // its own level over the default
  EXPECT_EQ(m.max_feeds, 2);
  const LinearProgram lp = linear_program_of(m, true);
  EXPECT_EQ(lp.columns, 6);  // three shares, three indicators
  EXPECT_EQ(lp.rows, 7 + 3 + 3 + 1);
  // LP columns count from 0, so column 2 is the last share and column 3 the first indicator.
  EXPECT_TRUE(lp.is_integer(3) && !lp.is_integer(2));
}

// The line is counted within text alone, and message need only be part of what is reported.
struct Unknown {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

TEST(RationModelTest, RefusesWhatTheTableDoesNotHave) {
  RationFeedTable table = feed_table_of(formats::IngredientDatabase{}, "MATRIX");
  table.feeds = {{"HAY", 10, 500, std::vector<double>(9, 1), 50},
                 {"WATER", 0, 0, std::vector<double>(9, 0), 0}};
  // For a limit or ratio the expected line is that of its [[...]] header, not of the nutrient
  // inside it.
  const Unknown cases[] = {
      {"feed", "[feeds]\nHAY = {}\nSTRAW = {}\n", 3,
       "feed STRAW is not in MATRIX; the feeds there: HAY, WATER"},
      {"nutrient", "[feeds]\nHAY = {}\n[[limit]]\nnutrient = \"NDF\"\nmin = 3\n", 3,
       "nutrient NDF is not in MATRIX; the nutrients: Fat, ME, CP, RDP, UDP, Ca, Phos, Mg, Fibr"},
      {"ratio nutrient",
       "[feeds]\nHAY = {}\n[[ratio]]\nnumerator = \"Ca\"\ndenominator = \"P\"\nmax = 3\n", 3,
       "nutrient P is not in MATRIX"},
      {"no dry matter", "[feeds]\nWATER = {}\n", 2, "feed WATER has no dry matter in MATRIX"},
  };
  for (const Unknown& c : cases) {
    SCOPED_TRACE(c.name);
    const formats::RationFile file =
        formats::read_ration_file(std::string("[requirements]\nintake = 5\n") + c.text);
    try {
      build_ration_model(file, table,
                         needs_of(std::get<formats::TypedRequirements>(file.requirements)));
      ADD_FAILURE() << "built";
    } catch (const formats::RationRefused& refused) {
      EXPECT_EQ(refused.line(), c.line + 2);
      EXPECT_NE(std::string(refused.what()).find(c.message), std::string::npos) << refused.what();
    }
  }
}

// ---- practical levels ----------------------------------------------------------------------

TEST(RationModelTest, PracticalLevelsHoldInTheAnswerAndSayHowItWasFound) {
  std::mt19937 rng(43);
  int proven = 0;
  for (int k = 0; k < 60; ++k) {
    SCOPED_TRACE(k);
    Written w = ration_new(testing::random_diet_problem(rng));
    w.file.practical.min_share = 30;
    w.file.practical.max_feeds = 4;
    const RationModel model = build_ration_model(w.file, w.table, w.needs);
    // The same model without the feed count and the levels. Every ration the full model allows is
    // allowed here too, so this least cost can never be the higher one.
    RationModel relaxed = model;
    relaxed.max_feeds.reset();
    for (RationFeedColumn& feed : relaxed.feeds) feed.practical_level = 0;
    const RationResult lp = solve_ration(relaxed), mip = solve_ration(model);
    EXPECT_TRUE(mip.integer);
    // Practical levels can rule out every ration, so this is a valid answer, but it has to name a
    // conflict.
    if (mip.status == RationStatus::infeasible) {
      EXPECT_FALSE(mip.conflict.empty());
      continue;
    }
    ASSERT_EQ(mip.status, RationStatus::optimal) << mip.reason;
    ++proven;
    int used = 0;
    for (const RationFeedFigures& f : mip.feeds) {
      if (!f.used) continue;
      ++used;
      EXPECT_GE(f.share_g_per_kg_dm, 30 - 1e-6) << f.name;
    }
    EXPECT_LE(used, 4);
    ASSERT_EQ(lp.status, RationStatus::optimal);
    EXPECT_GE(mip.cost_per_kg_dm, lp.cost_per_kg_dm - 1e-9);
  }
  // Keeps the test from passing on infeasible problems alone.
  EXPECT_GT(proven, 20);
}

// Neither feed meets both needs alone: hay has ME 8 against 10, maize Fibr 25 against 150. Half of
// each gives ME 10.5 and Fibr 162.5, so only max_feeds = 1 stands in the way and the conflict
// names nothing else.
TEST(RationModelTest, TooFewFeedsForTheRowsIsExplainedAsThePracticalLevels) {
  RationFeedTable table = feed_table_of(formats::IngredientDatabase{}, "T");
  table.feeds = {{"HAY", 10, 880, {20, 8, 90, 60, 30, 4, 2, 1.5, 300}, 88},
                 {"MAIZE", 20, 880, {40, 13, 95, 50, 45, 0.3, 3, 1.2, 25}, 176}};
  const formats::RationFile file = formats::read_ration_file(
      "[requirements]\nME = 10\nFibr = 150\nintake = 10\n[feeds]\nHAY = {}\nMAIZE = {}\n"
      "[practical]\nmax_feeds = 1\n");
  const RationResult r = solve_ration(build_ration_model(
      file, table, needs_of(std::get<formats::TypedRequirements>(file.requirements))));
  EXPECT_EQ(r.status, RationStatus::infeasible);
  EXPECT_EQ(r.conflict, std::vector<std::string>{"practical levels"});
  ASSERT_EQ(r.explanation.size(), 3u);
  EXPECT_EQ(r.explanation[1], "  at most 1 feed");
  EXPECT_NE(r.explanation[2].find("Without them the least cost is"), std::string::npos);
}

}  // namespace
}  // namespace mixmate::formulation

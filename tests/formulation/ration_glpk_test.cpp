// Ration files against GLPK: blend's problems mapped into the general model solve to GLPK's
// cost; random ration files with maxima, ranges, ratios, groups and fill give GLPK's cost,
// duals as shadow costs, and price ranges that hold exactly: inside, the same ration stays
// least-cost; just outside, GLPK finds a cheaper one.
#include <glpk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diet_problems.hpp"
#include "formulation/ration_building.hpp"
#include "formulation/ration_result.hpp"
#include "formulation/ration_sweep.hpp"
#include "glpk_lp.hpp"
#include "glpk_reference.hpp"
#include "stress_programs.hpp"

namespace mixmate::formulation {
namespace {

struct GlpkAnswer {
  bool optimal = false;
  bool infeasible = false;
  double cost = 0;
  std::vector<double> x, dual;
};

GlpkAnswer glpk_answer(const LinearProgram& lp) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MIN);
  glp_add_cols(p, lp.columns);
  for (int c = 0; c < lp.columns; ++c) {
    const double lo = lp.column_lower[c], up = lp.column_upper[c];
    glp_set_col_bnds(p, c + 1, lo == up ? GLP_FX : GLP_DB, lo, up);
    glp_set_obj_coef(p, c + 1, lp.cost[c]);
  }
  glp_add_rows(p, lp.rows);
  for (int r = 0; r < lp.rows; ++r) {
    const double lo = lp.row_lower[r], up = lp.row_upper[r];
    const int kind = std::isinf(lo) ? GLP_UP : std::isinf(up) ? GLP_LO : lo == up ? GLP_FX : GLP_DB;
    glp_set_row_bnds(p, r + 1, kind, std::isinf(lo) ? 0 : lo, std::isinf(up) ? 0 : up);
    std::vector<int> index{0};
    std::vector<double> value{0};
    for (int c = 0; c < lp.columns; ++c)
      if (lp.at(r, c) != 0) index.push_back(c + 1), value.push_back(lp.at(r, c));
    glp_set_mat_row(p, r + 1, static_cast<int>(index.size()) - 1, index.data(), value.data());
  }
  glp_smcp params = testing::glpk_quiet_parameters();
  glp_simplex(p, &params);
  GlpkAnswer a;
  a.optimal = glp_get_status(p) == GLP_OPT;
  a.infeasible = glp_get_status(p) == GLP_NOFEAS;
  a.cost = glp_get_obj_val(p);
  for (int c = 0; c < lp.columns; ++c) a.x.push_back(glp_get_col_prim(p, c + 1));
  for (int r = 0; r < lp.rows; ++r) a.dual.push_back(glp_get_row_dual(p, r + 1));
  glp_delete_prob(p);
  return a;
}

TEST(RationGlpkTest, BlendProblemsMapIntoTheModelAtGlpkCost) {
  std::mt19937 rng(2023);
  for (int k = 0; k < 200; ++k) {
    const FormulationProblem problem = testing::random_diet_problem(rng);
    const testing::Reference reference = testing::glpk_solve(problem);
    const GlpkAnswer mapped = glpk_answer(linear_program_of(ration_model_of(problem), false));
    ASSERT_EQ(mapped.optimal, reference.outcome == SolveOutcome::optimal) << k;
    if (mapped.optimal) {
      EXPECT_NEAR(mapped.cost, reference.cost, 1e-6 * std::max(1.0, reference.cost));
    }
  }
}

// ---- random ration files ------------------------------------------------------------------

double uniform(std::mt19937& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}

RationFeedTable random_table(std::mt19937& rng, int feeds) {
  RationFeedTable table = feed_table_of(formats::IngredientDatabase{}, "TEST");
  const double low[] = {10, 6, 60, 40, 10, 1, 1, 1, 20},
               high[] = {80, 14, 450, 300, 150, 40, 12, 5, 400};
  for (int j = 0; j < feeds; ++j) {
    std::string name = "F";
    name += std::to_string(j);  // appended: GCC 12 warns falsely on "F" + text at -O3
    FeedContents f{name,
                   static_cast<float>(uniform(rng, 5, 60)),
                   static_cast<float>(uniform(rng, 200, 950)),
                   {},
                   0};
    for (size_t k = 0; k < 9; ++k) f.content.push_back(uniform(rng, low[k], high[k]));
    table.feeds.push_back(f);
  }
  return table;
}

formats::RationFile random_file(std::mt19937& rng, const RationFeedTable& table) {
  formats::RationFile file;
  const int n = static_cast<int>(table.feeds.size());
  for (int j = 0; j < n; ++j) {
    formats::RationFeed feed{table.feeds[static_cast<size_t>(j)].name, {}, {}, {}, 0};
    if (rng() % 4 == 0) feed.max = uniform(rng, 100, 600);
    if (rng() % 6 == 0) feed.min = uniform(rng, 0, 60);
    file.feeds.push_back(feed);
  }
  file.limits.push_back({"CP", uniform(rng, 100, 160), uniform(rng, 170, 260), 0});
  if (rng() % 2) file.limits.push_back({"Fibr", std::nullopt, uniform(rng, 250, 400), 0});
  file.ratios.push_back({"Ca", "Phos", uniform(rng, 0.8, 1.6), uniform(rng, 2, 4), 0});
  formats::FeedGroup group{"g", {}, uniform(rng, 100, 400), std::nullopt, 0};
  for (int j = 0; j < n; j += 2) group.feeds.push_back(file.feeds[static_cast<size_t>(j)].name);
  if (rng() % 2) group.max = uniform(rng, 600, 900);
  file.groups.push_back(group);
  if (rng() % 2) file.practical.fill_max_fresh_kg = uniform(rng, 25, 45);
  return file;
}

RationNeeds random_needs(std::mt19937& rng) {
  RationNeeds needs;
  needs.values = {{"Fat", 60},
                  {"ME", uniform(rng, 8, 10.5)},
                  {"CP", uniform(rng, 90, 130)},
                  {"RDP", 60},
                  {"UDP", 20},
                  {"Ca", 3},
                  {"Phos", 2.5},
                  {"Mg", 1.5},
                  {"Fibr", 100}};
  needs.intake = uniform(rng, 6, 14);
  return needs;
}

// The file's rows written out afresh from their meaning, for GLPK: one column per feed.
LinearProgram reference_program(const formats::RationFile& file, const RationFeedTable& table,
                                const RationNeeds& needs) {
  LinearProgram lp;
  const auto& feeds = table.feeds;  // the file chooses every feed of the table, in order
  const size_t n = feeds.size();
  for (const FeedContents& f : feeds) lp.add_column(f.dm_cost, 0, 1);
  const auto row_of = [&](auto coefficient, double lo, double up) {
    std::vector<std::pair<int, double>> e;
    for (size_t j = 0; j < n; ++j) e.emplace_back(static_cast<int>(j), coefficient(j));
    lp.add_row(lo, up, e);
  };
  for (size_t k = 0; k < needs.values.size(); ++k)
    row_of([&](size_t j) { return feeds[j].content[k]; },
           k == 0 ? -kNoBound : needs.values[k].second, k == 0 ? needs.values[k].second : kNoBound);
  for (size_t j = 0; j < n; ++j) {
    const formats::RationFeed& f = file.feeds[j];
    if (f.min || f.max)
      row_of([&](size_t i) { return i == j ? 1000.0 : 0.0; }, f.min.value_or(-kNoBound),
             f.max.value_or(kNoBound));
  }
  for (const formats::NutrientLimit& l : file.limits) {
    const size_t k = l.nutrient == "CP" ? 2 : 8;
    row_of([&](size_t j) { return feeds[j].content[k]; }, l.min.value_or(-kNoBound),
           l.max.value_or(kNoBound));
  }
  for (const formats::NutrientRatio& r : file.ratios) {  // Ca (5) : Phos (6)
    row_of([&](size_t j) { return feeds[j].content[5] - *r.min * feeds[j].content[6]; }, 0,
           kNoBound);
    row_of([&](size_t j) { return feeds[j].content[5] - *r.max * feeds[j].content[6]; }, -kNoBound,
           0);
  }
  for (const formats::FeedGroup& g : file.groups)
    row_of([&](size_t j) { return j % 2 == 0 ? 1000.0 : 0.0; }, g.min.value_or(-kNoBound),
           g.max.value_or(kNoBound));
  if (file.practical.fill_max_fresh_kg)
    row_of([&](size_t j) { return needs.intake * 1000 / feeds[j].dry_matter; }, -kNoBound,
           *file.practical.fill_max_fresh_kg);
  row_of([](size_t) { return 1.0; }, 1, 1);
  return lp;
}

double cost_at(const LinearProgram& lp, const std::vector<double>& x) {
  double sum = 0;
  for (int c = 0; c < lp.columns; ++c) sum += lp.cost[c] * x[static_cast<size_t>(c)];
  return sum;
}

// The result's price range of feed j (or its break-even price) in cents per kg of its DM.
struct DmRange {
  std::optional<double> lowest, highest;
};

DmRange dm_range(const RationFeedFigures& f) {
  const auto dm_cost = [&f](const std::optional<double>& price) -> std::optional<double> {
    if (!price) return std::nullopt;
    return *price * 100 / f.dm_g_per_kg;
  };
  if (f.price_range_fresh_per_tonne)
    return {dm_cost((*f.price_range_fresh_per_tonne)[0]),
            dm_cost((*f.price_range_fresh_per_tonne)[1])};
  return {dm_cost(f.break_even_fresh_per_tonne), std::nullopt};
}

// Inside [lowest, highest] the ration x stays least-cost; a little outside GLPK beats it.
void expect_true_range(LinearProgram lp, const std::vector<double>& x, int j,
                       const DmRange& range) {
  const double cost = lp.cost[j];
  const auto check = [&](double at, bool inside) {
    lp.cost[j] = at;
    const GlpkAnswer best = glpk_answer(lp);
    const double gap = cost_at(lp, x) - best.cost, size = std::max(1.0, std::fabs(best.cost));
    if (inside)
      EXPECT_LE(gap, 1e-7 * size) << "at " << at;
    else
      EXPECT_GT(gap, 1e-9 * size) << "at " << at;
  };
  if (range.lowest) {
    EXPECT_LE(*range.lowest, cost + 1e-6);
    check(*range.lowest + 1e-4 * (cost - *range.lowest), true);
    check(*range.lowest - 1e-2 * std::max(1.0, std::fabs(*range.lowest)), false);
  }
  if (range.highest) {
    EXPECT_GE(*range.highest, cost - 1e-6);
    check(*range.highest - 1e-4 * (*range.highest - cost), true);
    check(*range.highest + 1e-2 * std::max(1.0, std::fabs(*range.highest)), false);
  }
}

TEST(RationGlpkTest, RandomRationFilesGiveGlpkCostDualsAndTrueRanges) {
  std::mt19937 rng(7);
  int optimal = 0, infeasible = 0;
  for (int k = 0; k < 300; ++k) {
    SCOPED_TRACE(k);
    const RationFeedTable table = random_table(rng, 6 + static_cast<int>(rng() % 25));
    const formats::RationFile file = random_file(rng, table);
    const RationNeeds needs = random_needs(rng);
    const RationModel model = build_ration_model(file, table, needs);
    const LinearProgram reference = reference_program(file, table, needs);
    const GlpkAnswer glpk = glpk_answer(reference);
    const RationResult result = solve_ration(model);
    ASSERT_EQ(result.status == RationStatus::optimal, glpk.optimal);
    if (!glpk.optimal) {
      ++infeasible;
      EXPECT_EQ(result.status, RationStatus::infeasible);
      EXPECT_FALSE(result.conflict.empty());
      ASSERT_TRUE(result.relaxation);
      EXPECT_FALSE(result.relaxation->empty());
      continue;
    }
    ++optimal;
    EXPECT_NEAR(result.cost_per_kg_dm, glpk.cost, 1e-7 * std::max(1.0, glpk.cost));
    // Rows stand in the same order in both; the ratio's shadow cost is per unit of ratio.
    const LinearProgram lp = linear_program_of(model, false);
    for (size_t r = 0; r < result.rows.size(); ++r) {
      const RationRowFigures& f = result.rows[r];
      double dual = std::fabs(glpk.dual[r]);
      if (f.kind == RationRowKind::ratio) {
        double den = 0;
        for (size_t j = 0; j < table.feeds.size(); ++j)
          den += table.feeds[j].content[6] * glpk.x[j];
        dual *= den;
      }
      EXPECT_NEAR(f.shadow_cost, dual, 1e-6 * std::max(1.0, dual)) << f.label;
    }
    for (int j = 0; j < lp.columns; j += 3)
      expect_true_range(reference, glpk.x, j, dm_range(result.feeds[static_cast<size_t>(j)]));
  }
  EXPECT_GT(optimal, 100);
  EXPECT_GT(infeasible, 10);
}

// ---- maps -----------------------------------------------------------------------------------

// The intervals run from `from` to `to`, each starting where the one before ends.
void expect_covers(const SweepMap& map, double from, double to) {
  ASSERT_FALSE(map.intervals.empty());
  EXPECT_EQ(map.intervals.front().from, from);
  EXPECT_EQ(map.intervals.back().to, to);
  for (size_t k = 1; k < map.intervals.size(); ++k)
    EXPECT_EQ(map.intervals[k].from, map.intervals[k - 1].to);
}

// The map covers [from, to] without gaps, and inside every interval GLPK finds the cost the
// map gives (a ration where it has one, none where it has none).
template <typename Change>
void expect_map_matches_glpk(const SweepMap& map, double from, double to, LinearProgram lp,
                             Change change) {
  ASSERT_FALSE(map.intervals.empty());
  EXPECT_EQ(map.intervals.front().from, from);
  EXPECT_EQ(map.intervals.back().to, to);
  for (size_t k = 0; k < map.intervals.size(); ++k) {
    const SweepInterval& i = map.intervals[k];
    if (k > 0) {
      EXPECT_EQ(i.from, map.intervals[k - 1].to);
    }
    for (const double t : {0.25, 0.75}) {
      const double at = i.from + t * (i.to - i.from);
      change(lp, at);
      const GlpkAnswer glpk = glpk_answer(lp);
      ASSERT_EQ(glpk.optimal, i.has_ration) << "at " << at;
      if (!i.has_ration) continue;
      const double cost = i.cost_from + t * (i.cost_to - i.cost_from);
      EXPECT_NEAR(glpk.cost, cost, 1e-6 * std::max(1.0, cost)) << "at " << at;
    }
  }
}

TEST(RationGlpkTest, MapsOfRandomRationFilesHoldGlpkCostInEveryInterval) {
  std::mt19937 rng(11);
  for (int k = 0; k < 40; ++k) {
    SCOPED_TRACE(k);
    const RationFeedTable table = random_table(rng, 6 + static_cast<int>(rng() % 15));
    const RationModel model = build_ration_model(random_file(rng, table), table, random_needs(rng));
    const LinearProgram lp = linear_program_of(model, false);
    const RationFeedColumn& feed = model.feeds[0];
    const double top = 3 * feed.dm_cost * feed.dry_matter / 100;  // $/t fresh
    expect_map_matches_glpk(
        sweep_ration_price(model, feed.name, 0, top), 0, top, lp,
        [&feed](LinearProgram& p, double price) { p.cost[0] = price * 100 / feed.dry_matter; });
    int row = 0;
    while (model.rows[static_cast<size_t>(row)].label != "CP limit") ++row;
    expect_map_matches_glpk(sweep_ration_limit(model, "cp limit min", 80, 260), 80, 260, lp,
                            [row](LinearProgram& p, double value) { p.row_lower[row] = value; });
  }
}

// ---- maps of the integer problem and of a ratio ---------------------------------------------

// The file with a practical level on most feeds, and at most some feeds in half of them.
formats::RationFile with_practical_levels(formats::RationFile file, std::mt19937& rng) {
  file.practical.min_share = uniform(rng, 10, 40);
  file.practical.except = {file.feeds.back().name};
  if (rng() % 2) file.practical.max_feeds = 3 + static_cast<int>(rng() % 4);
  return file;
}

// glp_intopt from the simplex's optimum, without the MIP presolver (which, on a feed whose own
// minimum lies just below its practical level, gave a ration under the level), to `tight`
// tolerances or GLPK's own. None when no ration meets the rows (a limit above its partner
// included).
std::optional<testing::GlpkMipAnswer> glpk_intopt(const LinearProgram& lp, bool tight) {
  for (int r = 0; r < lp.rows; ++r)
    if (lp.row_lower[r] > lp.row_upper[r]) return std::nullopt;
  glp_prob* p = testing::glpk_program(lp);
  glp_smcp simplex = testing::glpk_quiet_parameters();
  glp_iocp search;
  glp_init_iocp(&search);
  search.msg_lev = GLP_MSG_OFF;
  if (tight) {  // GLPK's own tolerances let a share of 1e-6 past an unused feed's indicator
    simplex.tol_bnd = 1e-10;  // buy a ration 2 % cheaper on a program at a vertex
    search.tol_int = 1e-10;
  }
  std::optional<testing::GlpkMipAnswer> answer;
  if (glp_simplex(p, &simplex) == 0 && glp_get_status(p) == GLP_OPT &&
      glp_intopt(p, &search) == 0 && glp_mip_status(p) == GLP_OPT) {
    answer.emplace();
    answer->status = MipStatus::optimal;
    answer->objective = glp_mip_obj_val(p);
    for (int c = 0; c < lp.columns; ++c) answer->x.push_back(glp_mip_col_val(p, c + 1));
  }
  glp_delete_prob(p);
  return answer;
}

// GLPK's least cost of a program: intopt's when it has integer columns, the simplex's else;
// none when no ration meets it.
std::optional<double> glpk_least_cost(const LinearProgram& lp) {
  if (!lp.integer.empty()) {
    // a ration at the edge of the rows (within 1e-9, as the engine takes them) is one for
    // GLPK's own tolerances, not for the tight ones
    std::optional<testing::GlpkMipAnswer> a = glpk_intopt(lp, true);
    if (!a) a = glpk_intopt(lp, false);
    if (!a) return std::nullopt;
    return a->objective;
  }
  const GlpkAnswer a = glpk_answer(lp);
  if (!a.optimal) return std::nullopt;
  return a.cost;
}

void expect_cost(const std::optional<double>& glpk, bool has_ration, double cost, double at) {
  ASSERT_EQ(glpk.has_value(), has_ration) << "at " << at;
  if (glpk) {
    EXPECT_NEAR(*glpk, cost, 1e-6 * std::max(1.0, std::fabs(cost))) << "at " << at;
  }
}

// The map of an integer problem's price is exact between its breakpoints: at each end and
// inside each interval, glp_intopt's optimum is the interval's line.
TEST(RationGlpkTest, IntegerPriceMapsAreGlpkOptimaAlongEveryInterval) {
  std::mt19937 rng(31);
  int breakpoints = 0;
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    const RationFeedTable table = random_table(rng, 8 + static_cast<int>(rng() % 8));
    const RationModel model = build_ration_model(
        with_practical_levels(random_file(rng, table), rng), table, random_needs(rng));
    ASSERT_TRUE(model.has_integer_conditions());
    const int j = k % 5;
    const RationFeedColumn& feed = model.feeds[static_cast<size_t>(j)];
    const double top = 10 * feed.dm_cost * feed.dry_matter / 100;  // $/t fresh
    const SweepMap map = sweep_ration_price(model, feed.name, 0, top);
    EXPECT_TRUE(map.integer);
    EXPECT_FALSE(map.curved);
    expect_covers(map, 0, top);
    breakpoints += static_cast<int>(map.intervals.size()) - 1;
    LinearProgram lp = linear_program_of(model, true);
    for (const SweepInterval& i : map.intervals)
      for (const double t : {0.0, 0.3, 1.0}) {
        const double at = i.from + t * (i.to - i.from);
        lp.cost[static_cast<size_t>(j)] = at * 100 / feed.dry_matter;
        expect_cost(glpk_least_cost(lp), i.has_ration, i.cost_from + t * (i.cost_to - i.cost_from),
                    at);
      }
  }
  EXPECT_GT(breakpoints, 12);
}

// The rows GLPK is given at a value of the swept limit: a CP min, or the Ca:Phos min or max
// ratio written afresh from the table's contents.
struct SweptCase {
  const char* name;
  bool practical;
  const char* label;
  double from, to;
};

void set_swept(LinearProgram& lp, const RationModel& model, const RationFeedTable& table,
               const SweptCase& c, double value) {
  int row = 0;
  const std::string label = c.label, wanted = label.starts_with("CP") ? "CP limit" : "Ca:Phos";
  while (model.rows[static_cast<size_t>(row)].label != wanted) ++row;
  if (label.ends_with("max")) ++row;  // a ratio's max row follows its min row
  if (wanted == "CP limit") {
    lp.row_lower[row] = value;
    return;
  }
  for (size_t j = 0; j < table.feeds.size(); ++j)
    lp.at(row, static_cast<int>(j)) = table.feeds[j].content[5] - value * table.feeds[j].content[6];
}

// A ratio's limit, and any limit of a ration with practical levels: every point of every piece
// is GLPK's least cost there, a piece without a ration has none for GLPK, and on a piece of
// the integer problem GLPK's ration between two points uses the piece's feeds.
TEST(RationGlpkTest, CurvedMapsHoldGlpkCostAtEveryPoint) {
  const SweptCase cases[] = {
      {"ratio of the linear program", false, "Ca:Phos min", 0.5, 3.5},
      {"ratio with practical levels", true, "Ca:Phos min", 0.5, 3.5},
      {"CP with practical levels", true, "CP limit min", 80, 260},
      {"ratio max of the linear program", false, "Ca:Phos max", 0.5, 4.5},
  };
  for (const SweptCase& c : cases) {
    std::mt19937 rng(43);
    int pieces = 0, points = 0;
    for (int k = 0; k < 12; ++k) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(k));
      const RationFeedTable table = random_table(rng, 8 + static_cast<int>(rng() % 30));
      formats::RationFile file = random_file(rng, table);
      if (c.practical) file = with_practical_levels(file, rng);
      const RationModel model = build_ration_model(file, table, random_needs(rng));
      const SweepMap map = sweep_ration_limit(model, c.label, c.from, c.to);
      EXPECT_TRUE(map.curved);
      EXPECT_EQ(map.integer, c.practical);
      expect_covers(map, c.from, c.to);
      LinearProgram lp = linear_program_of(model, c.practical);
      for (const SweepInterval& i : map.intervals) {
        pieces += i.has_ration ? 1 : 0;
        if (!i.has_ration) {
          set_swept(lp, model, table, c, (i.from + i.to) / 2);
          EXPECT_FALSE(glpk_least_cost(lp)) << "at " << (i.from + i.to) / 2;
          continue;
        }
        ASSERT_FALSE(i.points.empty());
        // a point the engine settles only a hair off its value is solved there
        EXPECT_NEAR(i.points.front().at, i.from, 1e-6 * std::max(1.0, i.from));
        EXPECT_LE(i.points.back().at, i.to);
        for (size_t p = 0; p < i.points.size(); ++p) {
          const SweepPoint& point = i.points[p];
          ++points;
          set_swept(lp, model, table, c, point.at);
          std::optional<double> glpk = glpk_least_cost(lp);
          if (!glpk) glpk = glpk_least_cost(testing::widened_by_the_check(lp));
          const bool edge = p == 0 && &i != &map.intervals.front() && !(&i - 1)->has_ration;
          if (!glpk && edge) {  // where a ration first meets the rows, to the engines' tolerances
            set_swept(lp, model, table, c, point.at + 1e-7 * (i.to - i.from));
            glpk = glpk_least_cost(lp);
            ASSERT_TRUE(glpk) << "just past " << point.at;
            EXPECT_NEAR(*glpk, point.cost, 1e-5 * std::max(1.0, point.cost)) << point.at;
            continue;
          }
          expect_cost(glpk, true, point.cost, point.at);
          if (!c.practical || p + 1 == i.points.size()) continue;
          const double between = (point.at + i.points[p + 1].at) / 2;
          set_swept(lp, model, table, c, between);
          std::optional<testing::GlpkMipAnswer> a = glpk_intopt(lp, true);
          if (!a) a = glpk_intopt(lp, false);
          ASSERT_TRUE(a) << "at " << between;
          for (size_t j = 0; j < model.feeds.size(); ++j)
            EXPECT_EQ(a->x[j] > 1e-7, point.share[j] > 1e-6)
                << model.feeds[j].name << " at " << between;
        }
      }
    }
    EXPECT_GE(pieces, 8) << c.name;
    EXPECT_GE(points, pieces * 2) << c.name;
  }
}

// What the maps refuse, each with its reason: a ratio named without saying which of its
// limits, the tie, a range of no width where the map is curved, and a search its node limit
// stops before it proves a ration.
TEST(RationGlpkTest, MapsRefuseWhatTheyCannotMakeSureOf) {
  std::mt19937 rng(5);
  RationModel model;
  for (int k = 0; k < 100; ++k) {  // the first ration whose search takes more than one node
    const RationFeedTable table = random_table(rng, 10);
    model = build_ration_model(with_practical_levels(random_file(rng, table), rng), table,
                               random_needs(rng));
    if (solve_mixed_integer(linear_program_of(model, true)).nodes > 1) break;
  }
  MipOptions one_node;
  one_node.node_limit = 1;
  struct Refusal {
    const char* label;
    double from, to;
    MipOptions search;
    const char* reason;
  };
  const Refusal refusals[] = {
      {"Ca:Phos", 1, 2, {}, "has a min and a max: name \"Ca:Phos min\" or \"Ca:Phos max\""},
      {"tie", 0, 1, {}, "the tie of the shares is no limit"},
      {"ca:phos max", 2, 2, {}, "the range from 2 to 2 has no width"},
      {"Ca:Mg", 1, 2, {}, "no row labelled Ca:Mg in the ration"},
      {"CP limit min", 100, 200, one_node, "stopped before it proved the best (the node limit"},
  };
  for (const Refusal& r : refusals) {
    try {
      sweep_ration_limit(model, r.label, r.from, r.to, r.search);
      ADD_FAILURE() << r.label << " was mapped";
    } catch (const SweepRefused& refused) {
      EXPECT_NE(std::string(refused.what()).find(r.reason), std::string::npos) << refused.what();
    }
  }
  EXPECT_THROW(sweep_ration_price(model, model.feeds[0].name, 0, 100, one_node), SweepRefused);
}

}  // namespace
}  // namespace mixmate::formulation

// A chosen set saved by larder and loaded by blend's loader: every name, restriction, cost,
// dry matter and nutrient value in its problem row, and the restriction rows in file order.
#include <gtest/gtest.h>

#include "formats/chosen_set_file.hpp"
#include "formulation/problem_file.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {
namespace {

// Four ingredients, maxima on positions 3 and 1, a minimum on position 2; value(c) of
// position i is 100 c + i.
ChosenSet restricted_set() {
  ChosenSet chosen;
  chosen.ingredient_count = 4;
  const char* names[] = {"", "SOYBEAN MEAL", "HAY", "MAIZE", " 45"};
  const float restrictions[] = {0, -150, 75, -200, 0};
  for (int i = 1; i <= 4; ++i) {
    ChosenIngredient& p = chosen.at(i);
    p.name = names[i];
    p.restriction = restrictions[i];
    p.value[component::fw_cost] = 100.0f + static_cast<float>(i);
    p.value[component::dm] = 800.0f + static_cast<float>(i);
    for (int c = component::me; c <= component::fat; ++c)
      p.value[static_cast<size_t>(c)] = static_cast<float>(100 * c + i);
  }
  chosen.recount();
  return chosen;
}

TEST(BlendReadsNgrTest, EveryValueLandsInItsProblemRow) {
  const ChosenSet chosen = restricted_set();
  formulation::FormulationProblem problem;
  formulation::discard_problem(problem);
  formulation::read_ingredient_file(chosen_set_bytes(chosen), problem);
  formulation::construct_model(problem);

  ASSERT_EQ(problem.ingredient_count, 4);
  EXPECT_EQ(problem.max_restriction_count, 2);
  EXPECT_EQ(problem.min_restriction_count, 1);
  ASSERT_EQ(problem.row_count, 14);
  // Fat, the maxima of positions 1 and 3, the eight nutrients, the minimum of position 2.
  const char* labels[] = {"",   "Fat",  "SOYB", "MAIZ", "ME",  "CP",  "RDP", "UDP",
                          "Ca", "Phos", "Mg",   "Fibr", "HAY", "Tie", "Excl"};
  for (int r = 1; r <= 14; ++r)
    EXPECT_EQ(problem.row_label[static_cast<size_t>(r)], labels[r]) << r;
  const int nutrient_row_component[] = {component::me,  component::cp,   component::rdp,
                                        component::udp, component::ca,   component::phos,
                                        component::mg,  component::fibre};
  for (int j = 1; j <= 4; ++j) {
    const auto& p = chosen.at(j);
    const size_t col = static_cast<size_t>(j);
    EXPECT_EQ(problem.ingredient_name[col], p.name);
    EXPECT_EQ(problem.restriction[col], p.restriction);
    EXPECT_NEAR(problem.dm_cost[col], p.value[component::fw_cost] / p.value[component::dm] * 100.0f,
                1e-5);
    EXPECT_EQ(problem.dry_matter[col], p.value[component::dm]);
    EXPECT_EQ(problem.composition[1][col], p.value[component::fat]);
    for (int g = 0; g < 8; ++g)
      EXPECT_EQ(problem.composition[static_cast<size_t>(4 + g)][col],
                p.value[static_cast<size_t>(nutrient_row_component[g])])
          << "ingredient " << j << ", row " << 4 + g;
    EXPECT_EQ(problem.composition[2][col], j == 1 ? 1000.0f : 0.0f);
    EXPECT_EQ(problem.composition[3][col], j == 3 ? 1000.0f : 0.0f);
    EXPECT_EQ(problem.composition[12][col], j == 2 ? 1000.0f : 0.0f);
  }
  EXPECT_EQ(problem.requirement[2], 150.0f);
  EXPECT_EQ(problem.requirement[3], 200.0f);
  EXPECT_EQ(problem.requirement[12], 75.0f);
}

}  // namespace
}  // namespace mixmate::larder

// A .NGR file written by larder read the way the formulation program reads it: the header,
// the ingredient records, the Fat row, then groups of N values until the end of the file.
#include <gtest/gtest.h>

#include <vector>

#include "core/item_reader.hpp"
#include "larder/chosen_file.hpp"

namespace mixmate::larder {
namespace {

struct ReadAsBlend {
  int n = 0, neg = 0, pos = 0;
  std::vector<std::string> name;
  std::vector<float> restriction, cost, dry_matter;
  std::vector<std::vector<float>> nutrient_rows;  // Fat, then one row per group
};

ReadAsBlend read_as_blend(const std::string& bytes) {
  ItemReader in(bytes);
  ReadAsBlend r;
  r.n = static_cast<int>(in.number());
  r.neg = static_cast<int>(in.number());
  r.pos = static_cast<int>(in.number());
  for (int i = 0; i < r.n; ++i) {
    r.name.push_back(in.text());
    r.restriction.push_back(in.number());
    r.cost.push_back(in.number());
    r.dry_matter.push_back(in.number());
  }
  do {
    std::vector<float> row;
    for (int i = 0; i < r.n; ++i) row.push_back(in.number());
    r.nutrient_rows.push_back(row);
  } while (!in.at_end());
  return r;
}

TEST(NgrReadAsBlendTest, EveryValueLandsInItsRowAndExactlyEightGroupsFollowFat) {
  ChosenSet chosen;
  chosen.ingredient_count = 3;
  const char* names[] = {"", "MAIZE", "HAY", " 45"};
  for (int i = 1; i <= 3; ++i) {
    ChosenIngredient& p = chosen.at(i);
    p.name = names[i];
    p.value[component::fw_cost] = 100.0f + static_cast<float>(i);
    p.value[component::dm] = 800.0f + static_cast<float>(i);
    for (int c = component::me; c <= component::fat; ++c)
      p.value[static_cast<size_t>(c)] = static_cast<float>(100 * c + i);
  }
  chosen.at(2).restriction = -200;
  chosen.at(3).restriction = 50;
  chosen.recount();

  const ReadAsBlend r = read_as_blend(chosen_file_bytes(chosen));
  ASSERT_EQ(r.n, 3);
  EXPECT_EQ(r.neg, 1);
  EXPECT_EQ(r.pos, 1);
  ASSERT_EQ(r.nutrient_rows.size(), 9u);  // Fat and the eight groups
  const int row_component[] = {component::fat,  component::me,  component::cp,
                               component::rdp,  component::udp, component::ca,
                               component::phos, component::mg,  component::fibre};
  for (int i = 1; i <= 3; ++i) {
    const size_t j = static_cast<size_t>(i - 1);
    EXPECT_EQ(r.name[j], names[i]);
    EXPECT_EQ(r.restriction[j], chosen.at(i).restriction);
    // The cost of dry matter, written to 7 significant digits.
    EXPECT_NEAR(r.cost[j],
                (100.0f + static_cast<float>(i)) / (800.0f + static_cast<float>(i)) * 100.0f, 1e-5);
    EXPECT_EQ(r.dry_matter[j], 800.0f + static_cast<float>(i));
    for (size_t row = 0; row < 9; ++row)
      EXPECT_EQ(r.nutrient_rows[row][j], static_cast<float>(100 * row_component[row] + i))
          << "row " << row;
  }
}

}  // namespace
}  // namespace mixmate::larder

// The sample ingredient database data/MATRIX: its records in the MATRIX form, its names and
// values, and a feasible least-cost ration from it for a growing steer and a milking cow,
// found by GLPK's glpsol as an independent solver.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formats/matrix_file.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate {
namespace {

using formats::kComponentCount;
using formats::kSlotCount;
enum Component { fw_cost = 1, dm, me, cp, rdp, udp, ca, phos, mg, fibre, fat };

struct Feed {
  std::string name;
  std::array<float, kComponentCount + 1> value{};  // 1-based by component
};

std::string sample_bytes() {
  const auto path =
      std::filesystem::path(MIXMATE_GOLDEN_DIR).parent_path().parent_path() / "data" / "MATRIX";
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

struct Sample {
  formats::IngredientDatabase database;
  std::map<int, Feed> feeds;  // the named slots (names that start with a letter)
};

Sample read_sample() {
  Sample sample{formats::read_matrix(sample_bytes()), {}};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string& name = sample.database.name(slot);
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) continue;
    sample.feeds[slot] = {name, sample.database.slot[static_cast<size_t>(slot)].value};
  }
  return sample;
}

// Requirements per kg of dry matter: fat maximum, then ME, CP, RDP, UDP, Ca, Phos, Mg and
// the fibre minimum.
struct Animal {
  const char* description;
  std::array<float, 9> requirement;
};

constexpr Animal kSteer{"medium male, 200 kg, gaining 1 kg/day",
                        {50, 10.67f, 105.66f, 89.01f, 16.65f, 4.58f, 2.43f, 0.67f, 150}};
constexpr Animal kCow{"large female, 550 kg, 20 kg milk/day",
                      {50, 9.82f, 101.36f, 81.90f, 19.46f, 2.90f, 2.65f, 0.89f, 150}};

// The least-cost problem in CPLEX LP form: shares of the ration dry matter, cost in cents per
// kg of dry matter (FW cost / DM x 100), fat at most, the eight others at least, shares sum to 1.
std::string diet_lp(const Sample& sample, const Animal& animal) {
  constexpr Component kRows[] = {fat, me, cp, rdp, udp, ca, phos, mg, fibre};
  std::ostringstream lp;
  lp << "Minimize\n cost:";
  for (const auto& [slot, feed] : sample.feeds)
    lp << " + " << feed.value[fw_cost] / feed.value[dm] * 100 << " x" << slot;
  lp << "\nSubject To\n";
  for (int row = 0; row < 9; ++row) {
    lp << " r" << row << ":";
    for (const auto& [slot, feed] : sample.feeds)
      lp << " + " << feed.value[kRows[row]] << " x" << slot;
    lp << (row == 0 ? " <= " : " >= ") << animal.requirement[row] << "\n";
  }
  lp << " tie:";
  for (const auto& [slot, feed] : sample.feeds) lp << " + x" << slot;
  lp << " = 1\nEnd\n";
  return lp.str();
}

// Runs glpsol on the problem and returns its status line ("Status:     OPTIMAL").
std::string glpsol_status(const std::string& lp) {
  testing::ScratchDir dir;
  dir.write("diet.lp", lp);
  if (std::system("glpsol --lp diet.lp -o diet.out >/dev/null 2>&1") != 0) return "glpsol failed";
  std::istringstream out(dir.read("diet.out"));
  for (std::string line; std::getline(out, line);)
    if (line.starts_with("Status:")) return line;
  return "no status";
}

TEST(SampleMatrixTest, HoldsEveryNameRecordAndAtLeastThirtyFeeds) {
  const std::string bytes = sample_bytes();
  ASSERT_FALSE(bytes.empty()) << "data/MATRIX is missing";
  const Sample sample = read_sample();
  // As larder saves it: 98 name records of names up to 8 characters, values in their order.
  EXPECT_EQ(formats::matrix_bytes(sample.database), bytes);
  EXPECT_GE(sample.feeds.size(), 30u);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (sample.feeds.contains(slot)) continue;
    EXPECT_EQ(sample.database.name(slot), std::string(" ").append(std::to_string(slot)))
        << "a free slot keeps its placeholder";
    for (int c = 1; c <= kComponentCount; ++c) EXPECT_EQ(sample.database.value(c, slot), 0) << slot;
  }
}

TEST(SampleMatrixTest, EveryFeedHasAPlausibleCostAndItsDryMatter) {
  for (const auto& [slot, feed] : read_sample().feeds) {
    EXPECT_TRUE(feed.value[fw_cost] >= 5 && feed.value[fw_cost] <= 2000) << feed.name;
    EXPECT_TRUE(feed.value[dm] >= 100 && feed.value[dm] <= 1000) << feed.name;
    for (int c = 1; c <= kComponentCount; ++c)
      EXPECT_GE(feed.value[c], 0) << feed.name << " component " << c;
    if (feed.value[cp] > 0) {
      EXPECT_NEAR(feed.value[rdp] + feed.value[udp], feed.value[cp], 0.5f) << feed.name;
    }
  }
}

TEST(SampleMatrixTest, OffersALimeAndAPhosphateSource) {
  bool lime = false, phosphate = false;
  for (const auto& [slot, feed] : read_sample().feeds) {
    lime = lime || feed.value[ca] >= 300;
    phosphate = phosphate || feed.value[phos] >= 150;
  }
  EXPECT_TRUE(lime);
  EXPECT_TRUE(phosphate);
}

TEST(SampleMatrixTest, SteerAndCowBothHaveAFeasibleLeastCostRation) {
  if (std::system("glpsol --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "glpsol is not installed";
  const Sample sample = read_sample();
  for (const Animal& animal : {kSteer, kCow})
    EXPECT_EQ(glpsol_status(diet_lp(sample, animal)), "Status:     OPTIMAL") << animal.description;
  // the check can fail: no feed mix reaches 20 MJ per kg of dry matter
  Animal impossible = kSteer;
  impossible.requirement[1] = 20;
  EXPECT_NE(glpsol_status(diet_lp(sample, impossible)), "Status:     OPTIMAL");
}

}  // namespace
}  // namespace mixmate

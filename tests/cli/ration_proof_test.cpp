// verify's proof of ration files on the general engine, from the file on disk to the JSON and
// back: every answer formulate gives for random ration files on the dairy example's feeds
// (maxima, ranges, ratios, groups, fill, practical levels) is proved, and an answer with a
// figure or the feeds in use changed is not.
#include "cli/ration_proof.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/ration_loading.hpp"
#include "cli/ration_views.hpp"
#include "formulation/ration_result.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate::cli {
namespace {

const char* const kFeeds[] = {"MAIZE",   "HOMINY",   "BARLEY",  "WHEATBRN", "CITRPULP", "MOLASSES",
                              "COTCAKE", "SOYAMEAL", "SUNCAKE", "UREA",     "MAIZESIL", "GRASSSIL",
                              "LUCHAY",  "VELDHAY",  "WSTRAW",  "LIMESTON", "DCP",      "MGOXIDE"};

std::string sample_feed_table() {
  std::ifstream in(MIXMATE_SOURCE_DIR "/data/examples/dairy-feeds.csv", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A ration file of a random cow on some of the feeds, with a CP range (so that blend could not
// hold it), and by chance an NDF minimum, Ca:P, a forage group, fill and practical levels.
std::string random_ration(std::mt19937& rng) {
  const auto uniform = [&rng](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
  };
  const auto chance = [&](double p) { return uniform(0, 1) < p; };
  std::string text = "table = \"feeds.csv\"\n[animal]\nbreed = \"large\"\nroughage = \"fine\"\n";
  text += "sex = \"female\"\nweight = " + number(std::round(uniform(400, 650))) +
          "\ngain = 0\nmilk = " + number(std::round(uniform(5, 35))) + "\n[feeds]\n";
  std::vector<std::string> forages;
  for (const char* name : kFeeds) {
    if (!chance(0.7)) continue;
    std::string bounds;
    if (chance(0.15)) bounds += "min = " + number(std::round(uniform(5, 60)));
    if (chance(0.25))
      bounds += (bounds.empty() ? "" : ", ") + std::string("max = ") +
                number(std::round(uniform(80, 600)));
    text += std::string(name) + " = {" + (bounds.empty() ? "" : " " + bounds + " ") + "}\n";
    if (std::string(name).find("SIL") != std::string::npos ||
        std::string(name).find("HAY") != std::string::npos || std::string(name) == "WSTRAW")
      forages.push_back(name);
  }
  const double cp = std::round(uniform(110, 190));
  text += "[[limit]]\nnutrient = \"CP\"\nmin = " + number(cp) +
          "\nmax = " + number(cp + std::round(uniform(5, 60))) + "\n";
  if (chance(0.5))
    text += "[[limit]]\nnutrient = \"NDF\"\nmin = " + number(uniform(250, 450)) + "\n";
  if (chance(0.6))
    text +=
        "[[ratio]]\nnumerator = \"Ca\"\ndenominator = \"Phos\"\nmin = " + number(uniform(1, 2)) +
        "\nmax = " + number(uniform(2.2, 4)) + "\n";
  if (forages.size() > 1 && chance(0.6)) {
    text += "[[group]]\nname = \"forage\"\nfeeds = [";
    for (size_t k = 0; k < forages.size(); ++k) text += (k ? ", \"" : "\"") + forages[k] + "\"";
    text += "]\nmin = " + number(std::round(uniform(300, 600))) + "\n";
  }
  const bool levels = chance(0.35), fill = chance(0.3);
  if (levels || fill) text += "[practical]\n";
  if (levels) text += "min_share = " + number(std::round(uniform(5, 30))) + "\n";
  if (levels && chance(0.5)) text += "max_feeds = " + number(std::round(uniform(3, 7))) + "\n";
  if (fill) text += "fill_max_fresh_kg = " + number(std::round(uniform(30, 70))) + "\n";
  return text;
}

std::string violation(const LoadedRation& ration, const nlohmann::json& json) {
  return first_ration_violation(ration.model, ration_claim_from_json(json.dump()));
}

TEST(RationProofTest, EveryAnswerOfARandomRationFileIsProvedAndHandBrokenOnesAreNot) {
  ::mixmate::testing::ScratchDir dir;
  dir.write("feeds.csv", sample_feed_table());
  std::mt19937 rng(2612);
  int rations = 0, integer = 0, none = 0;
  for (int k = 0; k < 120; ++k) {
    SCOPED_TRACE("ration file " + std::to_string(k));
    dir.write("r.toml", random_ration(rng));
    const LoadedRation ration = load_ration("r.toml");
    ASSERT_FALSE(ration.seed);
    const formulation::RationResult result = formulation::solve_ration(ration.model);
    const nlohmann::json json = nlohmann::json::parse(ration_json(result));
    const std::string outcome = json["outcome"];
    if (outcome == "infeasible" && json["certificate"].is_null()) {
      EXPECT_TRUE(result.integer);  // only the search's finding goes without multipliers
      EXPECT_NE(violation(ration, json), "");
      continue;
    }
    ASSERT_EQ(violation(ration, json), "") << dir.read("r.toml");
    if (outcome == "infeasible") {
      ++none;
      nlohmann::json turned = json;
      for (auto& f : turned["certificate"]["farkas"]) f = -f.get<double>();
      EXPECT_NE(violation(ration, turned), "");
      continue;
    }
    ASSERT_TRUE(outcome == "optimal" || outcome == "stopped") << outcome;
    ++rations;
    integer += result.integer;
    nlohmann::json share = json;
    for (auto& s : share["certificate"]["shares"])
      if (s.get<double>() > 0.01) {
        s = s.get<double>() + 1e-4;
        break;
      }
    EXPECT_NE(violation(ration, share), "");
    nlohmann::json dual = json;
    for (auto& row : dual["rows"])
      if (row["binding"].get<bool>()) {
        row["shadow_cost"] = row["shadow_cost"].get<double>() * 1.01 + 1e-4;
        break;
      }
    EXPECT_NE(violation(ration, dual), "");
    if (result.integer) {
      nlohmann::json out_of_use = json;  // a feed in the ration said to be out of it
      auto& in_use = out_of_use["certificate"]["feeds_in_use"];
      for (size_t j = 0; j < in_use.size(); ++j)
        if (in_use[j].get<bool>()) {
          in_use[j] = false;
          break;
        }
      EXPECT_NE(violation(ration, out_of_use), "");
    }
  }
  EXPECT_GT(rations, 30);
  EXPECT_GT(integer, 10);
  EXPECT_GT(none, 5);
}

}  // namespace
}  // namespace mixmate::cli

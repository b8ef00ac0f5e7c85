// mixmate verify against the answers of formulate: every answer the command gives for random
// problems from the sample database, optimal and infeasible, is proved exactly; an answer
// with a share, a dual or the outcome changed by hand is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/exact_proof.hpp"
#include "cli/problem_run.hpp"
#include "cli/report_formats.hpp"
#include "cli/requirement_request.hpp"
#include "cli/selection.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "requirements/requirement_set_file.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate::cli {
namespace {

// Solves 120 random problems on the sample database and expects first_violation to find nothing in
// each answer, then to find something once the answer is altered. random_answer writes a selection
// and a requirement file, reads them back as a problem, and keeps it with its JSON answer.
// violation takes altered and unaltered JSON through the same parsing. One generator with a fixed
// seed serves the whole run, so an extra draw anywhere changes the problems that follow.
formats::IngredientDatabase sample_database() {
  std::ifstream in(MIXMATE_SAMPLE_MATRIX, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return formats::read_matrix(bytes.str());
}

// The problem stays with its answer because the proof checks the one against the other.
struct Answered {
  formulation::FormulationProblem problem;
  std::string json;
};

// A random selection of the sample's feeds for a random steer or cow, and its JSON answer.
Answered random_answer(const ::mixmate::testing::ScratchDir& dir,
                       const formats::IngredientDatabase& db, std::mt19937& rng) {
  std::vector<std::string> all;
  for (int k = 1; k <= formats::kSlotCount; ++k)
    if (!db.is_free(k)) all.push_back(db.name(k));
  std::vector<std::string> names;
  std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
  const size_t feeds = std::uniform_int_distribution<size_t>(2, 9)(rng);
  // Names already taken are drawn again, so the database must hold at least as many feeds as are
  // wanted, up to 9.
  while (names.size() < feeds) {
    const std::string& name = all[pick(rng)];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  dir.write("P.NGR", formats::chosen_set_bytes(select_ingredients(db, names, {})));
  RequirementOptions o;
  o.breed = "large";
  o.roughage = "coarse";
  o.sex = rng() % 2 ? "male" : "female";
  o.weight = std::uniform_real_distribution<float>(150, 600)(rng);
  o.gain = std::uniform_real_distribution<float>(0, 1.5f)(rng);
  std::string notes;
  dir.write("P.req", formats::requirement_file_bytes(
                         requirements::requirement_file(*requirement_set_for(o, notes))));
  Answered a{read_problem("P.NGR", "P.req"), {}};
  a.json = report_json(a.problem, solve_problem(a.problem));
  return a;
}

std::string violation(const Answered& a, const nlohmann::json& json) {
  return first_violation(a.problem, answer_from_json(json.dump()));
}

TEST(VerifyTest, EveryAnswerIsProvedAndHandBrokenOnesAreNot) {
  ::mixmate::testing::ScratchDir dir;
  const formats::IngredientDatabase db = sample_database();
  std::mt19937 rng(2512);
  int optimal = 0;
  int infeasible = 0;
  for (int k = 0; k < 120; ++k) {
    const Answered a = random_answer(dir, db, rng);
    nlohmann::json json = nlohmann::json::parse(a.json);
    SCOPED_TRACE("problem " + std::to_string(k));
    ASSERT_EQ(violation(a, json), "");
    if (json["outcome"] == "optimal") {
      ++optimal;
      nlohmann::json share = json;
      for (auto& s : share["certificate"]["shares"])
        if (s.get<double>() > 0) {
          // Scaling would leave a share of 0 as it is, so the first positive one is taken; a
          // change of one part in a thousand must be noticed.
          s = s.get<double>() * 1.001;
          break;
        }
      EXPECT_NE(violation(a, share), "");
      nlohmann::json dual = json;
      for (auto& row : dual["rows"])
        if (row["binding"].get<bool>() && row["shadow_cost"].get<double>() > 0) {
          // The expectation stands inside the loop, so an answer without a positive shadow cost on
          // a binding row is not tested this way.
          row["shadow_cost"] = row["shadow_cost"].get<double>() * 1.01;
          EXPECT_NE(violation(a, dual), "");
          break;
        }
      nlohmann::json outcome = json;
      outcome["outcome"] = "infeasible";
      // The false claim gets one multiplier for each row, so it has the form of a certificate and
      // only its values are made up.
      outcome["certificate"] = {
          {"farkas", std::vector<double>(static_cast<size_t>(a.problem.row_count), 1.0)}};
      EXPECT_NE(violation(a, outcome), "");
    } else if (json["outcome"] == "infeasible") {
      ++infeasible;
      nlohmann::json outcome = json;
      // Only the word changes; the certificate is still the one for infeasibility.
      outcome["outcome"] = "optimal";
      EXPECT_NE(violation(a, outcome), "");
      nlohmann::json farkas = json;
      for (auto& f : farkas["certificate"]["farkas"]) f = -f.get<double>();
      EXPECT_NE(violation(a, farkas), "");
    }
  }
  // Without these floors the test could pass with one of the branches hardly run.
  EXPECT_GT(optimal, 20);
  EXPECT_GT(infeasible, 5);
}

}  // namespace
}  // namespace mixmate::cli

// Loading a problem by the names of its two files, as blend and the command line do.
#include "formulation/problem_loading.hpp"

#include <gtest/gtest.h>

#include "core/error_condition.hpp"
#include "core/memory_files.hpp"
#include "diet_problems.hpp"

namespace mixmate::formulation {
namespace {

// Loads a problem from in-memory files by their two names and compares it with the one the
// fixtures build from the same feeds and needs. The names are asked for in another case than they
// were stored in, so the lookup must ignore case while the problem keeps the names as given.
TEST(ProblemLoadingTest, BothFilesByNameGiveTheConstructedProblem) {
  MemoryFiles files;
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  // The negative restriction adds a maximum row to the ration.
  feeds[1].restriction = -300;
  files.put("HERD.NGR", testing::ngr_file(feeds));
  files.put("steer.req", testing::req_file(testing::ration_needs()));
  const FormulationProblem loaded = load_problem_files(files, "herd.ngr", "STEER.REQ");
  const FormulationProblem expected = testing::load_problem(feeds, testing::ration_needs());
  EXPECT_EQ(loaded.ingredient_file_name, "herd.ngr");
  EXPECT_EQ(loaded.requirement_file_name, "STEER.REQ");
  ASSERT_EQ(loaded.row_count, expected.row_count);
  EXPECT_EQ(loaded.row_label, expected.row_label);
  EXPECT_EQ(loaded.slack_label, expected.slack_label);
  EXPECT_EQ(loaded.composition, expected.composition);
  EXPECT_EQ(loaded.requirement, expected.requirement);
  EXPECT_EQ(loaded.dm_intake, expected.dm_intake);
}

TEST(ProblemLoadingTest, MissingFileIsFileNotFound) {
  MemoryFiles files;
  // The ingredient file is present, so the error must come from the requirement file.
  files.put("HERD.NGR", testing::ngr_file(testing::ration_feeds()));
  try {
    load_problem_files(files, "HERD.NGR", "NONE.REQ");
    FAIL() << "loaded without a requirement file";
  } catch (const ErrorCondition& condition) {
    EXPECT_EQ(condition.number(), error::file_not_found);
  }
}

}  // namespace
}  // namespace mixmate::formulation

// Loading a problem from its two files and building the model: row layout, labels,
// relations, the refused files and the rebuild on a return to the problem.
#include "formulation/problem_file.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/error_condition.hpp"
#include "fixtures.hpp"

namespace mixmate::formulation {
namespace {

using testing::Feed;
using testing::Needs;

// Builds small feed and requirement sets with predictable numbers, writes them as the text of the
// two files and checks the problem read back from it. The reload test spells out the order of a
// load: discard the old problem, read the ingredients, read the requirements, construct the model.
// Rows and columns count from 1, so expected indices follow from the feed order. The refusal tests
// give text straight to the readers and use is_read_failure to tell unreadable text from content
// that is turned down.
Feed feed(std::string name, float restriction = 0, float base = 1) {
  Feed f;
  f.name = std::move(name);
  f.restriction = restriction;
  f.dm_cost = 10 * base;
  f.fat = base;
  // A nutrient is ten times the base plus its index plus 1, so a value shows both its feed and its
  // nutrient: base 2 gives 21 for the first nutrient and 28 for the eighth.
  for (size_t g = 0; g < 8; ++g) f.nutrients[g] = base * 10 + static_cast<float>(g + 1);
  return f;
}

Needs needs() {
  Needs n;
  for (size_t k = 0; k < 9; ++k) n.values[k] = 100 + static_cast<float>(k);
  return n;
}

std::vector<std::string> labels(const FormulationProblem& p) {
  // Entry 0 is skipped because rows count from 1, and row_count cuts off the entries behind the
  // last row.
  return {p.row_label.begin() + 1, p.row_label.begin() + 1 + p.row_count};
}

TEST(ProblemLoadingTest, NoRestrictionGivesElevenFixedRows) {
  const FormulationProblem p =
      testing::load_problem({feed("Hay", 0, 1), feed("Maize", 0, 2)}, needs());
  EXPECT_EQ(labels(p), (std::vector<std::string>{"Fat", "ME", "CP", "RDP", "UDP", "Ca", "Phos",
                                                 "Mg", "Fibr", "Tie", "Excl"}));
  EXPECT_EQ(p.row_count, 11);
  EXPECT_EQ(row_relation(p, 1), Relation::at_most);
  for (int r = 2; r <= 9; ++r) EXPECT_EQ(row_relation(p, r), Relation::at_least) << r;
  EXPECT_EQ(row_relation(p, 10), Relation::equal);
  EXPECT_EQ(row_relation(p, 11), Relation::equal);
  EXPECT_FLOAT_EQ(p.composition[1][2], 2);   // fat of ingredient 2
  EXPECT_FLOAT_EQ(p.composition[2][1], 11);  // ME of ingredient 1
  EXPECT_FLOAT_EQ(p.composition[9][2], 28);  // fibre of ingredient 2
  EXPECT_FLOAT_EQ(p.requirement[1], 100);    // fat maximum
  EXPECT_FLOAT_EQ(p.requirement[9], 108);    // fibre minimum
  EXPECT_FLOAT_EQ(p.composition[10][1], 1);
  EXPECT_FLOAT_EQ(p.requirement[10], 1);
  EXPECT_FLOAT_EQ(p.composition[11][2], 0);
  // The surplus columns take the at-least rows first, so ME is 1 and fibre 8, and the fat maximum
  // follows as 9.
  EXPECT_EQ(p.slack_label[1], "ME");
  EXPECT_EQ(p.slack_label[8], "Fibr");
  EXPECT_EQ(p.slack_label[9], "Fat");
}

// The sign of a restriction picks its side: negative is a maximum, positive a minimum. The two
// maxima follow fat and push ME from row 2 to row 4; the minimum comes after fibre, on row 12,
// ahead of Tie and Excl.
TEST(ProblemLoadingTest, RestrictionRowsStandInFileOrderAroundTheNutrients) {
  // ingredients 1 and 3 have maxima, ingredient 2 a minimum
  const FormulationProblem p = testing::load_problem(
      {feed("Soybean meal", -150, 1), feed("Barley", 200, 2), feed("Molasses", -50, 3)}, needs());
  EXPECT_EQ(labels(p),
            (std::vector<std::string>{"Fat", "Soyb", "Mola", "ME", "CP", "RDP", "UDP", "Ca", "Phos",
                                      "Mg", "Fibr", "Barl", "Tie", "Excl"}));
  EXPECT_EQ(p.le_row_count, 3);
  EXPECT_EQ(p.ge_row_count, 9);
  EXPECT_EQ(row_relation(p, 3), Relation::at_most);
  EXPECT_EQ(row_relation(p, 12), Relation::at_least);
  EXPECT_EQ(row_relation(p, 13), Relation::equal);
  EXPECT_FLOAT_EQ(p.composition[2][1], 1000);
  EXPECT_FLOAT_EQ(p.composition[2][3], 0);
  EXPECT_FLOAT_EQ(p.requirement[2], 150);
  EXPECT_FLOAT_EQ(p.composition[3][3], 1000);
  EXPECT_FLOAT_EQ(p.requirement[3], 50);
  EXPECT_FLOAT_EQ(p.composition[12][2], 1000);
  EXPECT_FLOAT_EQ(p.requirement[12], 200);
  EXPECT_FLOAT_EQ(p.composition[4][2], 21);  // ME of ingredient 2 on row 4
  // Row 4 wants 101, the ME value, and row 11 wants 108, the fibre value.
  for (int r = 4; r <= 11; ++r) EXPECT_FLOAT_EQ(p.requirement[r], 97 + static_cast<float>(r)) << r;
  // surplus columns: the ">=" rows, then the "<=" rows
  EXPECT_EQ(p.slack_label[9], "Barl");
  EXPECT_EQ(p.slack_label[10], "Fat");
  EXPECT_EQ(p.slack_label[12], "Mola");
}

TEST(ProblemLoadingTest, DescriptionAndIntakeComeFromTheRequirementFile) {
  Needs n = needs();
  n.dm_intake = 8.5f;
  const FormulationProblem p = testing::load_problem({feed("Hay")}, n);
  EXPECT_FLOAT_EQ(p.dm_intake, 8.5f);
  EXPECT_EQ(p.animal_description[2], "gaining .5 kg/day.  ");
  EXPECT_EQ(p.animal_description[3], "");
  EXPECT_EQ(p.animal_description[4], "Roughage is to be fed");
}

// The first problem has 14 rows and the second 11, so rows 12 to 14 and the altered cell would
// show if discard_problem left them behind. Whole arrays are compared, not just the part in use.
TEST(ProblemLoadingTest, SecondLoadGivesExactlyWhatAFirstLoadGives) {
  const std::vector<Feed> second = {feed("Hay", 0, 1), feed("Maize", 0, 2)};
  FormulationProblem p = testing::load_problem(
      {feed("Soybean meal", -150, 1), feed("Barley", 200, 2), feed("Molasses", -50, 3)}, needs());
  p.composition[5][1] = 77;
  discard_problem(p);
  read_ingredient_file(testing::ngr_file(second), p);
  read_requirement_file(testing::req_file(needs()), p);
  construct_model(p);
  const FormulationProblem fresh = testing::load_problem(second, needs());
  EXPECT_EQ(labels(p), labels(fresh));
  EXPECT_EQ(p.composition, fresh.composition);
  EXPECT_EQ(p.requirement, fresh.requirement);
  EXPECT_EQ(p.slack_label, fresh.slack_label);
  EXPECT_EQ(p.row_count, fresh.row_count);
}

// The model is constructed again without a discard or a read in between, and an already built
// model must come through that unchanged, even in a column past its two ingredients.
TEST(ProblemLoadingTest, ReturnToTheProblemKeepsEveryEdit) {
  FormulationProblem p = testing::load_problem({feed("Barley", 200, 2), feed("Hay")}, needs());
  p.composition[3][1] = 123.5f;
  p.requirement[1] = 44;
  p.dm_cost[2] = 9;
  p.composition[4][30] = 5;  // a column beyond the ingredients
  const FormulationProblem edited = p;
  construct_model(p);
  EXPECT_EQ(p.composition, edited.composition);
  EXPECT_EQ(p.requirement, edited.requirement);
  EXPECT_EQ(p.dm_cost, edited.dm_cost);
  EXPECT_EQ(labels(p), labels(edited));
  EXPECT_EQ(p.slack_label, edited.slack_label);
}

// The empty name gives an empty label on the maximum's row 2, and the fixed labels still move down
// by one row.
TEST(ProblemLoadingTest, RestrictedIngredientWithoutNameTakesNoFixedLabel) {
  const FormulationProblem p = testing::load_problem({feed("", -100), feed("Hay")}, needs());
  EXPECT_EQ(p.row_label[2], "");
  EXPECT_EQ(p.row_label[3], "ME");
  EXPECT_EQ(p.row_label[10], "Fibr");
}

struct RefusedCase {
  const char* what;
  std::string file;
};

// The maxima come first, then the minima, then unrestricted feeds: feeds(4, 1, 1) gives F1 a
// maximum of 100, F2 a minimum of 50, and F3 and F4 no restriction.
std::vector<Feed> feeds(int count, int maxima = 0, int minima = 0) {
  std::vector<Feed> out;
  for (int i = 1; i <= count; ++i)
    out.push_back(feed(std::string("F").append(std::to_string(i)),
                       i <= maxima ? -100.f : (i <= maxima + minima ? 50.f : 0.f)));
  return out;
}

TEST(ProblemLoadingTest, RefusesFilesBeyondItsCapacitiesOrAtOddsWithThemselves) {
  std::vector<Feed> no_dm = feeds(3);
  no_dm[1].dry_matter = 0;
  const RefusedCase cases[] = {
      {"31 ingredients", testing::ngr_file(feeds(31))},
      {"10 restrictions", testing::ngr_file(feeds(12, 5, 5))},
      {"header maxima disagree", testing::ngr_file(feeds(4, 1, 1), 2, 1)},
      {"header minima disagree", testing::ngr_file(feeds(4, 1, 1), 1, 0)},
      {"7 groups", testing::ngr_file(feeds(3), 7)},
      {"9 groups", testing::ngr_file(feeds(3), 9)},
      {"dry matter 0", testing::ngr_file(no_dm)},
      {"tableau too wide", testing::ngr_file(feeds(25, 1, 6))},
      {"no ingredients", testing::ngr_file({})},
  };
  for (const RefusedCase& c : cases) {
    FormulationProblem p;
    try {
      read_ingredient_file(c.file, p);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const FileRefused& refused) {
      EXPECT_FALSE(refused.is_read_failure()) << c.what << ": " << refused.reason();
    }
  }
  // These two loads show that the width limit depends on ingredients and restrictions together: 30
  // ingredients load with 5 restrictions and 24 load with 7, but 25 with 7 are refused above.
  FormulationProblem widest;
  EXPECT_NO_THROW(read_ingredient_file(testing::ngr_file(feeds(24, 1, 6)), widest));
  FormulationProblem thirty;
  EXPECT_NO_THROW(read_ingredient_file(testing::ngr_file(feeds(30, 3, 2)), thirty));
}

TEST(ProblemLoadingTest, ShortFilesAreReadFailures) {
  const std::string ngr = testing::ngr_file(feeds(3));
  const std::string req = testing::req_file(needs());
  // The result is also false when the read goes through, so the expectations below fail on a
  // silent load as well as on a refusal for content.
  const auto is_read_failure = [](const std::function<void(FormulationProblem&)>& read) {
    FormulationProblem p;
    try {
      read(p);
    } catch (const FileRefused& refused) {
      return refused.is_read_failure();
    }
    return false;
  };
  EXPECT_TRUE(
      is_read_failure([&](auto& p) { read_ingredient_file(ngr.substr(0, ngr.size() / 3), p); }));
  EXPECT_TRUE(
      is_read_failure([&](auto& p) { read_requirement_file(req.substr(0, req.size() / 2), p); }));
  EXPECT_TRUE(
      is_read_failure([](auto& p) { read_ingredient_file("2,0,0\r\n\"A\",x,1,1\r\n", p); }));
}

}  // namespace
}  // namespace mixmate::formulation

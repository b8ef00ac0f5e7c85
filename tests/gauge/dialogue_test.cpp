// The description dialogue driven by key scripts: its screens, limits, defaults, repeats
// and branches, and the description lines it leaves.
#include "gauge/dialogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gauge_harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::gauge {
namespace {

using testing::GaugeHarness;

// Breed medium, roughage coarse, then the sex key.
constexpr std::string_view kMediumCoarse = "21";

// Runs the dialogue to its end and checks that it read the whole script. Too few keys end in
// ScriptExhausted, too many leave keys_left() above zero, so a question added or dropped fails the
// test either way.
Answers answered(GaugeHarness& h) {
  Answers a = ask_description(h.con);
  EXPECT_EQ(0u, h.terminal.keys_left()) << "the dialogue ended before the script";
  return a;
}

// For scripts that stop in the middle of the dialogue. The exception shows that another key was
// wanted, and the console still holds the question on screen, so the caller can check its rows
// afterwards.
void expect_waiting(GaugeHarness& h) { EXPECT_THROW(ask_description(h.con), ScriptExhausted); }

TEST(DialogueTest, BreedQuestionIgnoresKeysOutsideItsMenu) {
  GaugeHarness h;
  // The menu runs from 1 to 3, so 0, 4, a letter and Enter must all leave the same question
  // waiting.
  h.type("04a\r");
  expect_waiting(h);
  const Screen& s = h.screen();
  EXPECT_GOLDEN(s, "gauge_breed_question");
  EXPECT_ROW(s, 2, 12, "║ ROUTINE TO CALCULATE THE FEED REQUIREMENTS OF CATTLE ║");
  // The arguments are row, first column, number of cells and the two colour numbers. The title
  // with its frame is 56 characters wide, so the check covers all of it.
  EXPECT_COLOURS(s, 1, 12, 56, 15, 14);
  EXPECT_ROW(s, 11, 10, "║ GIVE DETAILS OF THE CATTLE AND THEIR EXPECTED PRODUCTION ║");
  EXPECT_COLOURS(s, 10, 10, 60, 15, 4);
  EXPECT_ROW(s, 14, 10, " What is the size of the breed ?");
  EXPECT_COLOURS(s, 14, 10, 32, 15, 1);
  EXPECT_ROW(s, 15, 50, "│ (1)  LARGE   │");
  EXPECT_COLOURS(s, 14, 50, 16, 14, 5);
  // The prompt is written over the lower border and ends under the right edge of the box. This box
  // covers columns 50 to 65, so the 14 cells of the prompt start at 52 and two border characters
  // stay visible.
  EXPECT_ROW(s, 18, 50, "└─");
  EXPECT_ROW(s, 18, 52, " Enter Choice ");
  EXPECT_COLOURS(s, 18, 52, 14, 15, 4);
  EXPECT_ROW(s, 24, 1,
             " Small Breeds are those such as Jersey, Gurnsey and Mashona               ");
  EXPECT_COLOURS(s, 22, 1, 74, 15, 14);
  EXPECT_TRUE(::mixmate::testing::row_is_blank(s, 5));
}

// The prompt moves with the size of each box. The sex box is 18 cells wide and ends at column 67,
// which puts the prompt at 54; the parity box is 29 wide and ends at 78, which gives 65. Two
// choices put the prompt on row 17, three on row 18.
TEST(DialogueTest, ChoiceBoxesOfRoughageSexAndParity) {
  GaugeHarness h;
  h.type("3");
  expect_waiting(h);
  EXPECT_ROW(h.screen(), 14, 10, " How will the roughage be fed ?");
  EXPECT_ROW(h.screen(), 16, 50, "│ (2)  FINE    │");
  EXPECT_ROW(h.screen(), 17, 52, " Enter Choice ");

  GaugeHarness sex;
  sex.type("32");
  expect_waiting(sex);
  EXPECT_ROW(sex.screen(), 14, 10, " What is the sex of the animal ?");
  EXPECT_ROW(sex.screen(), 16, 50, "│ (2)  FEMALE    │");
  EXPECT_ROW(sex.screen(), 18, 54, " Enter Choice ");

  GaugeHarness parity;
  // Small breed, coarse roughage, female, 400 kg, no weight change, pregnant for 100 days: the
  // shortest way to the parity question passes through all of these. Menu keys and y take effect
  // without Enter, numbers need it.
  parity.type("312400\r0\ry100\r");
  expect_waiting(parity);
  EXPECT_ROW(parity.screen(), 14, 10, " What is the parity of the cow ?");
  EXPECT_ROW(parity.screen(), 16, 50, "│ (2)  SECOND OR LATER CALF │");
  EXPECT_ROW(parity.screen(), 17, 65, " Enter Choice ");
  EXPECT_COLOURS(parity.screen(), 17, 65, 14, 15, 4);
}

TEST(DialogueTest, AnswersOfTheChoiceQuestionsAreRecorded) {
  GaugeHarness h;
  // Large breed and fine roughage; the 1 on the next line is the castrate.
  h.type("12");
  h.type("1");
  h.type("300\r.5\r");
  const Answers a = answered(h);
  EXPECT_EQ(BreedSize::large, a.description.size);
  EXPECT_EQ(SexClass::castrate, a.description.sex);
  EXPECT_EQ("Roughage is to be fed fine.", a.lines[line_d]);
  EXPECT_EQ("Dietary requirements for a steer weighing 300 kg", a.lines[line_a]);
  // The number appears as BASIC-style text without a leading zero, and the two trailing blanks
  // belong to the line, so the comparison must keep them.
  EXPECT_EQ("gaining .5 kg/day.  ", a.lines[line_b]);
  EXPECT_EQ("", a.lines[line_c]);
}

// For a refused answer the value is not used: the test types a second, valid answer and expects
// that one instead.
struct LimitCase {
  std::string typed;
  bool accepted;
  float value;
};

// Both limits belong to the range. The refused cases lie just outside, so a limit moved by a
// little or a comparison made strict shows up here.
TEST(DialogueTest, WeightIsAcceptedFrom50To1000) {
  const LimitCase cases[] = {
      {"50", true, 50}, {"1000", true, 1000}, {"49.9", false, 0}, {"1000.1", false, 0}};
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.typed);
    GaugeHarness h;
    h.type(kMediumCoarse);
    // The 3 is the sex key for a male and the rest is the weight, so "350" means a male of 50 kg.
    h.type("3" + c.typed + "\r");
    if (!c.accepted) h.type("200\r");
    // A male is not asked about pregnancy or milk, so the weight change is the last answer.
    h.type("0\r");
    const Answers a = answered(h);
    EXPECT_EQ(c.accepted ? c.value : 200.0f, a.description.weight);
    // The dialogue pauses once for each refusal, so the number of frames tells how often it
    // refused. ASSERT stops the test before frame 0 is read from an empty list.
    ASSERT_EQ(c.accepted ? 0u : 1u, h.terminal.paused_frames.size());
    if (!c.accepted) {
      const Screen& message = h.terminal.paused_frames[0];
      EXPECT_ROW(message, 14, 10, "Out of Range - please enter again (50 to 1000 kg)");
      // The message fills columns 10 to 58. The 22 cells up to column 80 must be blank, or the
      // tail of the question and the typed answer would show behind it.
      EXPECT_TRUE(::mixmate::testing::row_has(message, 14, 59, std::string(22, ' ')));
    }
  }
}

// Same pattern as the weight test, with a bull of 500 kg. The limits are inclusive at both ends,
// and a refused change is followed by 1.
TEST(DialogueTest, WeightChangeIsAcceptedFromMinus2To3) {
  const LimitCase cases[] = {
      {"-2", true, -2}, {"3", true, 3}, {"-2.01", false, 0}, {"3.01", false, 0}};
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.typed);
    GaugeHarness h;
    h.type(kMediumCoarse);
    h.type("3500\r" + c.typed + "\r");
    if (!c.accepted) h.type("1\r");
    const Answers a = answered(h);
    EXPECT_EQ(c.accepted ? c.value : 1.0f, a.description.weight_change);
    ASSERT_EQ(c.accepted ? 0u : 1u, h.terminal.paused_frames.size());
    if (!c.accepted) {
      EXPECT_ROW(h.terminal.paused_frames[0], 14, 10,
                 "Out of range - please enter again (-2 to 3 kg/day)");
    }
  }
}

TEST(DialogueTest, WeightQuestionShowsLineAAndLineDAfterwards) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  h.type("3250\r");
  expect_waiting(h);
  const Screen& s = h.screen();
  EXPECT_ROW(s, 5, 12, "Dietary requirements for a bull weighing 250 kg");
  // An empty line B takes no row, while an empty line C keeps one. Here row 6 is therefore line C
  // and line D stands on row 7; once line B has text, line D moves down to row 8.
  EXPECT_TRUE(::mixmate::testing::row_is_blank(s, 6));
  EXPECT_ROW(s, 7, 12, "Roughage is to be fed coarse.");
  EXPECT_COLOURS(s, 5, 12, 47, 11, 1);
  EXPECT_ROW(s, 14, 10, " What is the expected daily weight change (kg/day) ? ");
}

// The word changes exactly at 350 kg, in the question as well as in line A, while both animals are
// asked about pregnancy.
TEST(DialogueTest, FemaleOf349IsAHeiferAnd350ACow) {
  GaugeHarness heifer;
  heifer.type(kMediumCoarse);
  heifer.type("2349\r.5\r");
  expect_waiting(heifer);
  EXPECT_ROW(heifer.screen(), 14, 10, " Is the heifer pregnant ? ");
  EXPECT_ROW(heifer.screen(), 23, 40, "Type Y(es) or N(o)");
  EXPECT_COLOURS(heifer.screen(), 23, 40, 18, 15, 4);
  EXPECT_ROW(heifer.screen(), 5, 12, "Dietary requirements for a heifer weighing 349 kg");
  EXPECT_ROW(heifer.screen(), 6, 12, "gaining .5 kg/day.  ");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(heifer.screen(), 7));
  EXPECT_ROW(heifer.screen(), 8, 12, "Roughage is to be fed coarse.");

  GaugeHarness cow;
  cow.type(kMediumCoarse);
  cow.type("2350\r0\r");
  expect_waiting(cow);
  EXPECT_ROW(cow.screen(), 14, 10, " Is the cow pregnant ? ");
  // With no weight change the sentence ends in line A, hence the full stop. With a change, line A
  // stays open and line B goes on with "gaining".
  EXPECT_ROW(cow.screen(), 5, 12, "Dietary requirements for a cow weighing 350 kg.");
}

// Below 180 kg the animal is a calf, and even a female is done after the weight change. The bull
// of 180 kg marks the other side of the limit for the word.
TEST(DialogueTest, CalvesAreNeverAskedAboutPregnancy) {
  struct CalfCase {
    std::string sex_and_weight;
    std::string word;
  };
  const CalfCase cases[] = {
      {"2179", "heifer calf"}, {"3179", "bull calf"}, {"1100", "steer calf"}, {"3180", "bull"}};
  for (const CalfCase& c : cases) {
    SCOPED_TRACE(c.word);
    GaugeHarness h;
    h.type(kMediumCoarse);
    h.type(c.sex_and_weight + "\r.5\r");
    // answered() also proves the point of the test: a pregnancy question would want another key
    // and throw.
    const Answers a = answered(h);
    EXPECT_EQ(c.word, a.word);
    EXPECT_EQ(0, a.description.parity);
    EXPECT_EQ(0.0f, a.description.milk_yield);
  }
  // One kilogram more than the heifer calf above, and the pregnancy question appears.
  GaugeHarness heifer;
  heifer.type(kMediumCoarse);
  heifer.type("2180\r.5\r");
  expect_waiting(heifer);
  EXPECT_ROW(heifer.screen(), 14, 10, " Is the heifer pregnant ? ");
}

TEST(DialogueTest, FirstCalfGoesStraightToTheComputation) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  // Female of 400 kg, no change, 200 days pregnant, first calf. The script ends with the parity
  // key because no lactation question may follow a first calf.
  h.type("2400\r0\ry200\r1");
  const Answers a = answered(h);
  EXPECT_EQ(1, a.description.parity);
  EXPECT_EQ(200.0f, a.description.days_pregnant);
  EXPECT_EQ(0.0f, a.description.milk_yield);
  // The first calf overrides the weight rule: at 400 kg she would otherwise be called a cow. The
  // two blanks before the weight are part of the expected text.
  EXPECT_EQ("Dietary requirements for a first-calving heifer weighing  400 kg.", a.lines[line_a]);
  EXPECT_EQ("The heifer is 200 days pregnant.  ", a.lines[line_b]);
}

TEST(DialogueTest, LaterCalfIsAskedAboutLactation) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  // A capital Y is taken like a small one. The negative change is told by the word "losing", and
  // the figure in line B loses its minus sign.
  h.type("2450\r-.5\rY150\r2");
  expect_waiting(h);
  EXPECT_ROW(h.screen(), 14, 10, "Is the cow lactating ?");
  EXPECT_ROW(h.screen(), 6, 12, "losing .5 kg/day.  The cow is 150 days pregnant.  ");

  GaugeHarness dry;
  dry.type(kMediumCoarse);
  // The same cow with N added: a dry cow ends the dialogue, with no milk questions.
  dry.type("2450\r-.5\rY150\r2N");
  const Answers a = answered(dry);
  EXPECT_EQ(2, a.description.parity);
  EXPECT_EQ("losing .5 kg/day.  The cow is 150 days pregnant.  ", a.lines[line_b]);
}

// Line B depends on the weight change. With 0 it says that the cow is not pregnant; with .5 it
// gives only the gain, without full stop or trailing blanks, because line C continues the sentence
// with "and giving".
TEST(DialogueTest, LactatingCowNotPregnantGetsItsLineB) {
  struct LactationCase {
    std::string change;
    std::string line_b;
  };
  const LactationCase cases[] = {{"0", "The cow is not pregnant"}, {".5", "gaining .5 kg/day"}};
  for (const LactationCase& c : cases) {
    SCOPED_TRACE(c.change);
    GaugeHarness h;
    h.type("11");
    // Female of 550 kg, the change under test, not pregnant, lactating, 20 kg of milk. The bare
    // Enter at the end takes the default milk fat of 36.8 g/kg.
    h.type("2550\r" + c.change + "\rny20\r\r");
    const Answers a = answered(h);
    EXPECT_EQ(c.line_b, a.lines[line_b]);
    EXPECT_EQ("and giving 20 kg milk/day at 36.8 g/kg milk fat.", a.lines[line_c]);
    EXPECT_EQ(20.0f, a.description.milk_yield);
    EXPECT_EQ(36.8f, a.description.milk_fat);
    // The parity question belongs to pregnant cows, so parity stays 0 here although the cow gives
    // milk.
    EXPECT_EQ(0, a.description.parity);
    EXPECT_EQ(0.0f, a.description.days_pregnant);
  }
}

TEST(DialogueTest, MilkQuestionsShowTheirPrompts) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  h.type("2550\r0\rny");
  expect_waiting(h);
  EXPECT_ROW(h.screen(), 6, 12, "The cow is not pregnant");
  EXPECT_ROW(h.screen(), 14, 10, "What is the expected Milk Yield (kg/day)? ");

  GaugeHarness fat;
  fat.type(kMediumCoarse);
  fat.type("2550\r0\rny20\r");
  expect_waiting(fat);
  EXPECT_ROW(fat.screen(), 14, 10, "What is the expected proportion of Milk fat (g/kg) ?");
  EXPECT_ROW(fat.screen(), 15, 10, "Press <RETURN> for the default value of 36.8 g/kg ");
  // The cursor waits right behind the hint on row 15, not behind the question: the hint starts at
  // column 10 and is 50 characters long with its trailing blank.
  EXPECT_EQ(60, fat.screen().column());
}

// The doubt starts at 50 itself. Yes keeps the figure, no goes back to the yield question and
// leaves the earlier answers as they are.
TEST(DialogueTest, MilkYieldOf50MustBeConfirmed) {
  GaugeHarness asking;
  asking.type(kMediumCoarse);
  asking.type("2550\r0\rny50\r");
  expect_waiting(asking);
  EXPECT_ROW(asking.screen(), 14, 10, "Do you really mean  50  kg/day ?");
  EXPECT_ROW(asking.screen(), 23, 40, "Type Y(es) or N(o)");

  GaugeHarness denied;
  denied.type(kMediumCoarse);
  denied.type("2550\r0\rny50\rn");
  expect_waiting(denied);
  EXPECT_ROW(denied.screen(), 14, 10, "What is the expected Milk Yield (kg/day)? ");

  GaugeHarness confirmed;
  confirmed.type(kMediumCoarse);
  // 50 is denied, 60 is asked about in its turn and confirmed, then 40 answers the milk fat. Each
  // new yield goes through the same check.
  confirmed.type("2550\r0\rny50\rn60\ry40\r");
  const Answers a = answered(confirmed);
  EXPECT_EQ(60.0f, a.description.milk_yield);
  EXPECT_EQ(40.0f, a.description.milk_fat);
  EXPECT_EQ("and giving 60 kg milk/day at 40 g/kg milk fat.", a.lines[line_c]);
}

TEST(DialogueTest, NegativeMilkYieldAndFatAreAskedAgain) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  // -5 is refused and 15 taken; then -1 is refused as milk fat, and 0 stands for the default just
  // as a bare Enter does, which gives 36.8.
  h.type("2550\r0\rny-5\r15\r-1\r0\r");
  const Answers a = answered(h);
  EXPECT_EQ(15.0f, a.description.milk_yield);
  EXPECT_EQ(36.8f, a.description.milk_fat);
}

// The fat question is still asked after a yield of 0, so the script needs its second Enter. Only
// the text differs: line C stays empty, while line B keeps the wording for a lactating cow.
TEST(DialogueTest, MilkYieldOfZeroLeavesLineCEmpty) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  h.type("2550\r0\rny0\r\r");
  const Answers a = answered(h);
  EXPECT_EQ(0.0f, a.description.milk_yield);
  EXPECT_EQ("", a.lines[line_c]);
  EXPECT_EQ("The cow is not pregnant", a.lines[line_b]);
}

// Too high a day count is lowered to 280 and not asked again, so the script goes straight on with
// parity 2 and no lactation.
TEST(DialogueTest, DayCountAbove280IsTakenAs280) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  h.type("2500\r0\ry281\r2n");
  const Answers a = answered(h);
  EXPECT_EQ(280.0f, a.description.days_pregnant);
  EXPECT_EQ("The cow is 280 days pregnant.  ", a.lines[line_b]);
  // The one pause shows the note under the question with the typed 281 still in place; the stored
  // value and line B already use 280.
  ASSERT_EQ(1u, h.terminal.paused_frames.size());
  EXPECT_ROW(h.terminal.paused_frames[0], 14, 10, "How many days since conception ? 281");
  EXPECT_ROW(h.terminal.paused_frames[0], 15, 1, "Cow assumed to be 280 days pregnant");
}

TEST(DialogueTest, DayCountOfZeroOrBelowIsAskedAgain) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  h.type("2500\r0\ry0\r-3\r");
  expect_waiting(h);
  EXPECT_ROW(h.screen(), 14, 10, "How many days since conception ? ");
  // The question takes columns 10 to 42, so the 38 cells from 43 to 80 are the answer field. They
  // must be blank, with nothing left of the refused -3.
  EXPECT_TRUE(::mixmate::testing::row_has(h.screen(), 14, 43, std::string(38, ' ')));

  GaugeHarness answered_later;
  answered_later.type(kMediumCoarse);
  answered_later.type("2500\r0\ry0\r-3\r90\r2n");
  EXPECT_EQ(90.0f, answered(answered_later).description.days_pregnant);
}

TEST(DialogueTest, SmallNAnswersNoToPregnancy) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  // The first n answers pregnancy, the second lactation.
  h.type("2500\r0\rnn");
  const Answers a = answered(h);
  EXPECT_EQ(0, a.description.parity);
  EXPECT_EQ(0.0f, a.description.days_pregnant);
  // A dry cow that is not pregnant and keeps her weight gives line B nothing to say; the sentence
  // "The cow is not pregnant" appears once she is lactating.
  EXPECT_EQ("", a.lines[line_b]);
}

// A wrong key does not count as no. The question stays open and its hint on row 23 gives way to a
// longer text in another colour.
TEST(DialogueTest, OtherKeysAtAYesNoQuestionBringTheReminder) {
  GaugeHarness h;
  h.type(kMediumCoarse);
  h.type("2500\r0\rx");
  expect_waiting(h);
  EXPECT_ROW(h.screen(), 23, 40, "Please answer Y(es) or N(o)");
  EXPECT_COLOURS(h.screen(), 23, 40, 27, 31, 4);
}

TEST(DialogueTest, DietLimitsDefaultTo50And150AndRefuseNegativeAnswers) {
  // The lines are passed in ready made, since the limits are asked apart from the description and
  // need no dialogue before them.
  const DescriptionLines lines{"Dietary requirements for a bull weighing 200 kg", "", "",
                               "Roughage is to be fed coarse."};
  GaugeHarness defaults;
  // Enter answers the fat question and 0 the fibre question, so one script shows that both ways of
  // giving no figure lead to the default.
  defaults.type("\r0\r");
  const DietLimits preset = ask_diet_limits(defaults.con, lines);
  EXPECT_EQ(50.0f, preset.fat_maximum);
  EXPECT_EQ(150.0f, preset.fibre_minimum);

  GaugeHarness typed;
  typed.type("-1\r60\r-2\r180\r");
  const DietLimits limits = ask_diet_limits(typed.con, lines);
  EXPECT_EQ(60.0f, limits.fat_maximum);
  EXPECT_EQ(180.0f, limits.fibre_minimum);
}

// Each script holds one negative answer and then a valid one, so exactly one pause is expected and
// its frame must carry the message for that question.
TEST(DialogueTest, NegativeAnswersAreAskedAgainSayingWhy) {
  struct Case {
    std::string typed;
    std::string message;
  };
  const Case cases[] = {
      {"2500\r0\ry-3\r90\r2n", "The number of days must not be negative - please enter again"},
      {"2550\r0\rny-5\r15\r\r", "The milk yield must not be negative - please enter again"},
      {"2550\r0\rny15\r-1\r\r", "The milk fat must not be negative - please enter again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GaugeHarness h;
    h.type(kMediumCoarse);
    h.type(c.typed);
    // The answers are not needed here. The call still checks that the script was used up, which
    // shows that the question was asked again and then satisfied.
    answered(h);
    ASSERT_EQ(1u, h.terminal.paused_frames.size());
    EXPECT_ROW(h.terminal.paused_frames[0], 14, 10, c.message);
  }

  const DescriptionLines lines{"Dietary requirements for a bull weighing 200 kg", "", "",
                               "Roughage is to be fed coarse."};
  GaugeHarness limits;
  limits.type("-1\r60\r-2\r180\r");
  ask_diet_limits(limits.con, lines);
  ASSERT_EQ(2u, limits.terminal.paused_frames.size());
  EXPECT_ROW(limits.terminal.paused_frames[0], 14, 10,
             "The fat maximum must not be negative - please enter again");
  EXPECT_ROW(limits.terminal.paused_frames[1], 14, 10,
             "The fibre minimum must not be negative - please enter again");
}

TEST(DialogueTest, ImplausibleAnswersAreAskedAgainWithTheReason) {
  struct Case {
    std::string typed;
    std::string message;
  };
  // The hint names the likely unit: 500 read as g/day is .5 kg/day, and 4 % is 40 g/kg. A milk fat
  // of 150 gets the plain range message instead. A yield of 120 is refused outright, without the
  // confirmation that figures from 50 get.
  const Case cases[] = {
      {"3200\r500\r1\r", "500 looks like g/day: 500 g/day is .5 kg/day - please enter again"},
      {"2550\r0\rny25\r4\r40\r", "4 looks like a percentage: 4 % is 40 g/kg - please enter again"},
      {"2550\r0\rny25\r150\r40\r", "Out of range - please enter again (20 to 80 g/kg)"},
      {"2550\r0\rny120\r40\r\r", "Out of range - please enter again (0 to 100 kg/day)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GaugeHarness h;
    h.type(kMediumCoarse);
    h.type(c.typed);
    answered(h);
    ASSERT_EQ(1u, h.terminal.paused_frames.size());
    EXPECT_ROW(h.terminal.paused_frames[0], 14, 10, c.message);
  }

  const DescriptionLines lines{"Dietary requirements for a bull weighing 200 kg", "", "",
                               "Roughage is to be fed coarse."};
  GaugeHarness limits;
  // Each limit is first typed as a percentage and then in g/kg. The tenfold value appears in the
  // message but is not taken over: the user has to type 50 and 150.
  limits.type("5\r50\r15\r150\r");
  const DietLimits answered_limits = ask_diet_limits(limits.con, lines);
  EXPECT_EQ(50.0f, answered_limits.fat_maximum);
  EXPECT_EQ(150.0f, answered_limits.fibre_minimum);
  ASSERT_EQ(2u, limits.terminal.paused_frames.size());
  EXPECT_ROW(limits.terminal.paused_frames[0], 14, 10,
             "5 looks like a percentage: 5 % is 50 g/kg - please enter again");
  EXPECT_ROW(limits.terminal.paused_frames[1], 14, 10,
             "15 looks like a percentage: 15 % is 150 g/kg - please enter again");
}

TEST(DialogueTest, DietLimitQuestionsShowTheirHints) {
  const DescriptionLines lines{"Dietary requirements for a bull weighing 200 kg", "", "",
                               "Roughage is to be fed coarse."};
  GaugeHarness fat;
  // With no key typed at all, the first question is already on screen when the script runs out.
  EXPECT_THROW(ask_diet_limits(fat.con, lines), ScriptExhausted);
  EXPECT_ROW(fat.screen(), 14, 10,
             "What is the MAXIMUM amount (g/kg) of FAT allowed in the diet ?");
  EXPECT_ROW(fat.screen(), 15, 10, "(Value will probably be between 30 and 100 g/kg) ");
  // The hint starts at column 10 and is 49 characters long with its trailing blank, so the answer
  // is typed from column 59.
  EXPECT_EQ(59, fat.screen().column());

  GaugeHarness fibre;
  // Enter accepts the fat default and so brings up the fibre question.
  fibre.type("\r");
  EXPECT_THROW(ask_diet_limits(fibre.con, lines), ScriptExhausted);
  EXPECT_ROW(fibre.screen(), 14, 10,
             "What is the MINIMUM amount (g/kg) of FIBRE allowed in diet ?");
  EXPECT_ROW(fibre.screen(), 15, 10, "(Value will probably be between 100 and 200 g/kg) ");
}

}  // namespace
}  // namespace mixmate::gauge

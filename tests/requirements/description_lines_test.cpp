// The word an animal is called by and the four description lines built from the answers.
#include "requirements/description_lines.hpp"

#include <gtest/gtest.h>

#include <string>

namespace mixmate::requirements {
namespace {

// Follows the text about an animal through the steps that build it. animal_line opens line A with
// the word from animal_word, add_weight_change closes that line or starts line B,
// make_first_calving rewrites A and extends B, and trim_for_lactation readies B for the milk line.
// These steps edit the strings in place, so their order matters and the tests compare whole lines,
// blanks included.
struct WordCase {
  SexClass sex;
  float weight;
  std::string word;
};

TEST(DescriptionLinesTest, WordFollowsSexAndWeight) {
  // The weights sit on both sides of each change of word: 179 and 180 for every calf, 349 and 350
  // for heifer and cow. The 179.9 shows that a weight is not rounded up before it is compared.
  const WordCase cases[] = {
      {SexClass::female, 349, "heifer"},          {SexClass::female, 350, "cow"},
      {SexClass::female, 179, "heifer calf"},     {SexClass::female, 180, "heifer"},
      {SexClass::male, 179, "bull calf"},         {SexClass::male, 180, "bull"},
      {SexClass::castrate, 179.9f, "steer calf"}, {SexClass::castrate, 1000, "steer"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(c.word, animal_word(c.sex, c.weight)) << c.weight;
}

TEST(DescriptionLinesTest, WeightChangeMakesLineBOrClosesLineA) {
  DescriptionLines gaining{animal_line("steer", 300), "", "", ""};
  // Line A stays without a full stop because its sentence runs on into line B, whose two closing
  // blanks separate it from a following sentence.
  add_weight_change(gaining, 0.5f);
  EXPECT_EQ("Dietary requirements for a steer weighing 300 kg", gaining[line_a]);
  EXPECT_EQ("gaining .5 kg/day.  ", gaining[line_b]);

  DescriptionLines losing{animal_line("cow", 450), "", "", ""};
  // The sign turns into the word, so only the size .25 is printed.
  add_weight_change(losing, -0.25f);
  EXPECT_EQ("losing .25 kg/day.  ", losing[line_b]);

  DescriptionLines steady{animal_line("bull calf", 120.5f), "", "", ""};
  add_weight_change(steady, 0);
  EXPECT_EQ("Dietary requirements for a bull calf weighing 120.5 kg.", steady[line_a]);
  EXPECT_EQ("", steady[line_b]);
}

TEST(DescriptionLinesTest, FirstCalvingReplacesLineAWithTwoBlanksBeforeTheWeight) {
  DescriptionLines lines{animal_line("heifer", 300), "", "", ""};
  add_weight_change(lines, 0);
  make_first_calving(lines, 300, 0, 200);
  EXPECT_EQ("Dietary requirements for a first-calving heifer weighing  300 kg.", lines[line_a]);
  EXPECT_EQ("The heifer is 200 days pregnant.  ", lines[line_b]);

  DescriptionLines gaining{animal_line("cow", 400), "", "", ""};
  add_weight_change(gaining, 0.5f);
  // The gain is passed again because line A is replaced: it decides whether the new line ends in a
  // full stop or runs on.
  make_first_calving(gaining, 400, 0.5f, 90);
  EXPECT_EQ("Dietary requirements for a first-calving heifer weighing  400 kg", gaining[line_a]);
  EXPECT_EQ("gaining .5 kg/day.  The heifer is 90 days pregnant.  ", gaining[line_b]);
}

TEST(DescriptionLinesTest, LactationTrimsLineBOrSaysNotPregnant) {
  std::string empty;
  trim_for_lactation(empty);
  EXPECT_EQ("The cow is not pregnant", empty);

  std::string gaining = "gaining .5 kg/day.  ";
  trim_for_lactation(gaining);
  EXPECT_EQ("gaining .5 kg/day", gaining);

  // Only the stop and blanks at the very end go; the ones between the two sentences must stay.
  std::string pregnant = "losing 1 kg/day.  " + pregnancy_text(2, 100);
  trim_for_lactation(pregnant);
  EXPECT_EQ("losing 1 kg/day.  The cow is 100 days pregnant", pregnant);
}

TEST(DescriptionLinesTest, MilkAndRoughageLines) {
  EXPECT_EQ("and giving 20 kg milk/day at 36.8 g/kg milk fat.", milk_line(20, 36.8f));
  EXPECT_EQ("and giving .5 kg milk/day at 40 g/kg milk fat.", milk_line(0.5f, 40));
  EXPECT_EQ("Roughage is to be fed coarse.", roughage_line("coarse"));
}

}  // namespace
}  // namespace mixmate::requirements

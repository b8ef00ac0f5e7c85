// The requirement file made from a requirement set: its bytes and what its reader gets back.
#include "requirements/requirement_set_file.hpp"

#include <gtest/gtest.h>

#include <string>

namespace mixmate::requirements {
namespace {

// Takes a RequirementSet through requirement_file into the formats type, from there to bytes, and
// back with read_requirement_file. The first tests compare the bytes, the last one compares the
// fields read back with the set they came from.
RequirementSet steady_steer() {
  return {
      {50, 10.5f, 100.25f, 80, 0, 4.5f, 2.25f, 0.75f, 150},
      5.5f,
      {"Dietary requirements for a steer weighing 300 kg.", "", "", "Roughage is to be fed fine."}};
}

// Joins the two steps, conversion and writing, so that the tests can go from a set to bytes in one
// call.
std::string requirement_file_bytes(const RequirementSet& set) {
  return formats::requirement_file_bytes(requirement_file(set));
}

TEST(RequirementFileTest, TenRecordsWithCrLfEmptyTextsAndTheEndByte) {
  const std::string expected =
      "50\r\n10.5\r\n100.25\r\n80\r\n0\r\n4.5\r\n2.25\r\n.75\r\n150\r\n"
      "5.5,\"Dietary requirements for a steer weighing 300 kg.\",\"\",\"\","
      "\"Roughage is to be fed fine.\"\r\n\x1a";
  EXPECT_EQ(expected, requirement_file_bytes(steady_steer()));
}

TEST(RequirementFileTest, TwoBlanksInsideALineAreKept) {
  RequirementSet set = steady_steer();
  set.animal_description[line_b] = "gaining .5 kg/day.  ";
  const std::string bytes = requirement_file_bytes(set);
  // The commas and the empty text in the pattern also fix the place: line B follows another field
  // and comes just before an empty line C.
  EXPECT_NE(std::string::npos, bytes.find(",\"gaining .5 kg/day.  \",\"\","));
}

TEST(RequirementFileTest, ReaderGetsFourteenItemsInTheirPlaces) {
  RequirementSet set = steady_steer();
  set.animal_description[line_c] = "and giving 20 kg milk/day at 36.8 g/kg milk fat.";
  const formats::RequirementFile read = formats::read_requirement_file(requirement_file_bytes(set));
  // The file type keeps the fat maximum apart from the other items.
  EXPECT_FLOAT_EQ(set.items[fat_maximum], read.fat_maximum);
  // The rest begin with energy, so the index is shifted: item energy is found at requirement[0].
  for (size_t item = energy; item < kItemCount; ++item)
    EXPECT_FLOAT_EQ(set.items[item], read.requirement[item - energy]) << kItemLabels[item];
  EXPECT_FLOAT_EQ(5.5f, read.dm_intake);
  for (size_t line = 0; line < 4; ++line)
    EXPECT_EQ(set.animal_description[line], read.description[line]);
}

}  // namespace
}  // namespace mixmate::requirements

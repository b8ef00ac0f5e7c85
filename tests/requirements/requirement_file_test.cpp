// The requirement file's bytes and what a reader of the data-file form gets back from them.
#include <gtest/gtest.h>

#include <string>

#include "core/item_reader.hpp"
#include "requirements/requirement_file.hpp"

namespace mixmate::requirements {
namespace {

// Turns one fixed RequirementSet into file bytes and checks them twice: literally, and through
// ItemReader as a reader would take them. The nine items fill a record each, and the tenth record
// holds the intake and the four description lines.
RequirementSet steady_steer() {
  return {{50, 10.5f, 100.25f, 80, 0, 4.5f, 2.25f, 0.75f, 150},
          5.5f,
          {"Dietary requirements for a steer weighing 300 kg.", "", "",
           "Roughage is to be fed fine."}};
}

TEST(RequirementFileTest, TenRecordsWithCrLfEmptyTextsAndTheEndByte) {
  // Numbers below 1 lose their leading zero, so 0.75 is expected as .75, and empty lines still
  // appear as a pair of quotes.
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
  EXPECT_NE(std::string::npos, bytes.find(",\"gaining .5 kg/day.  \",\"\","));
}

TEST(RequirementFileTest, ReaderGetsFourteenItemsInTheirPlaces) {
  RequirementSet set = steady_steer();
  set.animal_description[line_c] = "and giving 20 kg milk/day at 36.8 g/kg milk fat.";
  ItemReader reader(requirement_file_bytes(set));
  // The reader has no names to go by, so the calls must follow the order of writing.
  for (size_t item = 0; item < kItemCount; ++item)
    EXPECT_FLOAT_EQ(set.items[item], reader.number()) << kItemLabels[item];
  EXPECT_FLOAT_EQ(5.5f, reader.number());
  for (const std::string& line : set.animal_description) EXPECT_EQ(line, reader.text());
  // Nine items, the intake and four texts make 14; at_end then shows that the closing byte does
  // not count as another item.
  EXPECT_EQ(14, reader.items_read());
  EXPECT_TRUE(reader.at_end());
}

}  // namespace
}  // namespace mixmate::requirements

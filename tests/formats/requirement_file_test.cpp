// The requirement file: its bytes, the fourteen items its reader takes and its refusals.
#include "formats/requirement_file.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

// One sample serves the writing test, which fixes every byte, and the reading test, which must
// arrive at the same file from looser text. Its items are the fat maximum, eight requirements, the
// intake and four description lines, fourteen in all.
RequirementFile steer() {
  return {50, {10.5f, 100.25f, 80, 0, 4.5f, 2.25f, .75f, 150}, 5.5f, {"A", "", "", "D"}};
}

TEST(RequirementFileFormatTest, NineRecordsOfOneValueAndTheIntakeWithTheLines) {
  EXPECT_EQ(requirement_file_bytes(steer()),
            "50\r\n10.5\r\n100.25\r\n80\r\n0\r\n4.5\r\n2.25\r\n.75\r\n150\r\n"
            "5.5,\"A\",\"\",\"\",\"D\"\r\n\x1a");
}

TEST(RequirementFileFormatTest, ReadsFourteenItemsWithCrOnlyLineEnds) {
  const RequirementFile read = read_requirement_file(
      "50\r10.5\r100.25\r80\r0\r4.5\r2.25\r.75\r150\r5.5,A,\"\",\"\",D\r\x1a");
  // Writing both again compares every item at once, and shows that A and D without quotes read the
  // same as quoted.
  EXPECT_EQ(requirement_file_bytes(read), requirement_file_bytes(steer()));
}

TEST(RequirementFileFormatTest, RefusesShortFilesAndNumbersOutOfRange) {
  const struct {
    std::string bytes;
    int number;
  } cases[] = {
      {"", error::input_past_end},
      {"50\r\n10\r\n", error::input_past_end},
      {"50\r\nhigh\r\n", error::type_mismatch},
      {"50\r\n1E400\r\n", error::overflow},
      {"50\r\n-Infinity\r\n", error::overflow},
  };
  // The second case ends after two of the fourteen items, so the reader runs out of input.
  for (const auto& c : cases) {
    try {
      read_requirement_file(c.bytes);
      ADD_FAILURE() << c.bytes << ": read";
    } catch (const FileRefused& e) {
      EXPECT_EQ(e.number(), c.number) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace mixmate::formats

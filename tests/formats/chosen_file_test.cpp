// The chosen-ingredient file: its bytes, what its reader takes and the files it refuses.
#include "formats/chosen_file.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

// Two ingredients, the second at most 200 g/kg; nutrient g of ingredient i is 10 g + i.
ChosenFile two_ingredients() {
  // The tests compare this file's bytes and also cut and extend them to build damaged files, so a
  // change here moves the expected text and the byte counts used below.
  ChosenFile file;
  file.ingredient_count = 2;
  file.max_restriction_count = 1;
  // Ingredients are counted from 1. The last number is the fat, which the file keeps apart from
  // the ingredient's own record: the fat values follow as a group after all the records. The
  // nutrients start empty and are filled by the loop below.
  file.at(1) = {"BARLEY", 0, 14.01163f, 860, 11, {}};
  file.at(2) = {"HAY", -200, 13.52273f, 880, 110.5f, {}};
  // The first group gets 1 and 2 and the last 71 and 72. No two nutrient values are equal, so
  // groups or ingredients written in the wrong order show in the bytes.
  for (size_t g = 0; g < kNutrientGroups; ++g)
    for (int i = 1; i <= 2; ++i) file.at(i).nutrient[g] = static_cast<float>(10 * g + i);
  return file;
}

TEST(ChosenFileFormatTest, HeaderRecordsFatAndEightGroupsOfOneValueARecord) {
  const std::string expected =
      "2,1,0\r\n\"BARLEY\",0,14.01163,860\r\n\"HAY\",-200,13.52273,880\r\n11\r\n110.5\r\n"
      "1\r\n2\r\n11\r\n12\r\n21\r\n22\r\n31\r\n32\r\n41\r\n42\r\n51\r\n52\r\n61\r\n62\r\n71\r\n72\r"
      "\n"
      "\x1a";
  EXPECT_EQ(chosen_file_bytes(two_ingredients()), expected);
  EXPECT_EQ(chosen_file_bytes(ChosenFile{}), "0,0,0\r\n\x1a");
}

TEST(ChosenFileFormatTest, ReadsUnquotedNamesAndAnyLineEnds) {
  // CR, LF and CR LF are mixed, there is no closing 0x1A byte, and the last value ends with the
  // text itself. The reader has to take all of these.
  const std::string file = "1,0,0\rMAIZE MEAL,0,14,860\n40\r\n1\r2\n3\r4\r5\r6\r7\r8";
  const ChosenFile read = read_chosen_file(file);
  ASSERT_EQ(read.ingredient_count, 1);
  EXPECT_EQ(read.at(1).name, "MAIZE MEAL");
  EXPECT_EQ(read.at(1).fat, 40);
  EXPECT_EQ(read.at(1).nutrient[7], 8);
}

TEST(ChosenFileFormatTest, RefusesDamagedFilesWithNumberAndReason) {
  const std::string full = chosen_file_bytes(two_ingredients());
  // The closing 0x1A is taken off so that the cases below can cut values from the end or add more.
  const std::string body = full.substr(0, full.size() - 1);
  const struct {
    const char* what;
    std::string bytes;
    int number;
    const char* reason;
  } cases[] = {
      {"count above 30", "31,0,0\r\n", error::subscript_out_of_range,
       "the file holds more than 30"},
      {"negative count", "-1,0,0\r\n", error::bad_record_number, "the file holds no ingredients"},
      {"count not whole", "1.5,0,0\r\n", error::bad_record_number, "the file holds no ingredients"},
      {"restriction count too large", "0,1E+30,0\r\n", error::bad_record_number,
       "the restriction counts of the file are not whole numbers"},
      {"restriction count negative", "0,0,-2\r\n", error::bad_record_number, "the restriction"},
      {"empty file", "", error::input_past_end, "the file ends inside a record at item 1"},
      {"shorter than its header", "2,0,0\r\n\"HAY\",0,1,800\r\n", error::input_past_end,
       "the file ends inside a record"},
      {"letters for a number", "1,0,0\r\n\"OATS\",X,1,2\r\n", error::type_mismatch,
       "text stands where a number belongs at item 5, line 2"},
      {"number out of range", "1,0,0\r\n\"OATS\",0,1E400,2\r\n", error::overflow,
       "a number is out of range at item 6, line 2"},
      {"infinity", "1,0,0\r\n\"OATS\",0,2,INF\r\n", error::overflow, "a number is out of range"},
      {"seven groups", body.substr(0, body.size() - 8) + "\x1a", error::bad_record_number,
       "the file does not hold the 8 nutrient groups ME to Fibre"},
      {"nine groups", body + "1\r\n2\r\n\x1a", error::bad_record_number,
       "the file does not hold the 8 nutrient groups ME to Fibre"},
      {"name with a double quote", "1,0,0\r\nMAI\"ZE,0,14,860\r\n", error::type_mismatch,
       "a name holds a double quote, which the file cannot keep (line 2)"},
  };
  for (const auto& c : cases) {
    try {
      read_chosen_file(c.bytes);
      ADD_FAILURE() << c.what << ": read";
    } catch (const FileRefused& e) {
      EXPECT_EQ(e.number(), c.number) << c.what;
      // Only the start of the reason is compared, so a row may leave out the item and line that
      // follow.
      EXPECT_TRUE(e.reason().starts_with(c.reason)) << c.what << ": " << e.reason();
    }
  }
}

}  // namespace
}  // namespace mixmate::formats

// What each writer writes, its reader reads back as it was: random contents of every format
// written and read again, and the texts no writer may write.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "core/number_forms.hpp"
#include "formats/chosen_file.hpp"
#include "formats/file_text.hpp"
#include "formats/matrix_file.hpp"
#include "formats/requirement_file.hpp"

namespace mixmate::formats {
namespace {

// Each test draws random contents, writes them to bytes in memory, reads those back and compares
// field by field with exact equality. All draws come from one seeded generator in Contents, so
// adding or moving a draw changes everything drawn after it. The last test turns to texts that
// would break the quoting and expects the writers to throw.
constexpr int kRounds = 200;

// Random contents within what the formats hold: numbers of up to six significant digits
// from 1E-30 to 1E+30 with either sign, or 0; texts of any bytes a quoted text can keep.
class Contents {
 public:
  explicit Contents(unsigned seed) : random_(seed) {}

  // Builds the number as text and parses it. Six digits are what a float can always carry, so the
  // decimal form can return to the same float. The exponent runs from -35 to 25: 100000E-35 is
  // 1E-30 and 999999E25 is 9.99999E+30. One draw in five gives 0.
  float number() {
    if (pick(5) == 0) return 0;
    const std::string text = std::string(pick(2) == 0 ? "-" : "")
                                 .append(std::to_string(100000 + pick(900000)))
                                 .append("E")
                                 .append(std::to_string(pick(61) - 35));
    float value = 0;
    EXPECT_TRUE(parse_number(text, value)) << text;
    return value;
  }

  std::string text(size_t longest) {
    std::string out;
    // The length is drawn once, from 0 up to and including longest. A character left out below
    // does not count towards it, so the loop draws again until the length is reached.
    for (size_t length = pick(static_cast<int>(longest) + 1); out.size() < length;) {
      const char ch = static_cast<char>(pick(256));
      // A double quote would end the quoted text early, and \x1A is the mark that ends a file.
      // Commas and line ends may stay.
      if (ch != '"' && ch != '\x1A') out.push_back(ch);
    }
    return out;
  }

  // Gives 0 to count - 1, as the distribution includes both ends; count must be at least 1.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

 private:
  std::mt19937 random_;
};

IngredientDatabase random_database(Contents& contents) {
  IngredientDatabase db;
  for (int k = 1; k <= kSlotCount; ++k) {
    std::string name = contents.text(kNameWidth);
    if (!name.empty()) db.set_name(k, std::move(name));
    // Values are set for slots without a name too, so the reader has to bring those back as well.
    for (int c = 1; c <= kComponentCount; ++c) db.set_value(c, k, contents.number());
  }
  return db;
}

ChosenFile random_chosen_file(Contents& contents) {
  ChosenFile file;
  // The + 1 lets the count reach kMaxIngredients itself, so both empty and full files can be
  // drawn. The two restriction counts are drawn apart from it and need not agree with it.
  file.ingredient_count = contents.pick(kMaxIngredients + 1);
  file.max_restriction_count = contents.pick(kMaxIngredients + 1);
  file.min_restriction_count = contents.pick(kMaxIngredients + 1);
  for (int i = 1; i <= file.ingredient_count; ++i) {
    ChosenRecord& record = file.at(i);
    record = {contents.text(kMaxTextLength),
              contents.number(),
              contents.number(),
              contents.number(),
              contents.number(),
              {}};
    // Fills the nutrients that the braces above left at zero.
    for (float& value : record.nutrient) value = contents.number();
  }
  return file;
}

RequirementFile random_requirement_file(Contents& contents) {
  RequirementFile file;
  file.fat_maximum = contents.number();
  for (float& value : file.requirement) value = contents.number();
  file.dm_intake = contents.number();
  for (std::string& line : file.description) line = contents.text(kMaxTextLength);
  return file;
}

TEST(RoundTripTest, MatrixReadsBackEveryNameAndValue) {
  Contents contents(1);
  for (int round = 0; round < kRounds; ++round) {
    const IngredientDatabase db = random_database(contents);
    const IngredientDatabase read = read_matrix(matrix_bytes(db));
    for (int k = 1; k <= kSlotCount; ++k) {
      // ASSERT ends the test at the first difference; with EXPECT, one fault could print thousands
      // of lines.
      ASSERT_EQ(read.name(k), db.name(k)) << "round " << round << ", slot " << k;
      for (int c = 1; c <= kComponentCount; ++c) ASSERT_EQ(read.value(c, k), db.value(c, k));
    }
  }
}

TEST(RoundTripTest, ChosenFileReadsBackEveryRecord) {
  Contents contents(2);
  for (int round = 0; round < kRounds; ++round) {
    const ChosenFile file = random_chosen_file(contents);
    const ChosenFile read = read_chosen_file(chosen_file_bytes(file));
    ASSERT_EQ(read.ingredient_count, file.ingredient_count);
    ASSERT_EQ(read.max_restriction_count, file.max_restriction_count);
    ASSERT_EQ(read.min_restriction_count, file.min_restriction_count);
    // Only records up to ingredient_count were filled, and the counts have already been found
    // equal.
    for (int i = 1; i <= file.ingredient_count; ++i) {
      const ChosenRecord& a = file.at(i);
      const ChosenRecord& b = read.at(i);
      ASSERT_EQ(b.name, a.name) << "round " << round << ", record " << i;
      ASSERT_EQ(b.restriction, a.restriction);
      ASSERT_EQ(b.dm_cost, a.dm_cost);
      ASSERT_EQ(b.dry_matter, a.dry_matter);
      ASSERT_EQ(b.fat, a.fat);
      ASSERT_EQ(b.nutrient, a.nutrient);
    }
  }
}

TEST(RoundTripTest, RequirementFileReadsBackEveryItem) {
  Contents contents(3);
  for (int round = 0; round < kRounds; ++round) {
    const RequirementFile file = random_requirement_file(contents);
    const RequirementFile read = read_requirement_file(requirement_file_bytes(file));
    ASSERT_EQ(read.fat_maximum, file.fat_maximum) << "round " << round;
    ASSERT_EQ(read.requirement, file.requirement);
    ASSERT_EQ(read.dm_intake, file.dm_intake);
    ASSERT_EQ(read.description, file.description);
  }
}

// A name holding a double quote was once written as "A"B", which no reader can take back.
TEST(RoundTripTest, NoWriterWritesATextItsReaderCannotTakeBack) {
  // A quote, the end mark, and a text of 256 characters, one more than the longest allowed.
  for (const std::string& bad :
       {std::string("A\"B"), std::string("A\x1A"), std::string(256, 'A')}) {
    EXPECT_FALSE(file_can_hold(bad));
    IngredientDatabase db;
    // The database itself takes the name; the refusal comes only when the bytes are made. Each
    // writer gets a fresh object with the bad text in one place, so nothing else can cause the
    // throw.
    db.set_name(1, bad);
    EXPECT_THROW(matrix_bytes(db), std::invalid_argument);
    ChosenFile chosen;
    chosen.ingredient_count = 1;
    chosen.at(1).name = bad;
    EXPECT_THROW(chosen_file_bytes(chosen), std::invalid_argument);
    RequirementFile requirements;
    requirements.description[2] = bad;
    EXPECT_THROW(requirement_file_bytes(requirements), std::invalid_argument);
  }
  EXPECT_TRUE(file_can_hold(std::string(255, 'A')));
  // Leading spaces, commas and line ends are allowed because the text is written between quotes.
  EXPECT_TRUE(file_can_hold(" 45, with a comma\r\n"));
}

}  // namespace
}  // namespace mixmate::formats

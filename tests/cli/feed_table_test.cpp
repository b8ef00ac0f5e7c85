// The ingredient table: the CSV reader's quoting and line counts, the sample database's
// round trip to the same MATRIX bytes, and every refused cell named by line and column.
#include "cli/feed_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/csv.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {
namespace {

std::string sample_matrix() {
  // Binary mode keeps line-end bytes from being translated, which the byte comparison needs. A
  // file that cannot be opened gives an empty string here, without an error of its own.
  std::ifstream in(MIXMATE_SAMPLE_MATRIX, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(CsvTest, ReadsQuotedCellsAndCountsTheLinesTheyCover) {
  const auto records = read_csv("a,\"b,c\",\"d\"\"e\"\r\n\"two\nlines\",,x\nlast");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].cells, (std::vector<std::string>{"a", "b,c", "d\"e"}));
  EXPECT_EQ(records[1].cells, (std::vector<std::string>{"two\nlines", "", "x"}));
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[2].cells, (std::vector<std::string>{"last"}));
}

TEST(CsvTest, RefusesBrokenQuotingWithItsLine) {
  struct Case {
    const char* text;
    int line;
  };
  for (const Case c : {Case{"a\nb\"c\n", 2}, Case{"a\n\"open\n\n", 2}, Case{"x\ny\n\"q\"z\n", 3}}) {
    try {
      read_csv(c.text);
      ADD_FAILURE() << c.text;
    } catch (const CsvSyntaxError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
    }
  }
}

TEST(CsvTest, WriterQuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(csv_record({"MAIZE", "a,b", " 5", "say \"hi\"", ""}),
            "MAIZE,\"a,b\",\" 5\",\"say \"\"hi\"\"\",\r\n");
}

TEST(FeedTableTest, SampleDatabaseComesBackToTheSameBytes) {
  const std::string original = sample_matrix();
  formats::IngredientDatabase db = formats::read_matrix(original);
  const std::string table = feed_table(db);
  EXPECT_TRUE(table.starts_with(std::string(kFeedTableHeader) + "\r\n"));
  std::vector<RefusedCell> refused;
  const formats::IngredientDatabase again = read_feed_table(table, refused);
  EXPECT_TRUE(refused.empty());
  EXPECT_EQ(formats::matrix_bytes(again), original);
}

TEST(FeedTableTest, KeepsOddNamesFreeSlotsWithValuesAndAwkwardNumbers) {
  formats::IngredientDatabase db;
  db.set_name(3, "A, b");
  db.set_name(4, "Oats ");
  // One third has no finite decimal form, so the table must carry enough digits to give back the
  // same float; the byte comparison below would show a change in the last bit.
  db.set_value(1, 3, 1.0f / 3.0f);
  db.set_value(2, 3, 1e-7f);
  db.set_value(11, 9, 42);  // a value in a free slot
  std::vector<RefusedCell> refused;
  const auto again = read_feed_table(feed_table(db), refused);
  EXPECT_TRUE(refused.empty());
  EXPECT_EQ(formats::matrix_bytes(again), formats::matrix_bytes(db));
}

TEST(FeedTableTest, NamesEveryRefusedCell) {
  const std::string table = std::string(kFeedTableHeader) +
                            "\n"
                            "1,MAIZE,abc,880,,,,,,,,,\n"
                            "1,Oats,,1001,,,,,,,,,-1\n"
                            "99,9LIVES,,,1e39,,,,,,,,\n"
                            "5,TOOLONGNAME,,,,,,,,,,,\n"
                            "6,Bad\x1b[2J,,,,,,,,,,,\n"
                            "7,A\n";
  std::vector<RefusedCell> refused;
  read_feed_table(table, refused);
  std::vector<std::string> where;
  for (const RefusedCell& cell : refused)
    where.push_back(std::to_string(cell.line) + ":" + cell.column);
  EXPECT_EQ(where, (std::vector<std::string>{"2:fw_cost", "3:slot", "3:dm", "3:fat", "4:slot",
                                             "4:name", "4:me", "5:name", "6:name", "7:"}));
}

TEST(FeedTableTest, RefusesAnotherHeader) {
  std::vector<RefusedCell> refused;
  read_feed_table("slot,name,cost\n1,A,2\n", refused);
  // The row under the wrong header is too short as well, yet only the header is reported.
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].line, 1);
}

}  // namespace
}  // namespace mixmate::cli

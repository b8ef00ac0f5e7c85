// Feed tables: the CSV reader's quoting, bounds and line counts, the cell rules for
// spreadsheets, the sample database's round trip to the same MATRIX bytes, extra nutrient
// columns, and every refused cell named by line and column.
#include "formats/feed_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/csv_text.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::formats {
namespace {

// Binary mode keeps the CR LF pairs and the closing byte as they are, which the byte-for-byte
// comparison needs. A file that cannot be opened gives an empty string, which read_matrix then
// refuses.
std::string sample_matrix() {
  std::ifstream in(MIXMATE_SAMPLE_MATRIX, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each fault becomes line:column in the order it was listed, so one comparison checks place, order
// and number. A fault of a whole record has no column and shows as "7:".
std::vector<std::string> fault_places(const TableFaults& faults) {
  std::vector<std::string> where;
  for (const TableFault& f : faults.listed)
    where.push_back(std::to_string(f.line) + ":" + f.column);
  return where;
}

const std::string kHeader = std::string(kFeedTableHeader) + "\n";

TEST(CsvTest, ReadsQuotedCellsAndCountsTheLinesTheyCover) {
  const auto records = read_csv("a,\"b,c\",\"d\"\"e\"\r\n\"two\nlines\",,x\nlast\n\n\r\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].cells, (std::vector<std::string>{"a", "b,c", "d\"e"}));
  EXPECT_EQ(records[1].cells, (std::vector<std::string>{"two\nlines", "", "x"}));
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[2].cells, (std::vector<std::string>{"last"}));
}

TEST(CsvTest, RefusesBrokenQuotingAndCellsPastItsBoundsWithTheLine) {
  struct Case {
    const char* text;
    int line;
  };
  // An open quote is reported at the line where it begins, 2, although the reader runs on to the
  // end of the text to find it unclosed.
  for (const Case c : {Case{"a\nb\"c\n", 2}, Case{"a\n\"open\n\n", 2}, Case{"x\ny\n\"q\"z\n", 3},
                       Case{"a,b\na,b,c\n", 2}, Case{"abc\nabcdefg\n", 2}}) {
    // The bounds are two cells a record and six characters a cell, so a,b,c fails by its third
    // cell and abcdefg by its seventh character.
    CsvReader reader(c.text, 2, 6);
    CsvRecord record;
    try {
      while (reader.next(record)) {
      }
      ADD_FAILURE() << c.text;
    } catch (const CsvSyntaxError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
    }
  }
}

TEST(CsvTest, WriterMarksWhatASpreadsheetWouldRunAndReadsItBack) {
  struct Case {
    const char* value;
    const char* written;
  };
  // A value that starts like a formula gets an apostrophe in front, unless it is a number: -2.5
  // stays as it is, but a lone minus is marked. A value that already starts with an apostrophe
  // gets a second one, so that taking one off when reading gives back the original.
  const Case cases[] = {
      {"MAIZE", "MAIZE"},
      {"a,b", "\"a,b\""},
      {" 5", "\" 5\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"", ""},
      {"=SUM(A1)", "'=SUM(A1)"},
      {"+CMD", "'+CMD"},
      {"-x", "'-x"},
      {"@A1", "'@A1"},
      {"\tx", "\"'\tx\""},
      {"\rx", "\"'\rx\""},
      {"'q", "''q"},
      {"-2.5", "-2.5"},
      {"+1e-3", "+1e-3"},
      {"-", "'-"},
      {"a=b", "a=b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(csv_field(c.value), c.written) << c.value;
    // The second cell shows that quoting in the first does not run over into its neighbour.
    const auto back = read_csv(csv_record({c.value, "z"}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].cells[0], c.value);
  }
  // Control bytes are replaced by ? and cannot be recovered, which is why this value is not among
  // the round-trip cases above.
  EXPECT_EQ(csv_field("a\x1b[2Jb\x01"), "a?[2Jb?");
  EXPECT_EQ(csv_record({"a", "b"}), "a,b\n");
  EXPECT_EQ(csv_record({"a", "b"}, LineEnd::crlf), "a,b\r\n");
  // The reader passes over blank lines, so a record of a single empty cell must not be written as
  // one, or it would be lost on reading.
  EXPECT_EQ(read_csv(csv_record({""}) + csv_record({""})).size(), 2u);
}

TEST(FeedTableTest, SampleDatabaseComesBackToTheSameBytesWithEitherLineEnd) {
  const std::string original = sample_matrix();
  const FeedTable table = feed_table_of(read_matrix(original));
  for (const LineEnd end : {LineEnd::lf, LineEnd::crlf}) {
    const std::string csv = feed_table_csv(table, end);
    EXPECT_TRUE(
        csv.starts_with(std::string(kFeedTableHeader) + (end == LineEnd::lf ? "\n" : "\r\n")));
    // The equality checks both ways at once: no CR may stand anywhere with LF ends, and at least
    // one must with CR LF.
    EXPECT_EQ(csv.find('\r') == std::string::npos, end == LineEnd::lf);
    TableFaults faults;
    const FeedTable again = read_feed_table(csv, faults);
    ASSERT_TRUE(faults.empty()) << faults.lines("t").front();
    EXPECT_EQ(feed_table_csv(again, end), csv);
    // The original is compared with bytes that went from MATRIX to table, CSV, table and database,
    // so a digit or blank lost at any step shows here.
    EXPECT_EQ(matrix_bytes(database_of(again, faults)), original);
    EXPECT_TRUE(faults.empty());
  }
}

TEST(FeedTableTest, KeepsOddNamesFreeSlotsWithValuesAndAwkwardNumbers) {
  // Each name tries a different rule: a comma, a blank at the end, a formula sign, a minus that
  // starts no number, an apostrophe, and a leading digit. 9LIVES reads as a number, which is the
  // mark of a free slot, and still has to keep its name and its row.
  IngredientDatabase db;
  db.set_name(3, "A, b");
  db.set_name(4, "Oats ");
  db.set_name(5, "=1+2");
  db.set_name(6, "-SALT");
  db.set_name(7, "'QUOTED");
  db.set_name(8, "9LIVES");
  db.set_value(1, 3, 1.0f / 3.0f);
  db.set_value(2, 3, 1e-7f);
  db.set_value(11, 9, 42);  // a value in a free slot
  TableFaults faults;
  const std::string csv = feed_table_csv(feed_table_of(db));
  // The mark is looked for in the text itself, because the round trip below would also pass if the
  // writer and the reader both left it out.
  EXPECT_NE(csv.find("\n5,'=1+2,"), std::string::npos);
  const FeedTable again = read_feed_table(csv, faults);
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(feed_table_csv(again), csv);
  EXPECT_EQ(matrix_bytes(database_of(again, faults)), matrix_bytes(db));
}

TEST(FeedTableTest, ExtraColumnsKeepTheirNamesUnitsAndValues) {
  const std::string csv =
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,NDF (g/kg DM),Na (mg/kg DM),"
      "DCAD(mEq/kg DM)\n"
      "1,MAIZE SILAGE FROM THE NORTH FIELD 2026,40,320,10.8,80,56,24,2.5,2.2,1.8,200,30,420,"
      "150,-120\n"
      "200,HAY,120,880,8,90,63,27,4,2,1.5,300,20,600,80,0.5\n";
  TableFaults faults;
  const FeedTable table = read_feed_table(csv, faults);
  ASSERT_TRUE(faults.empty()) << faults.lines("t").front();
  ASSERT_EQ(table.extra_columns.size(), 3u);
  EXPECT_EQ(table.extra_columns[0].name, "NDF");
  EXPECT_EQ(table.extra_columns[0].unit, "g/kg DM");
  EXPECT_EQ(table.extra_columns[2].name, "DCAD");
  // Both searches ignore case and give a position counted from 0, not a slot: HAY is at position 1
  // although its slot is 200.
  EXPECT_EQ(table.find_extra_column("ndf"), 0);
  EXPECT_EQ(table.find_feed("hay"), 1);
  EXPECT_EQ(table.feeds[1].slot, 200);
  EXPECT_EQ(table.feeds[0].extra, (std::vector<float>{420, 150, -120}));
  EXPECT_EQ(table.feeds[1].value[component::dm], 880);
  EXPECT_EQ(table.feeds[1].line, 3);
  const FeedTable again = read_feed_table(feed_table_csv(table), faults);
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(feed_table_csv(again), feed_table_csv(table));
  // MATRIX cannot hold the extra columns, slot 200 or the long name.
  database_of(table, faults);
  EXPECT_EQ(fault_places(faults),
            (std::vector<std::string>{"1:NDF", "1:Na", "1:DCAD", "2:name", "3:slot"}));
}

TEST(FeedTableTest, NamesEveryRefusedCell) {
  const std::string table =
      kHeader +
      "1,MAIZE,abc,880,0,0,0,0,0,0,0,0,0\n"
      "0,Oats,0,1001,0,0,0,0,0,0,0,0,-1\n"
      "5001,9LIVES,0,0,1e39,0,0,0,0,0,0,0,0\n"
      "5,THE NAME OF THIS FEED IS FAR TOO LONG FOR A TABLE,0,0,0,0,0,0,0,"
      "0,0,0,0\n"
      "6,Bad\x1b[2J,0,0,0,0,0,0,0,0,0,0,0\n"
      "7,A\n"
      "8,,1,,0,0,0,0,0,0,0,0,0\n"
      "9,B,0,0,0,0,0,0,0,0,0,0,01234567890123456789012345678901234567890123456"
      "78901234567890123\n"
      "10,Caf\xc3\xa9,0,0,0,0,0,0,0,0,0,0,0\n";
  TableFaults faults;
  read_feed_table(table, faults);
  EXPECT_EQ(
      fault_places(faults),
      (std::vector<std::string>{"2:fw_cost", "3:slot", "3:dm", "3:fat", "4:slot", "4:me", "5:name",
                                "6:name", "7:", "8:name", "8:dm", "9:fat", "10:name"}));
  EXPECT_EQ(faults.listed[9].reason, "an empty cell; every feed has a name");
  EXPECT_EQ(faults.listed[10].reason, "an empty cell; write 0 where there is none");
}

TEST(FeedTableTest, RefusesRepeatedSlotsAndNamesThatDifferOnlyInCase) {
  TableFaults faults;
  read_feed_table(kHeader +
                      "1,MAIZE,0,0,0,0,0,0,0,0,0,0,0\n"
                      "2,maize,0,0,0,0,0,0,0,0,0,0,0\n"
                      "1,OATS,0,0,0,0,0,0,0,0,0,0,0\n",
                  faults);
  EXPECT_EQ(fault_places(faults), (std::vector<std::string>{"3:name", "4:slot"}));
  EXPECT_NE(faults.listed[0].reason.find("line 2"), std::string::npos);
}

TEST(FeedTableTest, RefusesAHeaderItCannotRead) {
  // In order: no header, wrong columns, an extra column without a unit, one named like a fixed
  // column, one a letter short of fibre, two that differ only in case, a name starting with a
  // digit, a name with blanks, and an empty unit.
  const char* const headers[] = {
      "",
      "slot,name,cost\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,NDF\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,cp (g/kg DM)\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,Fibr (g/kg DM)\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,NDF (%),ndf (g/kg)\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,9x (g)\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,N D F (g)\n",
      "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,NDF ()\n",
  };
  for (const char* header : headers) {
    TableFaults faults;
    read_feed_table(header, faults);
    ASSERT_EQ(faults.listed.size(), 1u) << header;
    EXPECT_EQ(faults.listed[0].line, 1) << header;
  }
  TableFaults faults;
  // The fixed column names are matched without regard to case, and a table with a header and no
  // feeds is no fault.
  read_feed_table("SLOT,Name,FW_COST,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat\n", faults);
  EXPECT_TRUE(faults.empty());
}

TEST(FeedTableTest, StopsAfterTwentyFaultsAndCountsTheRest) {
  std::string table = kHeader;
  // Each row has three cells where the header has 13, so each gives exactly one fault: 30 in all,
  // 20 listed and 10 counted.
  for (int i = 1; i <= 30; ++i) table += std::to_string(i) + ",F" + std::to_string(i) + ",x\n";
  TableFaults faults;
  read_feed_table(table, faults);
  EXPECT_EQ(faults.listed.size(), 20u);
  EXPECT_EQ(faults.more, 10);
  EXPECT_EQ(faults.lines("t.csv").back(), "and 10 more faults");
  EXPECT_EQ(faults.lines("t.csv").front(), "t.csv:2: has 3 cells, the header 13");
}

TEST(FeedTableTest, StopsPastTheMostFeedsAndRefusesATooLongText) {
  std::string table = kHeader;
  for (int i = 1; i <= kMaxTableFeeds + 3; ++i)
    table += std::to_string(i) + ",F" + std::to_string(i) + ",0,0,0,0,0,0,0,0,0,0,0\n";
  TableFaults faults;
  const FeedTable read = read_feed_table(table, faults);
  ASSERT_EQ(faults.listed.size(), 1u);
  EXPECT_EQ(faults.listed[0].line, kMaxTableFeeds + 2);
  EXPECT_EQ(read.feeds.size(), static_cast<size_t>(kMaxTableFeeds));
  TableFaults too_long;
  read_feed_table(std::string(kMaxFeedTableBytes + 1, 'x'), too_long);
  EXPECT_EQ(too_long.listed.size(), 1u);
}

}  // namespace
}  // namespace mixmate::formats

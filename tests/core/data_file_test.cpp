// The data-file text form: the writer's exact bytes and the reader's item rules.
#include <gtest/gtest.h>

#include "core/error_condition.hpp"
#include "core/item_reader.hpp"
#include "core/record_writer.hpp"

namespace mixmate {
namespace {

// Checks the text form of data files from both ends: RecordWriter gathers items into records and
// hands over the bytes at close, and ItemReader gives such bytes back item by item. Each read
// moves the reader on, so the calls in a test follow the order of the items. Errors arrive as
// ErrorCondition, which this helper turns into a number, with 0 for a read that threw nothing.
int error_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const ErrorCondition& e) {
    return e.number();
  }
  return 0;
}

TEST(RecordWriterTest, WritesCommasQuotesCrLfAndTheEndByte) {
  RecordWriter writer;
  writer.number(1);
  writer.text(" 45");
  writer.end_record();
  writer.number(0);
  writer.number(0.5);
  writer.number(-200);
  writer.number(1e7);
  writer.end_record();
  writer.text("");
  writer.end_record();
  // A fraction loses its leading zero, 1e7 takes the exponent form, and an empty text still leaves
  // its two quotes, so that it reads back as an item.
  EXPECT_EQ(writer.close(), std::string("1,\" 45\"\r\n0,.5,-200,1E+07\r\n\"\"\r\n\x1A"));
}

TEST(ItemReaderTest, ReadsBackWhatTheWriterWrote) {
  RecordWriter writer;
  writer.number(3);
  writer.number(14.01163f);
  writer.number(-0.25);
  writer.end_record();
  writer.text(" 45");
  writer.text("Maize, meal");  // a quoted text may hold a comma
  writer.end_record();
  ItemReader reader(writer.close());
  EXPECT_EQ(reader.number(), 3);
  EXPECT_FLOAT_EQ(reader.number(), 14.01163f);
  EXPECT_EQ(reader.number(), -0.25f);
  EXPECT_FALSE(reader.at_end());
  EXPECT_EQ(reader.text(), " 45");
  EXPECT_EQ(reader.text(), "Maize, meal");
  EXPECT_TRUE(reader.at_end());
  EXPECT_EQ(error_of([&] { reader.number(); }), error::input_past_end);
}

TEST(ItemReaderTest, LineStructureDoesNotMatter) {
  ItemReader reader(
      "1,2,3\r\n4\n  5 , 6\r\n\x1A"
      "7");
  float sum = 0;
  while (!reader.at_end()) sum += reader.number();
  // 1+2+3+4+5+6 is 21; with the 7 it would be 28.
  EXPECT_EQ(sum, 21);  // the 7 after the end byte is not read
  EXPECT_EQ(reader.items_read(), 6);
}

TEST(ItemReaderTest, UnquotedTextRunsToTheCommaOrLineEnd) {
  ItemReader reader("  Hay meadow ,next\r\nlast");
  // Blanks before an unquoted text are dropped, those before the comma are kept.
  EXPECT_EQ(reader.text(), "Hay meadow ");
  EXPECT_EQ(reader.text(), "next");
  EXPECT_EQ(reader.text(), "last");
  EXPECT_TRUE(reader.at_end());
}

TEST(ItemReaderTest, LettersInANumberAreATypeMismatch) {
  ItemReader reader("12,abc\r\n");
  EXPECT_EQ(reader.number(), 12);
  EXPECT_EQ(error_of([&] { reader.number(); }), error::type_mismatch);
  ItemReader quoted("\"Maize\"");
  EXPECT_EQ(error_of([&] { quoted.number(); }), error::type_mismatch);
}

TEST(ItemReaderTest, NumberBeyondSinglePrecisionIsAnOverflow) {
  // -1E39 fits a double but not a float, whose limit is about 3.4E38, so the range is that of
  // single precision; spelled-out infinities count as overflow too.
  for (const char* text : {"1E400", "-1E39", "inf", "-Infinity", "+INF"}) {
    ItemReader reader(text);
    EXPECT_EQ(error_of([&] { reader.number(); }), error::overflow) << text;
  }
  ItemReader not_a_number("nan");
  EXPECT_EQ(error_of([&] { not_a_number.number(); }), error::type_mismatch);
}

TEST(ItemReaderTest, LinesEndInCrLfCrOrLfAndAreCountedAfterAStepBack) {
  ItemReader reader("1\r2\r\n3\n4,X");
  for (const int line : {1, 2, 3, 4}) {
    EXPECT_EQ(reader.line(), line);
    reader.number();
  }
  EXPECT_EQ(error_of([&] { reader.number(); }), error::type_mismatch);
  // Neither the refused item nor the look ahead by at_end() may change the line, or an error would
  // be reported against the wrong one.
  EXPECT_EQ(reader.line(), 4);
  EXPECT_FALSE(reader.at_end());
  EXPECT_EQ(reader.line(), 4);
}

TEST(ItemReaderTest, EmptyFileAndTextPastTheEnd) {
  ItemReader empty("");
  EXPECT_TRUE(empty.at_end());
  EXPECT_EQ(error_of([&] { empty.text(); }), error::input_past_end);
  ItemReader only_end("\x1A");
  EXPECT_TRUE(only_end.at_end());
  // A quote that is never closed ends with the input and is no error.
  ItemReader unclosed("\"abc");
  EXPECT_EQ(unclosed.text(), "abc");
}

TEST(ItemReaderTest, LongTextIsCutTo255Characters) {
  ItemReader reader("\"" + std::string(300, 'a') + "\",1");
  EXPECT_EQ(reader.text().size(), 255u);
  // The 45 characters cut off are consumed with their text; otherwise this read would meet letters
  // instead of the 1.
  EXPECT_EQ(reader.number(), 1);
}

}  // namespace
}  // namespace mixmate

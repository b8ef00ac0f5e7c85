// Printer lines, tabs and form feeds, the file and pipe destinations and their failures.
#include "console/printer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/scratch_dir.hpp"

namespace mixmate {
namespace {

// Checks the text a Printer sends to its destination and how the destination's failures come back
// as PrinterFailure. A job may open with begin or simply with its first line, and end finishes it.
// Some tests print to memory or to a destination that fails on demand; the others take theirs from
// MIXMATE_PRINTER, which holds a file name, or a command after a bar. That variable belongs to the
// whole process, so it is set before printer_from_environment is called and cleared afterwards.
TEST(PrinterTest, TabsPadOrStartANewLine) {
  CapturedPrinter paper;
  Printer printer(paper);
  printer.begin();
  printer.tab(10);
  printer.print("Fat");
  printer.tab(40);
  printer.print("50.00");
  // Columns count from 1. The 50.00 fills columns 40 to 44, so column 5 is already past and the
  // printer starts a new line with 4 blanks.
  printer.tab(5);
  printer.print("x");
  printer.line_break();
  printer.form_feed();
  printer.line_break();
  printer.end();
  EXPECT_EQ(paper.text(),
            std::string(9, ' ') + "Fat" + std::string(27, ' ') + "50.00\n    x\n\f\n");
  EXPECT_EQ(paper.jobs(), 1);
}

TEST(PrinterTest, FailureOfTheDestinationIsReported) {
  CapturedPrinter paper;
  paper.fail_with("out of paper");
  Printer printer(paper);
  EXPECT_THROW(printer.begin(), PrinterFailure);
}

TEST(PrinterDestinationTest, DefaultAppendsToPrinterTxt) {
  testing::ScratchDir dir;
  ::unsetenv("MIXMATE_PRINTER");
  // Each job gets its own destination, so the second line survives only if the file is opened for
  // appending.
  for (int job = 0; job < 2; ++job) {
    auto destination = printer_from_environment();
    Printer printer(*destination);
    printer.begin();
    printer.print_line("line");
    printer.end();
  }
  EXPECT_EQ(dir.read("PRINTER.TXT"), "line\nline\n");
}

TEST(PrinterDestinationTest, PipeToACommandAndAFailingCommand) {
  testing::ScratchDir dir;
  ::setenv("MIXMATE_PRINTER", "|cat > piped.txt", 1);
  {
    auto destination = printer_from_environment();
    Printer printer(*destination);
    printer.print_line("report");
    printer.end();
  }
  EXPECT_EQ(dir.read("piped.txt"), "report\n");
  ::setenv("MIXMATE_PRINTER", "|no-such-command-here", 1);
  auto destination = printer_from_environment();
  Printer printer(*destination);
  // Stands outside the try because the missing command is expected to be noticed only when the job
  // ends.
  printer.print_line("report");
  try {
    printer.end();
    FAIL() << "a command that is not there printed";
  } catch (const PrinterFailure& failure) {
    // the shell's own message, kept off the screen, is the reason
    EXPECT_NE(std::string(failure.what()).find("no-such-command-here"), std::string::npos)
        << failure.what();
  }
  ::unsetenv("MIXMATE_PRINTER");
}

TEST(PrinterDestinationTest, UnwritableFileFails) {
  testing::ScratchDir dir;
  ::setenv("MIXMATE_PRINTER", "no/such/folder/out.txt", 1);
  auto destination = printer_from_environment();
  Printer printer(*destination);
  EXPECT_THROW(printer.begin(), PrinterFailure);
  ::unsetenv("MIXMATE_PRINTER");
}

}  // namespace
}  // namespace mixmate

namespace mixmate {
namespace {

// Fails every write after the first `good` ones; counts open and close calls.
class FlakyDestination : public PrinterDestination {
 public:
  explicit FlakyDestination(int good) : good_(good) {}
  void open(PrinterWait&) override { ++opens; }
  void write(std::string_view) override {
    // With good_ at 1 the first write passes and leaves 0, and the second throws.
    if (good_-- <= 0) throw PrinterFailure("out of paper");
  }
  void close() override { ++closes; }
  int opens = 0;
  int closes = 0;

 private:
  int good_;
};

TEST(PrinterTest, AFailedJobIsClosedAndTheNextStartsAfresh) {
  FlakyDestination flaky(1);
  Printer printer(flaky);
  printer.begin();
  printer.print_line("one");
  EXPECT_THROW(printer.print_line("two"), PrinterFailure);
  // Nobody called end, so the printer itself closed the failed job; the later begin must open
  // again without closing twice.
  EXPECT_EQ(flaky.closes, 1);
  printer.begin();
  EXPECT_EQ(flaky.opens, 2);
  EXPECT_EQ(flaky.closes, 1);
}

}  // namespace
}  // namespace mixmate

namespace mixmate {
namespace {

TEST(PrinterDestinationTest, ACommandThatStopsReadingIsAFailureNotTheEnd) {
  testing::ScratchDir dir;
  ::setenv("MIXMATE_PRINTER", "|exit 3", 1);
  auto destination = printer_from_environment();
  Printer printer(*destination);
  printer.begin();
  // The loop sends 20000 lines of 32 bytes, far more than a pipe usually holds, so the writes meet
  // a reader that has gone. By default that raises SIGPIPE and kills the process; here it must
  // arrive as an exception.
  EXPECT_THROW(
      {
        for (int i = 0; i < 20000; ++i) printer.print_line("a long report that nobody reads");
        printer.end();
      },
      PrinterFailure);
  ::unsetenv("MIXMATE_PRINTER");
}

}  // namespace
}  // namespace mixmate

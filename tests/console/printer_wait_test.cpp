// A printer that is slow to take a job never blocks the program: a FIFO with no reader fails
// at once, a command that has not ended within the time limit is stopped and reported, and
// while the job waits the screen says so and Escape or Ctrl-C cancels it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "console/console.hpp"
#include "console/printer.hpp"
#include "console/scripted_terminal.hpp"
#include "core/memory_files.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate {
namespace {

std::unique_ptr<PrinterDestination> printer_named(const char* setting) {
  ::setenv("MIXMATE_PRINTER", setting, 1);
  auto destination = printer_from_environment();
  ::unsetenv("MIXMATE_PRINTER");
  return destination;
}

// A console over a scripted terminal, printing to what MIXMATE_PRINTER names.
struct PrinterSetup {
  explicit PrinterSetup(const char* setting) : destination(printer_named(setting)) {}
  ScriptedTerminal terminal;
  std::unique_ptr<PrinterDestination> destination;
  Printer printer{*destination};
  MemoryFiles files;
  Console con{terminal, printer, files};
};

TEST(PrinterWaitTest, AFifoWithoutAReaderIsNotReady) {
  testing::ScratchDir dir;
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  PrinterSetup setup("fifo");
  auto job = std::async(std::launch::async, [&setup] {
    try {
      setup.printer.print_line("report");
      setup.printer.end();
      return std::string("printed");
    } catch (const PrinterFailure& failure) {
      return std::string(failure.what());
    }
  });
  if (job.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    const int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);  // lets the stuck open go on
    job.wait();
    ::close(reader);
    FAIL() << "opening a FIFO without a reader blocked";
  }
  EXPECT_EQ(job.get(), "no reader");
}

TEST(PrinterWaitTest, ACommandNotDoneInTimeIsStoppedWhileTheScreenSaysSo) {
  PrinterSetup setup("|sleep 60");
  setup.con.printer_notice_at(16, 1);
  setup.con.print("the report screen");
  const auto start = setup.terminal.now();
  try {
    setup.printer.print_line("report");
    setup.printer.end();
    FAIL() << "a command that never ended printed";
  } catch (const PrintCancelled&) {
    FAIL() << "nobody cancelled";
  } catch (const PrinterFailure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "sleep 60: not done within 10 seconds, so the job was stopped");
  }
  const auto waited = setup.terminal.now() - start;
  EXPECT_GE(waited, std::chrono::seconds(PrinterDestination::kJobSeconds));
  EXPECT_LT(waited, std::chrono::seconds(PrinterDestination::kJobSeconds + 1));
  EXPECT_EQ(setup.terminal.last_frame().text_at(16, 1, PrinterNotice::kText.size()),
            PrinterNotice::kText);
  // the notice goes when the wait ends; the screen is as it was
  EXPECT_EQ(setup.con.screen().text_at(16, 1, 10), std::string(10, ' '));
  EXPECT_EQ(setup.con.screen().text_at(1, 1, 17), "the report screen");
}

TEST(PrinterWaitTest, EscapeOrCtrlCCancelsAWaitingJob) {
  for (char key : {keys::escape, '\x03'}) {
    PrinterSetup setup("|sleep 60");
    setup.terminal.type("x");  // other keys do not cancel
    setup.terminal.press(Key::character(key));
    setup.printer.print_line("report");
    EXPECT_THROW(setup.printer.end(), PrintCancelled) << int{key};
    EXPECT_EQ(setup.terminal.keys_left(), 0u);
    // the next job starts afresh
    setup.printer.print_line("report");
    EXPECT_THROW(setup.printer.end(), PrinterFailure);
  }
}

}  // namespace
}  // namespace mixmate

// Line-oriented printer output with tabs and form feeds, over a destination: by default
// PRINTER.TXT appended in the current directory; MIXMATE_PRINTER names another file or,
// starting with "|", a command to pipe to. Failures throw PrinterFailure. No destination
// blocks the program: one that is slow to take a job waits through a PrinterWait, which the
// user may cancel, and a job not done within kJobSeconds is stopped.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mixmate {

class PrinterFailure : public std::runtime_error {
 public:
  explicit PrinterFailure(const std::string& reason) : std::runtime_error(reason) {}
};

// The user cancelled a job that waited for the printer.
class PrintCancelled : public PrinterFailure {
 public:
  PrintCancelled() : PrinterFailure("the print job was cancelled") {}
};

// How a job waits while its destination is slow to take it (the console says so on the
// screen and takes Escape or Ctrl-C as a cancel).
class PrinterWait {
 public:
  virtual ~PrinterWait() = default;
  // Waits up to `ms`, less when a key comes; false when the user cancelled the job.
  virtual bool wait(int ms) = 0;
  // The wait is over: what it showed goes away.
  virtual void done() = 0;
  virtual std::chrono::system_clock::time_point now() = 0;
};

class PrinterDestination {
 public:
  static constexpr int kJobSeconds = 10;  // a job not taken and done by then is stopped
  virtual ~PrinterDestination() = default;
  // Starts a job; `wait` serves every wait of the job until close().
  virtual void open(PrinterWait& wait) = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual void close() = 0;  // reports a failure of the whole job (a pipe that failed)
};

// The destination the environment asks for (MIXMATE_PRINTER), else PRINTER.TXT.
std::unique_ptr<PrinterDestination> printer_from_environment();

// Captures printed text in memory for tests.
class CapturedPrinter : public PrinterDestination {
 public:
  void open(PrinterWait& wait) override;  // throws the failure set by fail_with
  void write(std::string_view bytes) override { text_ += bytes; }
  void close() override {}
  const std::string& text() const { return text_; }
  int jobs() const { return jobs_; }
  void fail_with(std::string reason) { failure_ = std::move(reason); }

 private:
  std::string text_;
  int jobs_ = 0;
  std::string failure_;
};

class Printer {
 public:
  explicit Printer(PrinterDestination& destination);

  // Who serves the waits of later jobs; nullptr: a plain wait that is never cancelled.
  void set_wait(PrinterWait* wait);

  // A job: begin() opens the destination, end() closes it. Lines go out as they end. A job
  // whose write fails is closed at once, so the caller only reports the failure.
  void begin();
  void end();

  void print(std::string_view text);
  void print_line(std::string_view text = {});
  void line_break();
  void tab(int column);  // 1-based; past it: a new line first
  void space(int count);
  void form_feed();  // character 12
  int column() const { return column_; }

 private:
  void flush_line();
  void abandon();
  PrinterDestination& destination_;
  PrinterWait* wait_;
  std::string line_;
  int column_ = 1;
  bool open_ = false;
};

}  // namespace mixmate

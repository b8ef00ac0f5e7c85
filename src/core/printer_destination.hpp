// Where printed text goes, with no terminal, so that the screens and the command print
// alike: by default PRINTER.TXT appended in the current directory; MIXMATE_PRINTER names
// another file or, starting with "|", a command to pipe to. Failures throw PrinterFailure.
// No destination blocks the program: one that is slow to take a job waits through a
// PrinterWait, which the user may cancel, and a job not done within kJobSeconds is stopped.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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

// The wait of a job with no console: a plain sleep, never cancelled.
PrinterWait& plain_printer_wait();

// Sends `text` as one job to the destination the environment asks for, waiting plainly.
void print_job(std::string_view text);

}  // namespace mixmate

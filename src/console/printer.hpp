// Line-oriented printer output with tabs and form feeds, over a destination: by default
// PRINTER.TXT appended in the current directory; MIXMATE_PRINTER names another file or,
// starting with "|", a command to pipe to. Failures throw PrinterFailure.
#pragma once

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

class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  virtual void open() = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual void close() = 0;  // reports a failure of the whole job (a pipe that failed)
};

// The destination the environment asks for (MIXMATE_PRINTER), else PRINTER.TXT.
std::unique_ptr<PrinterDestination> printer_from_environment();

// Captures printed text in memory for tests.
class CapturedPrinter : public PrinterDestination {
 public:
  void open() override;  // throws the failure set by fail_with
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
  explicit Printer(PrinterDestination& destination) : destination_(destination) {}

  // A job: begin() opens the destination, end() closes it. Lines go out as they end. A job
  // whose write fails is closed at once, so the caller only reports the failure.
  void begin();
  void end();

  void print(std::string_view text);
  void print_line(std::string_view text = {});
  void line_break();
  void tab(int column);  // 1-based; past it: a new line first
  void space(int count);
  void form_feed();      // character 12
  int column() const { return column_; }

 private:
  void flush_line();
  void abandon();
  PrinterDestination& destination_;
  std::string line_;
  int column_ = 1;
  bool open_ = false;
};

}  // namespace mixmate

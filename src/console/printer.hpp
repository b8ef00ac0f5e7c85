// Line-oriented printer output with tabs and form feeds, over a destination (see
// core/printer_destination.hpp: PRINTER.TXT or what MIXMATE_PRINTER names).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/printer_destination.hpp"

namespace mixmate {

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

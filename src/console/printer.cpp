// Printer output: lines built with tabs and sent to the destination as they end, every
// character in its visible form.
#include "console/printer.hpp"

#include "console/screen.hpp"

namespace mixmate {

void CapturedPrinter::open(PrinterWait&) {
  if (!failure_.empty()) throw PrinterFailure(failure_);
  ++jobs_;
}

Printer::Printer(PrinterDestination& destination)
    : destination_(destination), wait_(&plain_printer_wait()) {}

void Printer::set_wait(PrinterWait* wait) {
  wait_ = wait != nullptr ? wait : &plain_printer_wait();
}

void Printer::begin() {
  if (open_) abandon();
  line_.clear();
  column_ = 1;
  destination_.open(*wait_);
  open_ = true;
}

void Printer::abandon() {
  open_ = false;
  line_.clear();
  column_ = 1;
  try {
    destination_.close();
  } catch (const PrinterFailure&) {
    // the job has already failed; its close says nothing new
  }
  wait_->done();
}

void Printer::end() {
  if (!open_) return;
  if (!line_.empty()) flush_line();
  open_ = false;
  try {
    destination_.close();
  } catch (const PrinterFailure&) {
    wait_->done();
    throw;
  }
  wait_->done();
}

void Printer::print(std::string_view text) {
  if (!open_) begin();
  const std::string shown = visible_text(text);
  line_ += shown;
  for (unsigned char c : shown)
    if ((c & 0xC0) != 0x80) ++column_;  // count characters, not UTF-8 continuation bytes
}

void Printer::print_line(std::string_view text) {
  print(text);
  line_break();
}

void Printer::line_break() {
  if (!open_) begin();
  line_ += "\n";
  flush_line();
}

void Printer::flush_line() {
  try {
    destination_.write(line_);
  } catch (const PrinterFailure&) {
    abandon();  // a failed job is closed, so the next one starts afresh
    throw;
  }
  line_.clear();
  column_ = 1;
}

void Printer::tab(int column) {
  if (column_ > column) line_break();
  space(column - column_);
}

void Printer::space(int count) {
  if (count > 0) print(std::string(static_cast<size_t>(count), ' '));
}

void Printer::form_feed() {
  if (!open_) begin();
  line_ += '\f';
  ++column_;
}

}  // namespace mixmate

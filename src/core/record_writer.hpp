// Writer of the data-file text form: fields separated by one comma, texts in double quotes
// exactly as held, numbers in the file form, CR LF after each record, 0x1A at the close.
#pragma once

#include <string>
#include <string_view>

namespace mixmate {

class RecordWriter {
 public:
  void number(double value);
  void text(std::string_view value);
  void end_record();
  // Appends the end-of-file byte; the result is the whole file.
  std::string close();

 private:
  void separate();
  std::string out_;
  bool in_record_ = false;
};

}  // namespace mixmate

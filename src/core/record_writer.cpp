// Data-file writer: comma-separated fields, quoted texts, file-form numbers, CR LF, 0x1A.
#include "core/record_writer.hpp"

#include "core/number_forms.hpp"

namespace mixmate {

void RecordWriter::separate() {
  if (in_record_) out_.push_back(',');
  in_record_ = true;
}

void RecordWriter::number(double value) {
  separate();
  out_ += file_form(value);
}

void RecordWriter::text(std::string_view value) {
  separate();
  out_.push_back('"');
  out_ += value;
  out_.push_back('"');
}

void RecordWriter::end_record() {
  out_ += "\r\n";
  in_record_ = false;
}

std::string RecordWriter::close() {
  if (in_record_) end_record();
  out_.push_back('\x1A');
  return out_;
}

}  // namespace mixmate

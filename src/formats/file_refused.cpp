// The words for a read failure of the data-file form.
#include "formats/file_refused.hpp"

namespace mixmate::formats {

namespace {

std::string at_record(std::string_view file, int record, const std::string& fault) {
  std::string text(file);
  return text.append(", record ").append(std::to_string(record)).append(": ").append(fault);
}

}  // namespace

// The base is initialised before the members, so at_record has copied the fault into the reason by
// the time it is moved into fault_.
FileRefused::FileRefused(int number, std::string_view file, int record, std::string fault)
    : ErrorCondition(number, at_record(file, record, fault)),
      record_(record),
      fault_(std::move(fault)) {}

std::string read_fault(int number) {
  if (number == error::type_mismatch) return "text stands where a number belongs";
  if (number == error::overflow) return "a number is out of range";
  if (number == error::input_past_end) return "the file ends inside a record";
  // Other numbers fall back on their general description.
  return std::string(error_description(number));
}

// Keeps the failure's number, so is_read_failure answers as it would for the original error. No
// record is passed: record() stays 0 and fault() empty, and the place stands only in the reason.
void refuse_read(const ErrorCondition& failure) {
  const std::string where = failure.detail().empty() ? "" : " at " + failure.detail();
  throw FileRefused(failure.number(), read_fault(failure.number()) + where);
}

}  // namespace mixmate::formats

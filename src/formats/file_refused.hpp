// The refusal of a file the user handed in that cannot be used: the error number and the
// reason, which names the fault and where it stands.
#pragma once

#include <string>
#include <string_view>

#include "core/error_condition.hpp"

namespace mixmate::formats {

class FileRefused : public ErrorCondition {
 public:
  FileRefused(int number, std::string reason) : ErrorCondition(number, std::move(reason)) {}
  // A fault at a record of the file `file`: the reason reads "FILE, record N: fault", and the
  // record and the fault are kept apart for a message that names the file itself.
  FileRefused(int number, std::string_view file, int record, std::string fault);
  const std::string& reason() const { return detail(); }
  int record() const { return record_; }  // 0 when the reason names no record
  const std::string& fault() const { return fault_; }
  // A read failure of the data-file form (text where a number belongs, the file ending too
  // soon), as opposed to a file that reads but does not fit.
  bool is_read_failure() const {
    return number() == error::type_mismatch || number() == error::input_past_end;
  }

 private:
  int record_ = 0;
  std::string fault_;
};

// What a read failure of the data-file form means, in words: "text stands where a number
// belongs", "a number is out of range", "the file ends inside a record".
std::string read_fault(int number);

// Refuses a file over a failure of its item reader, with the fault and where it stands.
[[noreturn]] void refuse_read(const ErrorCondition& failure);

}  // namespace mixmate::formats

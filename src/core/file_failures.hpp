// How every Files raises its failures: a FileError, which carries the file's name and the
// reason apart.
#pragma once

#include <string>
#include <string_view>

#include "core/error_condition.hpp"

namespace mixmate {

// A failure of one file. Its detail is "name: reason" (the name alone without a reason), so a
// report that shows the detail names the file; a message that names the file itself takes
// the reason.
class FileError : public ErrorCondition {
 public:
  FileError(int number, std::string_view name, std::string_view reason);
  const std::string& file() const { return file_; }
  // The system's or the check's reason, or the standard description of the error number when
  // there is none.
  std::string reason() const;

 private:
  std::string file_;
  std::string reason_;
};

// Raises FileError `number` for `name` with `reason`.
[[noreturn]] void raise_file_error(int number, std::string_view name, std::string_view reason);
// Raises the error condition of a failed system call, with the system's reason.
[[noreturn]] void raise_errno(int saved_errno, std::string_view name);

// Raises Bad file name (64) unless `name` is a plain file name.
void require_plain_file_name(std::string_view name);

}  // namespace mixmate

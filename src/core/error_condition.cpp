// The one table of error numbers and their descriptions.
#include "core/error_condition.hpp"

#include <cerrno>
#include <utility>

namespace mixmate {

// Turns error numbers into text and errno values into error numbers. An ErrorCondition composes
// its what() text once, at construction, from the description found here and the optional detail.
// A failed system call enters through the errno mapping first: ENOSPC becomes 61, which reads
// "Disk full". Both switches have a default, so an unknown value still gets an answer.
std::string_view error_description(int number) {
  switch (number) {
    case 5:
      return "Illegal function call";
    case 6:
      return "Overflow";
    case 9:
      return "Subscript out of range";
    case 11:
      return "Division by zero";
    case 13:
      return "Type mismatch";
    case 24:
      return "Device Timeout";
    case 25:
      return "Device Fault";
    case 27:
      return "Out of Paper";
    case 52:
      return "Bad file number";
    case 53:
      return "File not found";
    case 54:
      return "Bad file mode";
    case 55:
      return "File already open";
    case 57:
      return "Device I/O Error";
    case 58:
      return "File already exists";
    case 61:
      return "Disk full";
    case 62:
      return "Input past end";
    case 63:
      return "Bad record number";
    case 64:
      return "Bad file name";
    case 67:
      return "Too many files";
    case 68:
      return "Device Unavailable";
    case 70:
      return "Disk Write Protect";
    case 71:
      return "Disk not Ready";
    case 72:
      return "Disk Media Error";
    // Gaps in the numbering, such as 7 or 56, end here, so a new constant needs its own case.
    default:
      return "Unprintable error";
  }
}

namespace {
// 53 with detail "A.TXT" gives "File not found (A.TXT)"; an empty detail adds no parentheses.
std::string message_for(int number, const std::string& detail) {
  std::string text(error_description(number));
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}
}  // namespace

// The base class is initialised first and reads `detail` before the last initialiser moves it
// away.
ErrorCondition::ErrorCondition(int number, std::string detail)
    : std::runtime_error(message_for(number, detail)),
      number_(number),
      detail_(std::move(detail)) {}

int error_number_for_errno(int errno_value) {
  switch (errno_value) {
    case ENOENT:
      return error::file_not_found;
    case ENOSPC:
      return error::disk_full;
    case EDQUOT:
      return error::disk_full;
    case EROFS:
      return error::disk_write_protect;
    // Suits a refused write; refuse_read in disk_files.cpp picks bad_file_mode for EACCES and
    // EPERM itself.
    case EACCES:
      return error::disk_write_protect;
    case EPERM:
      return error::disk_write_protect;
    case ENAMETOOLONG:
      return error::bad_file_name;
    case EISDIR:
      return error::bad_file_name;
    case ENOTDIR:
      return error::bad_file_name;
    case EINVAL:
      return error::bad_file_name;
    case EMFILE:
      return error::too_many_files;
    case ENFILE:
      return error::too_many_files;
    case EIO:
      return error::device_io_error;
    // ELOOP, for one, has no case and gives 57.
    default:
      return error::device_io_error;
  }
}

}  // namespace mixmate

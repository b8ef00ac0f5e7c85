// Numbered error conditions: the failures a program reports by number and description.
// Every layer raises them as ErrorCondition; each program catches them where its phase says.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace mixmate {

namespace error {
inline constexpr int illegal_function_call = 5;
inline constexpr int overflow = 6;
inline constexpr int subscript_out_of_range = 9;
inline constexpr int division_by_zero = 11;
inline constexpr int type_mismatch = 13;
inline constexpr int device_timeout = 24;
inline constexpr int device_fault = 25;
inline constexpr int out_of_paper = 27;
inline constexpr int bad_file_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int bad_file_mode = 54;
inline constexpr int file_already_open = 55;
inline constexpr int device_io_error = 57;
inline constexpr int file_already_exists = 58;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int bad_record_number = 63;
inline constexpr int bad_file_name = 64;
inline constexpr int too_many_files = 67;
inline constexpr int device_unavailable = 68;
inline constexpr int disk_write_protect = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int disk_media_error = 72;
}  // namespace error

// The standard description of an error number ("Unprintable error" for unknown numbers).
std::string_view error_description(int number);

class ErrorCondition : public std::runtime_error {
 public:
  // `detail` says where it happened (a file name, a record); it is not part of the description.
  explicit ErrorCondition(int number, std::string detail = {});
  int number() const { return number_; }
  const std::string& detail() const { return detail_; }

 private:
  int number_;
  std::string detail_;
};

// The error number that best describes a failed system call (errno value).
int error_number_for_errno(int errno_value);

}  // namespace mixmate

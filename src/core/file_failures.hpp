// How every Files raises its failures: an ErrorCondition whose detail is the name and the reason.
#pragma once

#include <string_view>

namespace mixmate {

// Raises ErrorCondition `number` with the detail "name: reason" (the name alone without one).
[[noreturn]] void raise_file_error(int number, std::string_view name, std::string_view reason);
// Raises the error condition of a failed system call, with the system's reason.
[[noreturn]] void raise_errno(int saved_errno, std::string_view name);

// Raises Bad file name (64) unless `name` is a plain file name.
void require_plain_file_name(std::string_view name);

}  // namespace mixmate

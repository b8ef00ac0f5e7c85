// The requirement file: its name from the user's answer and its ten records (nine values,
// then the intake with the four description lines) in the data-file text form.
#pragma once

#include <string>
#include <string_view>

#include "requirements/requirement_set.hpp"

namespace mixmate::requirements {

// Trailing blanks are dropped. An empty answer is "REQ.req"; a name ending in ".req" in any case stays; others get ".req".
std::string requirement_file_name(std::string_view answer);

// The whole file, end-of-file byte included.
std::string requirement_file_bytes(const RequirementSet& set);

}  // namespace mixmate::requirements

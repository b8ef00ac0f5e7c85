// The requirement file: its name from the user's answer and its contents from the
// requirement set.
#pragma once

#include <string>
#include <string_view>

#include "formats/requirement_file.hpp"
#include "requirements/requirement_set.hpp"

namespace mixmate::requirements {

// Trailing blanks are dropped. An empty answer is "REQ.req"; a name ending in ".req" in any case
// stays; others get ".req".
std::string requirement_file_name(std::string_view answer);

// The file's contents: the fat maximum, ME to the fibre minimum, the intake and the lines.
formats::RequirementFile requirement_file(const RequirementSet& set);

}  // namespace mixmate::requirements

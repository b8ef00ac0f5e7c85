// The texts the report screen and the printout share: the column heading, each item's
// padded label and its two number fields, and the intake sentence.
#pragma once

#include <string>
#include <string_view>

#include "gauge/uses_requirements.hpp"
#include "requirements/requirement_set.hpp"

namespace mixmate::gauge {

inline constexpr std::string_view kColumnHeading = "In 1 kg dry matter    In whole diet";
inline constexpr int kLabelColumn = 10;
inline constexpr int kNumberColumn = 40;

// The label padded with blanks to 25 characters.
std::string padded_label(size_t item);
// Per kg of dry matter in "####.##", then the whole diet in "            ####.##".
std::string item_numbers(const RequirementSet& set, size_t item);
std::string intake_sentence(float dm_intake);

}  // namespace mixmate::gauge

// The requirement set as gauge's report shows it (text) and as JSON.
#pragma once

#include <string>

#include "requirements/requirement_set.hpp"

namespace mixmate::cli {

// Lines A to D, the column heading, the nine items and the intake sentence, in the report's
// columns, without its colours.
std::string requirement_table_text(const requirements::RequirementSet& set);
std::string requirement_table_json(const requirements::RequirementSet& set);

}  // namespace mixmate::cli

// Storing the requirements: the file-name prompt under the report, the requirement file
// written, and the name asked again with the reason when the file cannot be written.
#pragma once

#include <optional>
#include <string>

#include "console/console.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/requirement_set.hpp"

namespace mixmate::gauge {

// Writes the file; the reason it could not be written, or nothing when it was.
std::optional<std::string> write_requirement_file(Files& files, const std::string& name,
                                                  const RequirementSet& set);

// Asks for the name until the file is written; returns the full name.
std::string store_requirements(Console& con, const RequirementSet& set);

}  // namespace mixmate::gauge

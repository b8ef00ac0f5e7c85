// The requirement report screen: the description lines, the nine items per kg of dry matter
// and in the whole diet, and the intake they assume; row 24 carries messages under it.
#pragma once

#include "console/console.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/requirement_set.hpp"

namespace mixmate::gauge {

void draw_report(Console& con, const RequirementSet& set);

// Blanks a row in normal colours from `column` to the right edge.
void blank_to_end_of_row(Console& con, int row, int column);
// Blanks row 24 and writes `text` there from column 10 without scrolling (empty: only blanks).
void say_on_message_row(Console& con, std::string_view text);

}  // namespace mixmate::gauge

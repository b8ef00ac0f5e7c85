// The texts a data file can keep: a quoted text runs to the next double quote and the file
// ends at the byte 0x1A, so neither can stand inside one, and a text item holds at most 255
// characters. Writers keep to these texts, so what they write reads back as it was.
#pragma once

#include <string_view>

namespace mixmate::formats {

bool file_can_hold(std::string_view text);

// Refuses to write a text the file cannot keep (std::invalid_argument): every way a text
// enters the system refuses such texts first, so reaching this is a fault of the program.
void require_file_text(std::string_view text);

}  // namespace mixmate::formats

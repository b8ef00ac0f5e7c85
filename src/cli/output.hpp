// What the command writes to the terminal. No byte read from a file reaches the terminal as
// a control: text meant for people always shows a control byte (or a byte beyond ASCII) as
// "?"; data meant for other programs (CSV, JSON, .NGR) is left as it is unless standard
// output is a terminal.
#pragma once

#include <string>
#include <string_view>

namespace mixmate::cli {

// The text with every byte other than a printable ASCII character, a tab or a line end
// (LF, or CR LF) replaced by "?".
std::string visible(std::string_view text);

void print_text(std::string_view text);
void print_data(std::string_view data);
// "mixmate: " and the message on standard error, always visible.
void print_error(std::string_view message);

}  // namespace mixmate::cli

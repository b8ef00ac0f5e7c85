#include "cli/output.hpp"

#include <unistd.h>

#include <iostream>

#include "cli/stream_output.hpp"

namespace mixmate::cli {

std::string visible(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= ' ' && c < 0x7f) continue;  // nearly every byte: printable
    const bool line_end = c == '\n' || (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n');
    if (c != '\t' && !line_end) out[i] = '?';
  }
  return out;
}

void print_text(std::string_view text) { write_standard_output(visible(text)); }

void print_data(std::string_view data) {
  if (::isatty(STDOUT_FILENO) != 0)
    write_standard_output(visible(data));
  else
    write_standard_output(data);
}

void print_error(std::string_view message) {
  std::cerr << visible("mixmate: " + std::string(message)) << "\n";
}

}  // namespace mixmate::cli

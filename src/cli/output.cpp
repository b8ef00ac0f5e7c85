#include "cli/output.hpp"

#include <unistd.h>

#include <iostream>

namespace mixmate::cli {

std::string visible(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    const bool line_end = c == '\n' || (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n');
    if ((c < ' ' && c != '\t' && !line_end) || c >= 0x7f) out[i] = '?';
  }
  return out;
}

void print_text(std::string_view text) { std::cout << visible(text); }

void print_data(std::string_view data) {
  if (::isatty(STDOUT_FILENO) != 0)
    std::cout << visible(data);
  else
    std::cout << data;
}

void print_error(std::string_view message) {
  std::cerr << visible("mixmate: " + std::string(message)) << "\n";
}

}  // namespace mixmate::cli

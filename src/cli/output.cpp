#include "cli/output.hpp"

#include <unistd.h>

#include <iostream>

#include "cli/stream_output.hpp"

namespace mixmate::cli {

namespace {

// Whether the byte at `i` is one that `visible` replaces.
bool hidden_at(std::string_view text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= ' ' && c < 0x7f) return false;  // nearly every byte: printable
  const bool line_end = c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
  return c != '\t' && !line_end;
}

}  // namespace

std::string visible(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < text.size(); ++i)
    if (hidden_at(text, i)) out[i] = '?';
  return out;
}

// A text with nothing to replace, as nearly all are, is written without a copy.
void print_text(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (hidden_at(text, i)) return write_standard_output(visible(text));
  write_standard_output(text);
}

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

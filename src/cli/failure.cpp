/*
 * Joins a file name, a line number when above zero, and a reason.
 */
#include "cli/failure.hpp"

namespace mixmate::cli {

std::string located(const std::string& file, int line, const std::string& reason) {
  std::string text = file;
  if (line > 0) text.append(":").append(std::to_string(line));
  return text.append(": ").append(reason);
}

}  // namespace mixmate::cli

#include "cli/failure.hpp"

namespace mixmate::cli {

std::string located(const std::string& file, int line, const std::string& reason) {
  return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason;
}

}  // namespace mixmate::cli

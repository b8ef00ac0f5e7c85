// What stops a subcommand: the exit status and the message, printed to standard error as
// "mixmate: FILE:LINE: reason" (or "mixmate: FILE: reason", "mixmate: reason").
#pragma once

#include <stdexcept>
#include <string>

namespace mixmate::cli {

namespace exit_status {
inline constexpr int produced = 0;   // a ration or a file was produced
inline constexpr int no_ration = 1;  // the problem has no ration
inline constexpr int unusable = 2;   // a usage error or an unusable file
}  // namespace exit_status

class CommandFailure : public std::runtime_error {
 public:
  CommandFailure(std::string message, int status = exit_status::unusable)
      : std::runtime_error(std::move(message)), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// "FILE:LINE: reason" (LINE 0 leaves it out).
inline std::string located(const std::string& file, int line, const std::string& reason) {
  std::string text = file;
  if (line > 0) text.append(":").append(std::to_string(line));
  return text.append(": ").append(reason);
}

}  // namespace mixmate::cli

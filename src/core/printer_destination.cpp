// The destination the environment asks for, the plain wait of a job with no console, and a
// whole job sent at once.
#include "core/printer_destination.hpp"

#include <poll.h>

#include <cstdlib>

#include "core/printer_destinations.hpp"

namespace mixmate {

namespace {

class PlainWait : public PrinterWait {
 public:
  bool wait(int ms) override {
    ::poll(nullptr, 0, ms);
    return true;
  }
  void done() override {}
  std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }
};

}  // namespace

PrinterWait& plain_printer_wait() {
  static PlainWait wait;
  return wait;
}

std::unique_ptr<PrinterDestination> printer_from_environment() {
  const char* setting = std::getenv("MIXMATE_PRINTER");
  std::string target = setting != nullptr && *setting != '\0' ? setting : "PRINTER.TXT";
  if (target[0] == '|') return pipe_printer(target.substr(1));
  return file_printer(target);
}

void print_job(std::string_view text) {
  const std::unique_ptr<PrinterDestination> destination = printer_from_environment();
  destination->open(plain_printer_wait());
  try {
    destination->write(text);
  } catch (const PrinterFailure&) {
    try {
      destination->close();
    } catch (const PrinterFailure&) {
      // the job has already failed; its close says nothing new
    }
    throw;
  }
  destination->close();
}

}  // namespace mixmate

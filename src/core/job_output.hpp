// The writing end of a print job: non-blocking writes, and waits for a slow reader or command
// through the job's PrinterWait, all within the job's time limit.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "core/printer_destination.hpp"

namespace mixmate {

class JobOutput {
 public:
  // The job's time starts now; `name` heads its failures, `taker` names who reads the job
  // ("the command") when it stops reading.
  JobOutput(PrinterWait& wait, std::string name, std::string_view taker, int fd);
  ~JobOutput();
  JobOutput(const JobOutput&) = delete;
  JobOutput& operator=(const JobOutput&) = delete;

  // Writes all of `bytes`, waiting while the reader takes nothing. Throws PrinterFailure
  // (PrintCancelled when the user cancelled).
  void write(std::string_view bytes);
  // Waits until `ready(timeout_ms)` is true: a moment quietly, then through the PrinterWait.
  void await(const std::function<bool(int timeout_ms)>& ready);
  // Closes the writing end; false with errno set when that failed.
  bool close_fd();

 private:
  PrinterWait& wait_;
  std::string name_;
  std::string taker_;
  std::chrono::system_clock::time_point deadline_;
  int fd_;
};

}  // namespace mixmate

// The printer's real destinations: a file appended to (a FIFO too), or a command piped to.
#pragma once

#include <memory>
#include <string>

#include "core/printer_destination.hpp"

namespace mixmate {

std::unique_ptr<PrinterDestination> file_printer(std::string path);
std::unique_ptr<PrinterDestination> pipe_printer(std::string command);

}  // namespace mixmate

// The program runner: real terminal and printer, the program body, then the hand-over by exec
// of the sibling executable, or the report of a failure that ended the program.
#include "shell/program_main.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "console/ansi_terminal.hpp"
#include "console/console.hpp"
#include "core/disk_files.hpp"
#include "core/error_condition.hpp"
#include "core/number_forms.hpp"
#include "shell/hand_over.hpp"

namespace mixmate {

namespace {

void report_termination(Console& con, int number, std::string_view description,
                        std::string_view detail) {
  con.colours(Pair::normal);
  if (con.screen().next_column() != 1) con.line_break();
  con.print_line("Program terminated  -  Error number = " + plain_form(number));
  std::string text(description);
  if (!detail.empty()) text += ": " + std::string(detail);
  con.print_line(text);
}

std::filesystem::path sibling(std::string_view program) {
  std::error_code ignored;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return self.parent_path() / std::string(program);
}

// Replaces this process with the sibling; returns only when that failed, with the reason.
std::string exec_sibling(std::string_view program) {
  const std::string path = sibling(program).string();
  const std::string name(program);
  char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  return std::strerror(errno);
}

}  // namespace

int run_program(std::string_view name, const std::function<void(Console&)>& body) {
  // over a file-size limit a save fails with EFBIG and keeps the old file, as on a full disk,
  // instead of the program being killed with the terminal still in its mode
  std::signal(SIGXFSZ, SIG_IGN);
  std::unique_ptr<AnsiTerminal> terminal;
  try {
    terminal = std::make_unique<AnsiTerminal>();
  } catch (const TerminalUnavailable& e) {
    std::cerr << name << ": " << e.what() << "\n";
    return 1;
  }
  const std::unique_ptr<PrinterDestination> destination = printer_from_environment();
  Printer printer(*destination);
  DiskFiles files;
  Console con(*terminal, printer, files);
  std::string target;
  try {
    body(con);
    con.present();
    return 0;
  } catch (const HandOver& hand_over) {
    target = hand_over.target;
  } catch (const Interrupted&) {
    return 130;
  } catch (const ErrorCondition& e) {
    report_termination(con, e.number(), error_description(e.number()), e.detail());
    con.present();
    return 1;
  } catch (const std::exception& e) {
    report_termination(con, error::device_io_error, error_description(error::device_io_error),
                       e.what());
    con.present();
    return 1;
  }
  con.present();
  if (target.empty()) return 0;  // leaving the system: the screen stays as it is
  const int row = con.screen().row();
  terminal->release_for_hand_over();
  const std::string reason = exec_sibling(target);
  const std::string message = "Cannot start " + target + ": " + reason;
  std::cout << "\x1b[0m\x1b[" << std::min(row + 1, 25) << ";1H" << message << "\x1b[?25h\r\n"
            << std::flush;
  return 1;
}

}  // namespace mixmate

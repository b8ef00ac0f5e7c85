// The launcher: never writes over or through an existing MATRIX (the sample is created by an
// exclusive rename, which also refuses a link), and asks nothing unless standard input is a
// terminal.
#include "cli/launcher.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/help_format.hpp"
#include "cli/matrix_presence.hpp"
#include "core/disk_files.hpp"
#include "core/file_failures.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

void say_no_matrix(MatrixPresence presence) {
  // Only here is --sample offered: copy_sample refuses as soon as the presence is anything but
  // none, so the advice would be of no use for a folder or a link to nothing.
  if (presence == MatrixPresence::none) {
    std::cout << "mixmate: this folder has no ingredient database (MATRIX).\n"
                 "  Choosing ingredients needs one. To start from the sample database, stop here\n"
                 "  and type:  mixmate --sample\n";
  } else {
    std::cout << "mixmate: this folder's MATRIX is not a file mixmate can read (a folder, or a\n"
                 "  link to nothing). Choosing ingredients needs a readable one.\n";
  }
}

// On a terminal: the question, true to go on. Elsewhere nothing is asked.
bool confirmed_start() {
  if (::isatty(STDIN_FILENO) == 0) return true;
  std::cout << "Press Enter to start mixmate without it, or Ctrl-C to stop. " << std::flush;
  std::string answer;
  // Any line counts as consent, an empty one too. End of input without a line gives false, and
  // start_package then leaves with status 1.
  return static_cast<bool>(std::getline(std::cin, answer));
}

std::string file_bytes(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  // The answer comes from `in`, which is false when the file could not be opened. An empty file
  // sets the fail state of `contents` only, so it counts as read and gives no bytes.
  ok = static_cast<bool>(in);
  return contents.str();
}

// MATRIX made only where no entry is, whole when it takes the name, and held under larder's
// lock from then until the command ends.
bool write_new_matrix(const std::string& bytes) {
  try {
    return DiskFiles(".").create(std::string(formats::kMatrixName), bytes);
  } catch (const FileError&) {
    // An entry that took the name meanwhile and a failed write both reach copy_sample as false,
    // and it has one message for the two.
    return false;
  }
}

}  // namespace

int start_package(const Installation& installation) {
  const std::filesystem::path gate = installation.programs / "gate";
  // find_installation falls back to the command's own folder without looking for gate there, so
  // gate can still be missing. This is tested before the MATRIX question, so that nobody is asked
  // to confirm a start that cannot happen.
  if (::access(gate.c_str(), X_OK) != 0) {
    std::cerr << "mixmate: the programs are missing from " << installation.programs.string()
              << "; reinstall mixmate.\n";
    return 1;
  }
  const MatrixPresence presence = matrix_presence();
  // A missing or unreadable MATRIX does not prevent the start; it only brings the message and, on
  // a terminal, the question.
  if (presence != MatrixPresence::loadable) {
    say_no_matrix(presence);
    if (!confirmed_start()) return 1;
  }
  // execl replaces the process without flushing C++ streams, so text still buffered, as when
  // output goes to a pipe, would be lost.
  std::cout.flush();
  ::execl(gate.c_str(), gate.c_str(), static_cast<char*>(nullptr));
  // A successful execl does not return, so this point is reached only when it failed.
  std::cerr << "mixmate: cannot start " << gate.string() << ": " << std::strerror(errno) << "\n";
  return 1;
}

int copy_sample(const Installation& installation) {
  // This early look gives the clear message. That nothing is overwritten rests on
  // write_new_matrix, which also refuses an entry made after this check.
  if (matrix_presence() != MatrixPresence::none) {
    std::cerr << "mixmate: this folder already has an ingredient database (MATRIX); it is left as "
                 "it is.\n";
    return 1;
  }
  bool read = false;
  const std::string bytes = file_bytes(installation.sample, read);
  // The order matters: when the sample could not be read, write_new_matrix is not called, so no
  // empty MATRIX is left behind to block the next attempt.
  if (!read || !write_new_matrix(bytes)) {
    std::cerr << "mixmate: cannot copy the sample database from " << installation.sample.string()
              << "\n";
    return 1;
  }
  std::cout << "mixmate: copied the sample ingredient database into "
            << (std::filesystem::current_path() / "MATRIX").string() << "\n";
  return 0;
}

// Prose goes through filled_text and the two tables through help_entry, so both follow `width`;
// the usage lines and the heading of the command list are put in as they stand.
std::string launcher_usage(const Installation& installation, size_t width) {
  struct Entry {
    const char* term;
    const char* description;
  };
  static constexpr Entry kStarts[] = {
      {"mixmate", "start mixmate in the current folder"},
      {"mixmate --sample",
       "copy the sample ingredient database (MATRIX) into the current folder; a MATRIX "
       "already there is never overwritten"},
      {"mixmate --help", "show this help and exit"},
      {"mixmate --version", "show the version and exit"},
  };
  // The table is written by hand and not drawn from the command definitions, so a new command
  // appears in this help only once it has an entry here.
  static constexpr Entry kCommands[] = {
      {"formulate",
       "the least-cost ration of an .NGR and a .req file, or of a ration file (.toml)"},
      {"requirements", "the requirements of a class of cattle, as gauge computes them"},
      {"feeds", "the ingredient database (MATRIX) as a CSV table, out and in"},
      {"select", "an .NGR of named database ingredients with restrictions"},
      {"refresh", "an .NGR's prices and analyses taken anew from MATRIX"},
      {"sweep", "the map of the ration as a price or a limit runs over a range"},
      {"verify", "a saved JSON answer of formulate proved exactly"},
      {"ration new", "the ration file of an .NGR and a .req, to add limits to"},
      {"sheet", "the feeding sheet of a ration for a pen, in mixer loads"},
      {"show", "a ration saved by formulate --save"},
      {"compare", "two saved rations side by side"},
      {"plan", "the pens of a farm file fed together from the stock on hand"},
      {"help", "the help of a command (mixmate help feeds import)"},
  };
  std::string out =
      "Usage: mixmate [--sample | --help | --version]\n"
      "       mixmate COMMAND [OPTIONS]   (mixmate help COMMAND)\n"
      "\n" +
      filled_text("Least-cost feed formulation for cattle, on an 80 x 25 colour text screen.",
                  width) +
      "\n";
  // The longest term, "mixmate --version", takes 2 + 17 = 19 columns, which leaves two blanks
  // before column 21. A term of 19 characters or more would push its description onto the next
  // line.
  for (const Entry& e : kStarts) out += help_entry(e.term, e.description, 21, width);
  out += "\nCommands for the shell and for scripts:\n";
  // Here the longest term is "requirements", 2 + 12 = 14 columns, so every description starts
  // beside its term at column 17.
  for (const Entry& e : kCommands) out += help_entry(e.term, e.description, 17, width);
  // filled_text already ends its last line, so each "\n" added around it makes a blank line. The
  // two README lines at the end have none between them and stand together.
  out += "\n" +
         filled_text(
             "mixmate keeps all its data in the current folder: MATRIX (the ingredient "
             "database), *.NGR (chosen ingredients) and *.req (requirements of a class "
             "of cattle). Printed reports are appended to PRINTER.TXT there, or to the "
             "file named by MIXMATE_PRINTER (MIXMATE_PRINTER='|lp' pipes each report to "
             "a command).",
             width) +
         "\n" + filled_text("Documentation: " + (installation.docs / "README.md").string(), width) +
         filled_text("Sample database and its sources: " +
                         (installation.sample.parent_path() / "README.md").string(),
                     width);
  return out;
}

}  // namespace mixmate::cli

// Printer output: lines built with tabs and sent to the destination as they end; the
// destinations are a file appended to (PRINTER.TXT by default) or a pipe to a command.
#include "console/printer.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace mixmate {

namespace {

class FilePrinter : public PrinterDestination {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  void open() override {
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) throw PrinterFailure(path_ + ": " + std::strerror(errno));
  }
  void write(std::string_view bytes) override {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0)
      throw PrinterFailure(path_ + ": " + std::strerror(errno));
  }
  void close() override {
    FILE* file = file_;
    file_ = nullptr;
    if (file != nullptr && std::fclose(file) != 0) throw PrinterFailure(path_ + ": " + std::strerror(errno));
  }

 private:
  std::string path_;
  FILE* file_ = nullptr;
};

// The command's own error messages go to a scratch file, not over the screen; the first
// line of them becomes the reason when the command fails.
class PipePrinter : public PrinterDestination {
 public:
  explicit PipePrinter(std::string command) : command_(std::move(command)) {}
  ~PipePrinter() override {
    if (pipe_ != nullptr) ::pclose(pipe_);
    forget_messages();
  }
  void open() override {
    std::string path = (std::filesystem::temp_directory_path() / "mixmate-printer-XXXXXX").string();
    const int fd = ::mkstemp(path.data());
    if (fd >= 0) {
      ::close(fd);
      messages_ = path;
    }
    const std::string shell = messages_.empty() ? command_ : "{ " + command_ + " ; } 2>'" + messages_ + "'";
    ::signal(SIGPIPE, SIG_IGN);  // a command that ends early is a failed write, not our end
    pipe_ = ::popen(shell.c_str(), "w");
    if (pipe_ == nullptr) throw PrinterFailure(command_ + ": " + std::strerror(errno));
  }
  void write(std::string_view bytes) override {
    if (std::fwrite(bytes.data(), 1, bytes.size(), pipe_) != bytes.size())
      throw PrinterFailure(command_ + ": the command stopped taking the report");
  }
  void close() override {
    FILE* pipe = pipe_;
    pipe_ = nullptr;
    if (pipe == nullptr) return;
    const int status = ::pclose(pipe);
    const std::string said = first_message_line();
    forget_messages();
    if (status == -1) throw PrinterFailure(command_ + ": " + std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (!said.empty()) throw PrinterFailure(said);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) throw PrinterFailure(command_ + ": no such command");
    throw PrinterFailure(command_ + ": the command failed (status " + std::to_string(WEXITSTATUS(status)) + ")");
  }

 private:
  std::string first_message_line() const {
    std::ifstream in(messages_);
    std::string line;
    std::getline(in, line);
    return line;
  }
  void forget_messages() {
    if (!messages_.empty()) ::unlink(messages_.c_str());
    messages_.clear();
  }
  std::string command_;
  std::string messages_;
  FILE* pipe_ = nullptr;
};

}  // namespace

std::unique_ptr<PrinterDestination> printer_from_environment() {
  const char* setting = std::getenv("MIXMATE_PRINTER");
  std::string target = setting != nullptr && *setting != '\0' ? setting : "PRINTER.TXT";
  if (target[0] == '|') return std::make_unique<PipePrinter>(target.substr(1));
  return std::make_unique<FilePrinter>(target);
}

void CapturedPrinter::open() {
  if (!failure_.empty()) throw PrinterFailure(failure_);
  ++jobs_;
}

void Printer::begin() {
  if (open_) abandon();
  line_.clear();
  column_ = 1;
  destination_.open();
  open_ = true;
}

void Printer::abandon() {
  open_ = false;
  line_.clear();
  column_ = 1;
  try {
    destination_.close();
  } catch (const PrinterFailure&) {
    // the job has already failed; its close says nothing new
  }
}

void Printer::end() {
  if (!open_) return;
  if (!line_.empty()) flush_line();
  open_ = false;
  destination_.close();
}

void Printer::print(std::string_view text) {
  if (!open_) begin();
  line_ += text;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++column_;  // count characters, not UTF-8 continuation bytes
}

void Printer::print_line(std::string_view text) {
  print(text);
  line_break();
}

void Printer::line_break() {
  if (!open_) begin();
  line_ += "\n";
  flush_line();
}

void Printer::flush_line() {
  try {
    destination_.write(line_);
  } catch (const PrinterFailure&) {
    abandon();  // a failed job is closed, so the next one starts afresh
    throw;
  }
  line_.clear();
  column_ = 1;
}

void Printer::tab(int column) {
  if (column_ > column) line_break();
  space(column - column_);
}

void Printer::space(int count) {
  if (count > 0) print(std::string(static_cast<size_t>(count), ' '));
}

void Printer::form_feed() { print("\f"); }

}  // namespace mixmate

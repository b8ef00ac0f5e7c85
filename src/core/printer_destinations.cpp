// A file (or FIFO) opened without blocking, so a FIFO with no reader is a failure at once;
// and a command run by the shell in a process group of its own, so a job that takes too
// long or is cancelled can be stopped whole. Its exit is awaited through a pidfd in poll().
#include "core/printer_destinations.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/job_output.hpp"

namespace mixmate {

namespace {

class FilePrinter : public PrinterDestination {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  void open(PrinterWait& wait) override {
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
      throw PrinterFailure(errno == ENXIO ? "no reader" : path_ + ": " + std::strerror(errno));
    out_ = std::make_unique<JobOutput>(wait, path_, "the reader", fd);
  }
  void write(std::string_view bytes) override { out_->write(bytes); }
  void close() override {
    if (out_ == nullptr) return;
    const bool closed = out_->close_fd();
    const int saved_errno = errno;
    out_.reset();
    if (!closed) throw PrinterFailure(path_ + ": " + std::strerror(saved_errno));
  }

 private:
  std::string path_;
  std::unique_ptr<JobOutput> out_;
};

// The command's own error messages go to a scratch file, not over the screen; the first
// line of them becomes the reason when the command fails.
class PipePrinter : public PrinterDestination {
 public:
  explicit PipePrinter(std::string command) : command_(std::move(command)) {}
  ~PipePrinter() override { stop(); }
  void open(PrinterWait& wait) override;
  void write(std::string_view bytes) override;
  void close() override;

 private:
  void start(int input, int messages);
  bool reaped();
  bool ended(int timeout_ms);
  void stop();
  void check_status() const;
  std::string first_message_line() const;
  void forget_messages();

  std::string command_;
  std::string messages_;
  std::unique_ptr<JobOutput> out_;
  pid_t pid_ = -1;
  int pidfd_ = -1;
  int status_ = 0;
};

void PipePrinter::open(PrinterWait& wait) {
  std::string path = (std::filesystem::temp_directory_path() / "mixmate-printer-XXXXXX").string();
  const int messages = ::mkostemp(path.data(), O_CLOEXEC);
  if (messages >= 0) messages_ = path;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    if (messages >= 0) ::close(messages);
    throw PrinterFailure(command_ + ": " + std::strerror(errno));
  }
  start(ends[0], messages);
  const int saved_errno = errno;
  ::close(ends[0]);
  if (messages >= 0) ::close(messages);
  if (pid_ < 0) {
    ::close(ends[1]);
    throw PrinterFailure(command_ + ": " + std::strerror(saved_errno));
  }
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  out_ = std::make_unique<JobOutput>(wait, command_, "the command", ends[1]);
}

// The child reads the report on its standard input, writes its messages to the scratch
// file and leads a process group of its own.
void PipePrinter::start(int input, int messages) {
  const char* argv[] = {"/bin/sh", "-c", command_.c_str(), nullptr};
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::dup2(input, STDIN_FILENO);
    if (messages >= 0) ::dup2(messages, STDERR_FILENO);
    ::execv(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  if (pid_ < 0) return;
  ::setpgid(pid_, pid_);
  pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

void PipePrinter::write(std::string_view bytes) {
  try {
    out_->write(bytes);
  } catch (const PrinterFailure&) {
    stop();
    throw;
  }
}

bool PipePrinter::reaped() {
  if (pid_ < 0) return true;
  if (::waitpid(pid_, &status_, WNOHANG) != pid_) return false;
  pid_ = -1;
  if (pidfd_ >= 0) ::close(pidfd_);
  pidfd_ = -1;
  return true;
}

// Without a pidfd the wait is a plain sleep between two looks.
bool PipePrinter::ended(int timeout_ms) {
  if (reaped()) return true;
  pollfd exit{pidfd_, POLLIN, 0};
  ::poll(&exit, pidfd_ >= 0 ? 1 : 0, timeout_ms);
  return reaped();
}

void PipePrinter::stop() {
  out_.reset();
  if (pid_ > 0) {
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (pidfd_ >= 0) ::close(pidfd_);
  pidfd_ = -1;
  forget_messages();
}

void PipePrinter::close() {
  if (out_ == nullptr) return;
  out_->close_fd();
  try {
    out_->await([this](int timeout_ms) { return ended(timeout_ms); });
  } catch (const PrinterFailure&) {
    stop();
    throw;
  }
  out_.reset();
  const std::string said = first_message_line();
  forget_messages();
  if (WIFEXITED(status_) && WEXITSTATUS(status_) == 0) return;
  if (!said.empty()) throw PrinterFailure(said);
  check_status();
}

void PipePrinter::check_status() const {
  if (WIFEXITED(status_) && WEXITSTATUS(status_) == 127)
    throw PrinterFailure(command_ + ": no such command");
  if (WIFSIGNALED(status_))
    throw PrinterFailure(command_ + ": the command was stopped by signal " +
                         std::to_string(WTERMSIG(status_)));
  throw PrinterFailure(command_ + ": the command failed (status " +
                       std::to_string(WEXITSTATUS(status_)) + ")");
}

std::string PipePrinter::first_message_line() const {
  std::ifstream in(messages_);
  std::string line;
  std::getline(in, line);
  return line;
}

void PipePrinter::forget_messages() {
  if (!messages_.empty()) ::unlink(messages_.c_str());
  messages_.clear();
}

}  // namespace

std::unique_ptr<PrinterDestination> file_printer(std::string path) {
  return std::make_unique<FilePrinter>(std::move(path));
}

std::unique_ptr<PrinterDestination> pipe_printer(std::string command) {
  return std::make_unique<PipePrinter>(std::move(command));
}

}  // namespace mixmate

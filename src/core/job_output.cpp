// Print job output: a write that would block waits in poll() for the reader, and a write to
// a reader that has gone is a failed job, not a SIGPIPE that ends the program.
#include "core/job_output.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/wait_scale.hpp"

namespace mixmate {

namespace {

constexpr int kQuietMs = 200;  // a destination this quick gets no notice on the screen
constexpr int kStepMs = 100;   // how long each wait through the PrinterWait lasts at most

ssize_t write_without_sigpipe(int fd, std::string_view bytes) {
  sigset_t pipe_signal, before;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
  const ssize_t n = ::write(fd, bytes.data(), bytes.size());
  const int saved_errno = errno;
  if (n < 0 && saved_errno == EPIPE) {
    const timespec no_wait{};
    ::sigtimedwait(&pipe_signal, nullptr, &no_wait);  // takes the SIGPIPE this write raised
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = saved_errno;
  return n;
}

}  // namespace

JobOutput::JobOutput(PrinterWait& wait, std::string name, std::string_view taker, int fd)
    : wait_(wait),
      name_(std::move(name)),
      taker_(taker),
      deadline_(wait.now() +
                std::chrono::milliseconds(scaled_wait_ms(PrinterDestination::kJobSeconds * 1000))),
      fd_(fd) {}

JobOutput::~JobOutput() { close_fd(); }

bool JobOutput::close_fd() {
  const int fd = fd_;
  fd_ = -1;
  return fd < 0 || ::close(fd) == 0;
}

void JobOutput::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write_without_sigpipe(fd_, bytes);
    if (n >= 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (errno == EAGAIN) {
      await([this](int timeout_ms) {
        pollfd out{fd_, POLLOUT, 0};
        return ::poll(&out, 1, timeout_ms) > 0;
      });
    } else if (errno == EPIPE) {
      throw PrinterFailure(name_ + ": " + taker_ + " stopped taking the report");
    } else if (errno != EINTR) {
      throw PrinterFailure(name_ + ": " + std::strerror(errno));
    }
  }
}

void JobOutput::await(const std::function<bool(int timeout_ms)>& ready) {
  if (ready(kQuietMs)) return;
  for (;;) {
    if (wait_.now() >= deadline_)
      throw PrinterFailure(name_ + ": not done within " +
                           std::to_string(PrinterDestination::kJobSeconds) +
                           " seconds, so the job was stopped");
    if (!wait_.wait(kStepMs)) throw PrintCancelled();
    if (ready(0)) return;
  }
}

}  // namespace mixmate

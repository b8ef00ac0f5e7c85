// Signal handlers over a few globals: the saved and the program's terminal modes and a
// non-blocking self-pipe that wakes the key wait.
#include "console/terminal_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace mixmate::terminal_signals {

namespace {

termios g_saved{};
termios g_program{};
volatile sig_atomic_t g_program_mode = 0;
int g_wake[2] = {-1, -1};

// every signal whose default ends the program, but for the stop signals, SIGXFSZ (ignored, so
// a write over the file-size limit fails) and SIGTRAP and SIGPROF (a debugger's, a profiler's)
constexpr int kFatalSignals[] = {SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGSEGV, SIGABRT,
                                 SIGBUS,  SIGFPE,  SIGILL,    SIGPIPE, SIGALRM, SIGUSR1,
                                 SIGUSR2, SIGXCPU, SIGVTALRM, SIGSYS};

void give_terminal_back(int when) {
  if (g_program_mode == 0) return;
  ::tcsetattr(STDIN_FILENO, when, &g_saved);
  [[maybe_unused]] const ssize_t ignored =
      ::write(STDOUT_FILENO, kRestoreSequence.data(), kRestoreSequence.size());
}

void wake() {
  const int saved_errno = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(g_wake[1], "w", 1);
  errno = saved_errno;
}

void on_fatal_signal(int number) {
  give_terminal_back(TCSAFLUSH);
  ::signal(number, SIG_DFL);
  ::raise(number);  // delivered when the handler returns (a fault: when it recurs)
}

void handle(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

// Sets the program's mode again and asks for a repaint.
void take_terminal_again() {
  if (g_program_mode != 0) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_program);
  wake();
}

void on_resume(int) {
  const int saved_errno = errno;
  take_terminal_again();
  errno = saved_errno;
}

void on_stop(int number) {
  const int saved_errno = errno;
  give_terminal_back(TCSADRAIN);
  ::signal(number, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, number);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(number);  // stops here until resumed; an orphaned process group does not stop
  handle(number, on_stop);
  take_terminal_again();
  errno = saved_errno;
}

void on_window_change(int) { wake(); }

}  // namespace

void install(const termios& saved, const termios& program) {
  g_saved = saved;
  g_program = program;
  if (g_wake[0] >= 0) return;
  if (::pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;
  for (int number : kFatalSignals) handle(number, on_fatal_signal);
  handle(SIGTSTP, on_stop);
  handle(SIGCONT, on_resume);
  handle(SIGWINCH, on_window_change);
}

void set_program_mode(bool active) { g_program_mode = active ? 1 : 0; }

int wake_fd() { return g_wake[0]; }

void drain_wake() {
  char buffer[64];
  while (::read(g_wake[0], buffer, sizeof buffer) > 0) {
  }
}

void suspend() { ::kill(0, SIGTSTP); }

}  // namespace mixmate::terminal_signals

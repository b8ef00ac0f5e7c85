// The signals a full-screen program must answer, handled with async-signal-safe calls only:
// fatal ones give the terminal back and then take their default course; a stop gives it
// back and stops; a resume sets the program's mode again; a resume or a window-size change
// wakes the key wait through a pipe so the screen can be drawn again.
#pragma once

#include <termios.h>

#include <string_view>

namespace mixmate::terminal_signals {

// What puts the terminal's colours, cursor shape and cursor back; the cursor goes to row 25.
inline constexpr std::string_view kRestoreSequence = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[25;1H";

// Installs the handlers once; `saved` is the terminal as found, `program` the program's mode.
void install(const termios& saved, const termios& program);
// Whether the terminal is in the program's mode, so the handlers have something to restore.
void set_program_mode(bool active);
// Readable after a resume or a change of the window size.
int wake_fd();
// Reads away what made wake_fd() readable.
void drain_wake();
// Stops the process as Ctrl-Z does in line mode: terminal restored first, set up on resume.
void suspend();

}  // namespace mixmate::terminal_signals

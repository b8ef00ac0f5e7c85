#!/usr/bin/env bash
# Suspend, resume, resize and repaint in a real terminal: Ctrl-Z (and kill -TSTP) gives the
# shell a terminal in line mode and fg brings back the very screen; a window shrunk below
# 80 x 25 shows a notice and the screen comes back whole when it is large enough; Ctrl-L,
# no key to the program, repaints a spoilt screen; fatal signals leave `stty -a` as it was.
source "$(dirname "$0")/tmux_lib.sh"

tmx() { tmux -L "$E2E_SOCKET" "$@"; }

# A shell in the pane, for job control; the program runs in the foreground under it.
start_shell() {
  tmx kill-session -t e2e 2>/dev/null || true
  tmx -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" bash --norc --noprofile
  tmx set-option -s exit-empty off >/dev/null
  tmx set-option -t e2e status off >/dev/null
  e2e_type "PS1='$ '; ulimit -c 0; clear"
  e2e_keys Enter
  e2e_settle
}

program_pid() {  # PROGRAM, run by the pane's shell directly or through bash -c
  local shell_pid="$(tmx display -p -t e2e '#{pane_pid}')"
  pgrep -P "$shell_pid" -x "$1" || pgrep -P "$(pgrep -P "$shell_pid" -x bash)" -x "$1"
}

same_screen() {  # KEPT-SCREEN WHAT
  local now
  for _ in $(seq 30); do
    now="$(e2e_screen_colours)"
    [ "$now" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the screen is not as before: $(diff <(echo "$1") <(echo "$now") | head -10)"
}

# Ctrl-Z and kill -TSTP, then fg
start_shell
e2e_type "$MIXMATE_BIN/hub"; e2e_keys Enter
e2e_wait_for "Enter Choice"
e2e_settle
kept="$(e2e_screen_colours)"
for how in C-z TSTP; do
  if [ "$how" = C-z ]; then e2e_keys C-z; else kill -TSTP "$(program_pid hub)"; fi
  e2e_wait_for "Stopped"
  e2e_type "stty -a | tr ' ' '\n' | grep -E '^-?(icanon|echo)\$' | tr '\n' ' '; echo END"
  e2e_keys Enter
  e2e_wait_for "icanon echo END" 3  # fails when the terminal is not in line mode with echo
  e2e_type "clear; fg"; e2e_keys Enter
  same_screen "$kept" "fg after $how"
done
e2e_keys Up 4  # the program still answers its keys
e2e_type "echo ENDED"; e2e_keys Enter
e2e_wait_for "ENDED"

# a window shrunk and grown again; Ctrl-L
tmx kill-session -t e2e
e2e_start hub
e2e_wait_for "Enter Choice"
e2e_settle
kept="$(e2e_screen_colours)"
tmx resize-window -t e2e -x 60 -y 20
e2e_wait_for "Please make the window at least 80 x 25" 3
e2e_keys 1  # ignored while the window is too small
tmx resize-window -t e2e -x 80 -y 25
same_screen "$kept" "the window grown again"
printf '\033[2J\033[5;5Hspoilt' >"$(tmx display -p -t e2e '#{pane_tty}')"
e2e_wait_for "spoilt"
e2e_keys C-l
same_screen "$kept" "Ctrl-L"
e2e_keys Up 4
e2e_wait_for "[exit 0]"

# Ctrl-L at a typed entry repaints and types nothing
tmx kill-session -t e2e
e2e_start gauge
e2e_wait_for "What is the size of the breed ?"
e2e_keys 2
e2e_wait_for "How will the roughage be fed ?"
e2e_keys 1
e2e_wait_for "What is the sex of the animal ?"
e2e_keys 3
e2e_wait_for "What is the weight of the animal (kg) ?"
e2e_type "20"
e2e_settle
kept="$(e2e_screen_colours)"
printf '\033[2J' >"$(tmx display -p -t e2e '#{pane_tty}')"
e2e_keys C-l
same_screen "$kept" "Ctrl-L at a typed entry"

# fatal signals: the terminal's settings are as they were before the program (run under a
# shell that does not mend the terminal itself, as an interactive one would)
for signal in SEGV ABRT BUS FPE ILL PIPE ALRM USR1 USR2 XCPU VTALRM SYS; do
  start_shell
  e2e_type "stty -a >before; bash -c '$MIXMATE_BIN/hub; true'; stty -a >after; cmp -s before after && echo SAME; echo '[ex''it]'"
  e2e_keys Enter
  e2e_wait_for "Enter Choice"
  kill "-$signal" "$(program_pid hub)"
  e2e_wait_for "[exit]"
  e2e_screen | grep -qF "SAME" || fail "stty -a differs after $signal: $(diff "$E2E_DIR/before" "$E2E_DIR/after")"
done
echo "suspend, resize and signals end-to-end: ok"

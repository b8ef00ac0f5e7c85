# Helpers for end-to-end tests: one private tmux server per test, a pane of exactly 80 x 25
# running a real program in a scratch folder, keys sent, the screen read back.
set -euo pipefail

: "${MIXMATE_BIN:?MIXMATE_BIN must name the folder of the built programs}"
E2E_SOCKET="mixmate-e2e-$$-${RANDOM}"
E2E_DIR="$(mktemp -d)"
export MIXMATE_PRINTER="${E2E_DIR}/PRINTER.TXT"
# The server's socket goes in a folder of its own, removed with the test's folder.
TMUX_TMPDIR="$(mktemp -d)"
export TMUX_TMPDIR
# The banner and the printer's time limit at a fifth of their length (their full lengths are
# checked on the virtual clock by the unit tests, and by gate_test.sh on the real banner).
export MIXMATE_TEST_WAIT_SCALE="${MIXMATE_TEST_WAIT_SCALE-0.2}"

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_DIR" "$TMUX_TMPDIR"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; echo "---- screen ----" >&2; e2e_screen >&2 || true; exit 1; }

# e2e_start PROGRAM: runs build/bin/PROGRAM in $E2E_DIR; the pane stays after it ends.
e2e_start() {
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" \
    "env TERM=${E2E_TERM:-xterm-256color} MIXMATE_PRINTER='$MIXMATE_PRINTER' MIXMATE_TEST_WAIT_SCALE='$MIXMATE_TEST_WAIT_SCALE' '$MIXMATE_BIN/$1'; printf \"[exit %d]\" \$?; sleep 600"
  # The server outlives its sessions, so a test that kills one and starts the next never
  # reaches a server that is still shutting down.
  tmux -L "$E2E_SOCKET" set-option -s exit-empty off >/dev/null
  tmux -L "$E2E_SOCKET" set-option -t e2e status off >/dev/null
  tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25 >/dev/null 2>&1 || true
}

# e2e_keys KEY...: tmux key names (Enter, Up, Escape, F5) or literal text with -l.
e2e_keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }
e2e_type() { tmux -L "$E2E_SOCKET" send-keys -t e2e -l "$1"; }

e2e_screen() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }
e2e_screen_colours() { tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e; }
e2e_row() { e2e_screen | sed -n "${1}p"; }

# e2e_colours_at TEXT: the SGR foreground and background in force where TEXT first begins on
# the screen, as "97 41" (39 and 49 for the terminal's defaults).
e2e_colours_at() {
  e2e_screen_colours | python3 -c '
import re, sys
screen, fg, bg = sys.stdin.read(), "39", "49"
for m in re.finditer(r"\x1b\[([0-9;]*)m", screen[:screen.index(sys.argv[1])]):
    for p in (m.group(1) or "0").split(";"):
        n = int(p or 0)
        if n == 0: fg, bg = "39", "49"
        elif 30 <= n <= 39 or 90 <= n <= 97: fg = str(n)
        elif 40 <= n <= 49 or 100 <= n <= 107: bg = str(n)
print(fg, bg)' "$1"
}

# e2e_wait_for TEXT [SECONDS]: waits until TEXT is on the screen.
e2e_wait_for() {
  local text="$1" limit="${2:-10}" waited=0
  until e2e_screen | grep -qF -- "$text"; do
    sleep 0.1; waited=$((waited + 1))
    [ "$waited" -lt $((limit * 10)) ] || fail "'$text' did not appear"
  done
}

# e2e_expect_row ROW TEXT: the row holds TEXT (anywhere in it).
e2e_expect_row() { e2e_row "$1" | grep -qF -- "$2" || fail "row $1 does not hold '$2': '$(e2e_row "$1")'"; }

# e2e_settle: gives the program a moment to draw after a key.
# e2e_describe_cattle SEX [FILE]: from gauge's first question, a medium breed fed coarse
# roughage, of sex choice SEX (1 castrate, 2 female, 3 male), 200 kg gaining 1 kg/day, the
# offered fat maximum and fibre minimum, up to the file-name prompt; with FILE the
# requirements are stored under it.
e2e_describe_cattle() {
  e2e_wait_for "What is the size of the breed ?"
  e2e_keys 2
  e2e_wait_for "How will the roughage be fed ?"
  e2e_keys 1
  e2e_wait_for "What is the sex of the animal ?"
  e2e_keys "$1"
  e2e_wait_for "What is the weight of the animal (kg) ?"
  e2e_type "200"; e2e_keys Enter
  e2e_wait_for "What is the expected daily weight change (kg/day) ?"
  e2e_type "1"; e2e_keys Enter
  e2e_wait_for "MAXIMUM amount (g/kg) of FAT"
  e2e_keys Enter
  e2e_wait_for "MINIMUM amount (g/kg) of FIBRE"
  e2e_keys Enter
  e2e_wait_for "Name the file in which to store these requirements"
  [ -z "${2:-}" ] || { e2e_type "$2"; e2e_keys Enter; }
}

# e2e_load_and_solve NGR REQ: in blend's file prompts, both files, then the solve from the grid.
e2e_load_and_solve() {
  e2e_wait_for "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]?"
  e2e_type "$1"; e2e_keys Enter
  e2e_wait_for "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]?"
  e2e_type "$2"; e2e_keys Enter
  e2e_wait_for "FEED FORMULATION"
  e2e_type '\'
}

# e2e_solve_to_menu NGR REQ: both files, the solve and every result screen with no feed fed
# apart, up to the post-solve menu.
e2e_solve_to_menu() {
  e2e_load_and_solve "$1" "$2"
  for _ in 1 2 3 4 5; do
    e2e_wait_for "Press <SPACE> to continue"
    e2e_keys Space
    e2e_settle
    e2e_screen | grep -qF "enter \`0' to end" && break
  done
  e2e_wait_for "enter \`0' to end"
  e2e_keys 0
  e2e_wait_for "(1) PRINT OUT THE RESULTS"
}

e2e_settle() { sleep "${1:-0.3}"; }

#!/usr/bin/env bash
# The real terminal: a window smaller than 80 x 25 or no terminal at all is refused with one
# clear line and the terminal untouched; Ctrl-C and the usual signals leave it usable.
source "$(dirname "$0")/tmux_lib.sh"

# no terminal
if out="$("$MIXMATE_BIN/hub" </dev/null 2>&1 >/dev/null)"; then fail "hub ran without a terminal"; fi
echo "$out" | grep -qF "at least 80 columns and 25 rows" || fail "no clear message without a terminal: $out"

# a small window
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s small -x 70 -y 20 -c "$E2E_DIR" \
  "'$MIXMATE_BIN/hub'; printf '[exit %d]' \$?; sleep 600"
sleep 0.5
small="$(tmux -L "$E2E_SOCKET" capture-pane -p -J -t small)"
echo "$small" | grep -qF "this one has 70 columns and 20 rows" || fail "small window: $small"
echo "$small" | grep -qF "[exit 1]" || fail "small window exit status: $small"

# the terminal types the system is used on: the menu draws and answers its keys under each
for term in screen-256color tmux-256color linux; do
  tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true
  E2E_TERM="$term" e2e_start hub
  e2e_wait_for "Enter Choice"
  e2e_expect_row 17 "│ (1)  ENTER AND SELECT INGREDIENTS │"
  e2e_keys Up 4
  e2e_wait_for "[exit 0]"
done

# signals: every program gives the terminal back in line mode with echo, the cursor shown
cp "$MIXMATE_SOURCE/tests/e2e/fixtures/MATRIX" "$E2E_DIR/MATRIX"
check_restore() {  # PROGRAM TEXT-OF-ITS-FIRST-SCREEN HOW
  local program="$1" text="$2" how="$3"
  tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" bash --norc --noprofile
  e2e_type "PS1='$ '; clear; $MIXMATE_BIN/$program; stty -a | tr ' ' '\n' | grep -E '^-?(icanon|echo)\$' | tr '\n' ' '; echo END"
  e2e_keys Enter
  e2e_wait_for "$text"
  if [ "$how" = C-c ]; then
    e2e_keys C-c
  else
    shell_pid="$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')"
    pkill "-$how" -P "$shell_pid" -x "$program"  # only this test's program
  fi
  e2e_wait_for "END"
  e2e_screen | grep -qF "icanon echo END" || fail "terminal not restored after $how in $program"
}
for how in C-c TERM HUP; do check_restore hub "Enter Choice" "$how"; done
[ -x "$MIXMATE_BIN/gauge" ] && check_restore gauge "Enter Choice" TERM
[ -x "$MIXMATE_BIN/larder" ] && check_restore larder "Choose Option" C-c
[ -x "$MIXMATE_BIN/blend" ] && check_restore blend "These are the ingredients files" HUP
if [ -x "$MIXMATE_BIN/gate" ]; then
  start="$(date +%s)"
  check_restore gate "╝" C-c
  [ $(( $(date +%s) - start )) -le 3 ] || fail "Ctrl-C during gate's banner waited for the banner to end"
fi
echo "terminal end-to-end: ok"

#!/usr/bin/env bash
# The real hub in tmux: its screen and colours, keys that change nothing, no processor use
# while it waits, and QUIT leaving the menu on the screen.
source "$(dirname "$0")/tmux_lib.sh"

e2e_start hub
e2e_wait_for "Enter Choice"
e2e_expect_row 4 "║ LEAST COST FEED FORMULATION ║"
e2e_expect_row 11 "║  MAIN MENU  ║"
e2e_expect_row 19 "│ (3)  FORMULATE DIET               │"
e2e_expect_row 21 "└────────────────────── Enter Choice"
# title in bright white on brown (background 14 shows as colour 6), label bright white on red
e2e_screen_colours | sed -n 4p | grep -qF $'\e[97m\e[43m' || fail "title colours"
e2e_screen_colours | sed -n 21p | grep -qF $'\e[97m\e[41m' || fail "label colours"

before="$(e2e_screen)"
e2e_keys 5 x Up Escape F5 Enter
e2e_settle 0.5
[ "$(e2e_screen)" = "$before" ] || fail "keys other than 1-4 changed the screen"

# no measurable processor use while waiting for a key
pane_pid="$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')"
hub_pid="$(ps -o pid= --ppid "$pane_pid" | tr -d ' ' | head -1)"
[ -n "$hub_pid" ] && [ "$(cat "/proc/$hub_pid/comm")" = hub ] || fail "cannot find the hub process under pane $pane_pid"
ticks() { awk '{print $14 + $15}' "/proc/$hub_pid/stat"; }
t0="$(ticks)"; sleep 2; t1="$(ticks)"
[ $((t1 - t0)) -le 1 ] || fail "hub used $((t1 - t0)) ticks of processor time while waiting"

e2e_keys 4
e2e_wait_for "[exit 0]"
e2e_expect_row 11 "║  MAIN MENU  ║"
e2e_expect_row 17 "│ (1)  ENTER AND SELECT INGREDIENTS │"
echo "hub end-to-end: ok"

#!/usr/bin/env bash
# The real gate in tmux: the banner with its two lines for about five seconds in its colours,
# the notice with its prompt on row 25 and nothing scrolled, no processor use while it waits,
# a key on the notice handing over to hub, and a key typed during the banner answering it.
source "$(dirname "$0")/tmux_lib.sh"

# the banner at its full length
MIXMATE_TEST_WAIT_SCALE=1 e2e_start gate
e2e_wait_for "least-cost feed formulation:"
shown="$(date +%s.%N)"
e2e_expect_row 2 "  ╔═══════"
e2e_expect_row 4 "║       ▄     ▄▄▄▄▄  ▄▄  ▄▄▄▄▄ ▄▄▄▄▄      ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄       ║"
e2e_expect_row 21 "╚════"
[ "$(e2e_row 23)" = "  mixmate  -  least-cost feed formulation:  rations that meet the needs of beef" ] ||
  fail "row 23: '$(e2e_row 23)'"
[ "$(e2e_row 24)" = "          and dairy cattle" ] || fail "row 24: '$(e2e_row 24)'"
# banner in bright white on green (PC 2 is ANSI 2)
e2e_screen_colours | sed -n 10p | grep -qF $'\e[97m\e[42m' || fail "banner colours"

# no measurable processor use during the banner wait
pane_pid="$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')"
gate_pid="$(pgrep -P "$pane_pid" -x gate)"
ticks() { awk '{print $14 + $15}' "/proc/$gate_pid/stat"; }
t0="$(ticks)"; sleep 2; t1="$(ticks)"
[ $((t1 - t0)) -le 1 ] || fail "gate used $((t1 - t0)) ticks of processor time during the banner"

e2e_wait_for "IMPORTANT - READ BEFORE PROCEEDING FURTHER" 10
waited="$(awk -v a="$shown" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')"
awk -v w="$waited" 'BEGIN { exit !(w >= 3.5 && w <= 6.5) }' || fail "the banner stayed $waited seconds"
e2e_expect_row 1 "╔════════════════════════════════════════════╗"
e2e_expect_row 2 "║ IMPORTANT - READ BEFORE PROCEEDING FURTHER ║"
e2e_expect_row 6 "Liability in the use of the"
e2e_expect_row 17 "  Liability for the programs and for the diets formulated with them rests with"
e2e_expect_row 15 "  Contact addresses:"
e2e_expect_row 25 "                          Press any Key to Continue"
e2e_screen_colours | sed -n 25p | grep -qF $'\e[97m\e[41m' || fail "prompt colours"
t0="$(ticks)"; sleep 1; t1="$(ticks)"
[ $((t1 - t0)) -le 1 ] || fail "gate used $((t1 - t0)) ticks of processor time on the notice"

e2e_keys Down
e2e_wait_for "Enter Choice"
e2e_expect_row 11 "║  MAIN MENU  ║"
e2e_keys 4
e2e_wait_for "[exit 0]"

# a key typed while the banner shows answers the notice as soon as it is drawn
tmux -L "$E2E_SOCKET" kill-session -t e2e
e2e_start gate
e2e_wait_for "least-cost feed formulation:"
e2e_type "x"
e2e_wait_for "Enter Choice" 10
e2e_expect_row 4 "║ LEAST COST FEED FORMULATION ║"
echo "gate end-to-end: ok"

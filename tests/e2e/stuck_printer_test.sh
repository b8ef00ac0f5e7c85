#!/usr/bin/env bash
# A printer that does not take the report never holds blend up: a FIFO with no reader is
# reported at once; a command that does not end is waited for with a notice on the screen,
# Escape or Ctrl-C cancels it straight back to the menu, and left alone it is stopped and
# reported after 10 seconds (3 here, as the wait is scaled; the unit tests check the full
# length on the virtual clock). The menu works after each.
export MIXMATE_TEST_WAIT_SCALE=0.3
source "$(dirname "$0")/tmux_lib.sh"

printf '2,0,0\r\n"Hay",0,8,880\r\n"Maize",0,15,880\r\n20\r\n40\r\n8\r\n13.5\r\n90\r\n95\r\n70\r\n50\r\n20\r\n45\r\n4\r\n.3\r\n2\r\n3\r\n1.5\r\n1.2\r\n320\r\n25\r\n\x1a' \
  > "$E2E_DIR/HERD.NGR"
printf '60\r\n10.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n10,"Steers of 300 kg","gaining .5 kg/day","","Roughage is to be fed"\r\n\x1a' \
  > "$E2E_DIR/STEER.REQ"
mkfifo "$E2E_DIR/fifo"

to_result_menu() {  # starts blend with MIXMATE_PRINTER and solves up to the post-solve menu
  tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true
  e2e_start blend
  e2e_solve_to_menu herd steer
}

MIXMATE_PRINTER="$E2E_DIR/fifo"
to_result_menu
e2e_keys 1
e2e_wait_for "Printer not ready: no reader" 3
e2e_keys x
e2e_wait_for "(1) PRINT OUT THE RESULTS"

MIXMATE_PRINTER="|sleep 60"
to_result_menu
for cancel in Escape C-c; do
  e2e_keys 1
  e2e_wait_for "Waiting for the printer - Esc cancels" 3
  e2e_expect_row 16 "Waiting for the printer - Esc cancels"
  e2e_keys "$cancel"
  for _ in $(seq 20); do e2e_screen | grep -qF "Waiting for the printer" || break; sleep 0.1; done
  e2e_screen | grep -qF "Waiting for the printer" && fail "the notice stayed after $cancel"
  e2e_expect_row 19 "(1) PRINT OUT THE RESULTS"
  e2e_screen | grep -qF "Printer not ready" && fail "a cancelled job was reported as a failure"
done
start="$(date +%s.%N)"
e2e_keys 1
e2e_wait_for "Printer not ready: sleep 60: not done within 10 seconds, so the job was stopped" 8
waited="$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')"
awk -v w="$waited" 'BEGIN { exit !(w >= 3) }' || fail "the job was stopped after $waited seconds, before its time"
e2e_keys x
e2e_wait_for "(1) PRINT OUT THE RESULTS"
e2e_keys 4
e2e_wait_for "MAIN MENU"

# gauge: the notice on its message row, Escape goes on to the menu
tmux -L "$E2E_SOCKET" kill-session -t e2e
e2e_start gauge
e2e_describe_cattle 3 herd
e2e_wait_for "Do you want to print out these requirements ?"
e2e_keys y
e2e_wait_for "Waiting for the printer - Esc cancels" 3
e2e_expect_row 24 "         Waiting for the printer - Esc cancels"
e2e_keys Escape
e2e_wait_for "MAIN MENU" 3
echo "stuck printer end-to-end: ok"

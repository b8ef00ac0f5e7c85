#!/usr/bin/env bash
# The real blend in tmux: a chosen-ingredient file and a requirement file in the folder,
# both loaded, the grid solved, the ration read from the answers; then "4" hands over to hub.
source "$(dirname "$0")/tmux_lib.sh"

# Hay and maize, energy the only requirement that binds: 545.5 g/kg hay, 454.5 g/kg maize
# at 11.2 c/kg of dry matter.
printf '2,0,0\r\n"Hay",0,8,880\r\n"Maize",0,15,880\r\n20\r\n40\r\n8\r\n13.5\r\n90\r\n95\r\n70\r\n50\r\n20\r\n45\r\n4\r\n.3\r\n2\r\n3\r\n1.5\r\n1.2\r\n320\r\n25\r\n\x1a' \
  > "$E2E_DIR/HERD.NGR"
printf '60\r\n10.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n10,"Dietary requirements for a steer weighing 300 kg","","","Roughage is to be fed"\r\n\x1a' \
  > "$E2E_DIR/herd.req"

e2e_start blend
e2e_wait_for "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]?"
e2e_expect_row 3 "THIS ROUTINE CALCULATES THE MIXTURE OF FEED INGREDIENTS WHICH"
e2e_expect_row 17 "HERD    .NGR"
e2e_type "herd"; e2e_keys Enter
e2e_wait_for "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]?"
e2e_expect_row 17 "HERD    .REQ"
e2e_keys Enter
e2e_wait_for "Warning  -  no such file name"
e2e_wait_for "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]?"
e2e_type "HERD"; e2e_keys Enter

e2e_wait_for "FEED FORMULATION"
e2e_expect_row 6 "Hay       Maize"
e2e_expect_row 9 "ME          8.0      13.5                                  >=  10.5"
e2e_type '\'
e2e_wait_for "ANSWERS"
e2e_wait_for "Press <SPACE> to continue"
e2e_screen | grep -F "Hay" | grep -qF "545.5" || fail "hay share"
e2e_screen | grep -F "Maize" | grep -qF "454.5" || fail "maize share"
e2e_screen | grep -F "MINIMUM COST (c/kg) OF RATION DRY MATTER" | grep -qF "11.2" || fail "minimum cost"

# through the result screens to the menu
for _ in 1 2 3 4 5 6 7 8; do
  e2e_screen | grep -qF "Enter Choice" && break
  if e2e_screen | grep -qF "enter \`0' to end"; then e2e_keys 0; else e2e_keys Space; fi
  e2e_settle
done
e2e_wait_for "(4) GO BACK TO THE MENU"
e2e_keys 4
e2e_wait_for "MAIN MENU"

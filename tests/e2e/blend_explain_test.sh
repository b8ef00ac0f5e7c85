#!/usr/bin/env bash
# The real blend in tmux on two problems no ration can meet, each with its own reason on rows
# 12 to 17 above the post-solve menu: an ME above every feed's, then two minimum shares that
# add up to more than the whole ration. Choice 1 prints the first problem and why.
source "$(dirname "$0")/tmux_lib.sh"

# Hay (8 MJ/kg) and maize (13.5 MJ/kg), then the same feeds as HAY at least 150 g/kg and
# MAIZE at least 900 g/kg.
feeds() {
  printf '%s\r\n"%s",%s,8,880\r\n"%s",%s,15,880\r\n20\r\n40\r\n8\r\n13.5\r\n90\r\n95\r\n70\r\n50\r\n20\r\n45\r\n4\r\n.3\r\n2\r\n3\r\n1.5\r\n1.2\r\n320\r\n25\r\n\x1a' "$@"
}
needs() {
  printf '60\r\n%s\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n10,"Steers of 300 kg","gaining .5 kg/day","","Roughage is to be fed"\r\n\x1a' "$1"
}
feeds "2,0,0" "Hay" 0 "Maize" 0 > "$E2E_DIR/HERD.NGR"
needs 14.4 > "$E2E_DIR/RICH.REQ"
feeds "2,0,2" "HAY" 150 "MAIZE" 900 > "$E2E_DIR/SHARES.NGR"
needs 10 > "$E2E_DIR/STEER.REQ"
report="$E2E_DIR/PRINTER.TXT"

# load NGR REQ: names the two files and solves.
load() {
  e2e_load_and_solve "$1" "$2"
  e2e_wait_for "NO FEASIBLE SOLUTION FOUND"
  e2e_wait_for "(4) GO BACK TO THE MENU"
}

e2e_start blend
load herd rich
e2e_expect_row 12 "ME at least 14.40 MJ/kg: the most these feeds give is 13.50"
e2e_expect_row 13 "Least change: lower ME from 14.40 to 13.50 MJ/kg"
for row in 14 15 16 17; do e2e_row "$row" | grep -qE '^ *$' || fail "row $row is not empty"; done
e2e_expect_row 18 "┌───────────────────────────┐"
e2e_expect_row 23 "└────────────────Enter Choice"

e2e_keys 1
waited=0
until [ -s "$report" ] && grep -qF "Least change: lower ME from 14.40 to 13.50 MJ/kg" "$report"; do
  sleep 0.1; waited=$((waited + 1)); [ "$waited" -lt 100 ] || fail "no explanation in PRINTER.TXT"
done
e2e_wait_for "(1) PRINT OUT THE RESULTS"
grep -qF "Ingredients specified were from file herd.NGR" "$report" || fail "ingredient file name"
grep -qF "Animal requirements were from file   rich.REQ" "$report" || fail "requirement file name"
grep -E '^ {19}ME ' "$report" | grep -qF ">=  14.40" || fail "the ME requirement"
grep -qF "ME at least 14.40 MJ/kg: the most these feeds give is 13.50" "$report" || fail "the reason"
grep -qF "COMPOSITION OF COMPLETE DIET" "$report" && fail "a solution was printed"

e2e_keys 2
load shares steer
e2e_expect_row 12 "HAY at least 150.0 g/kg and MAIZ at least 900.0 g/kg: together 1050.0 g/kg,"
e2e_expect_row 13 "more than the whole ration of 1000.0 g/kg"
e2e_expect_row 14 "Least change: lower MAIZ minimum from 900.0 to 850.0 g/kg"
e2e_row 15 | grep -qE '^ *$' || fail "row 15 is not empty"

e2e_keys 3
e2e_wait_for "FEED FORMULATION"
e2e_screen | grep -qF "NO FEASIBLE SOLUTION FOUND" && fail "choice 3 did not go back to the grid"
echo "PASS"

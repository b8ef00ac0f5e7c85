#!/usr/bin/env bash
# The real blend in tmux from loading through the result screens: the sensitivity screens,
# a split that feeds the hay apart, then choice 1 prints the report into PRINTER.TXT in the
# current folder, and the menu comes back.
source "$(dirname "$0")/tmux_lib.sh"

# Hay and maize, energy the only requirement that binds: 545.5 g/kg hay, 454.5 g/kg maize
# at 11.2 c/kg of dry matter, 10 kg of dry matter a day.
printf '2,0,0\r\n"Hay",0,8,880\r\n"Maize",0,15,880\r\n20\r\n40\r\n8\r\n13.5\r\n90\r\n95\r\n70\r\n50\r\n20\r\n45\r\n4\r\n.3\r\n2\r\n3\r\n1.5\r\n1.2\r\n320\r\n25\r\n\x1a' \
  > "$E2E_DIR/HERD.NGR"
printf '60\r\n10.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n10,"Steers of 300 kg","gaining .5 kg/day","","Roughage is to be fed"\r\n\x1a' \
  > "$E2E_DIR/STEER.REQ"

# No printer named: the report goes to PRINTER.TXT in the current folder.
MIXMATE_PRINTER=""
report="$E2E_DIR/PRINTER.TXT"

e2e_start blend
e2e_wait_for "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]?"
e2e_type "herd"; e2e_keys Enter
e2e_wait_for "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]?"
e2e_type "steer"; e2e_keys Enter
e2e_wait_for "FEED FORMULATION"
e2e_type '\'
e2e_wait_for "ANSWERS"
e2e_wait_for "Press <SPACE> to continue"
e2e_keys Space
e2e_wait_for "COMPOSITION OF COMPLETE DIET ON FRESH WEIGHT BASIS"
e2e_keys Space

e2e_wait_for "These are the components which constrained the formulation of"
e2e_row 7 | grep -qE '^ {13}ME +1\.273 *$' || fail "ME is not the only constraining component"
e2e_row 8 | grep -qE '^ *$' || fail "more than ME constrains"
e2e_screen | grep -qF "The following components are over-supplied or over-restricted" || fail "no over-supplied list"
e2e_screen | grep -E '^ {13}Fat ' | grep -qF "30.909" || fail "fat is not 30.909 below its maximum"
e2e_keys Space
e2e_wait_for "APPROXIMATE COMPOSITION OF COMPLETE DIET"
e2e_screen | grep -E '^ {15}ME ' | grep -qF "10.50         >=  10.50" || fail "ME content beside its requirement"
e2e_keys Space

e2e_wait_for "enter \`0' to end"
hay=$(e2e_screen | sed -n 's/^ \{24\}\([0-9]\)   Hay *$/\1/p')
[ -n "$hay" ] || fail "hay is not listed for the split"
e2e_keys 7     # beyond the two entries: a beep, nothing else
e2e_settle
e2e_row 19 | grep -q '[0-9]' && fail "a key beyond the entries was accepted"
e2e_type "$hay"; e2e_keys 0
e2e_wait_for "Hay is to be excluded, is this correct ?"
e2e_expect_row 24 "TYPE 'Y(es)' or 'N(o)'"
e2e_keys y
e2e_wait_for "COMPOSITION OF CONCENTRATE PORTION OF THE DIET"
e2e_screen | grep -E '^ {13}Maize ' | grep -qE '%1000\.0 +%1000\.0' || fail "maize alone is not 1000 g/kg"
e2e_screen | grep -F "COST OF CONCENTRATE (c/ANIMAL/DAY)" | grep -qF "68.2" || fail "concentrate cost"
e2e_screen | grep -F "COST OF ROUGHAGE (c/ANIMAL/DAY)" | grep -qF "43.6" || fail "roughage cost"
e2e_keys Space
e2e_wait_for "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET"
e2e_keys Space

e2e_wait_for "(1) PRINT OUT THE RESULTS"
[ ! -e "$report" ] || fail "a report was printed before it was asked for"
e2e_keys 1
waited=0
until [ -s "$report" ] && grep -qF "Animal requirements were from file   steer.REQ" "$report"; do
  sleep 0.1; waited=$((waited + 1)); [ "$waited" -lt 100 ] || fail "no report in PRINTER.TXT"
done
e2e_wait_for "(1) PRINT OUT THE RESULTS"
e2e_screen | grep -qF "NO INGREDIENTS EXCLUDED" && fail "the screen was not cleared after the report"

grep -qE '^ {9}DATE {15}[0-9]{2}-[0-9]{2}-[0-9]{4} {6}TIME {8}[0-9]{2}:[0-9]{2}:[0-9]{2}$' "$report" || fail "report header"
grep -qF "Steers of 300 kg" "$report" || fail "description"
grep -E '^ {19}Hay ' "$report" | grep -qF "545.5" || fail "hay in the whole diet"
grep -qF "Hay can be excluded from the concentrate" "$report" || fail "split sentence"
grep -E '^ {23}Maize ' "$report" | grep -qF "%1000.0" || fail "maize in the concentrate"
grep -E '^ {14}Hay ' "$report" | grep -qF "70.40   Maize      132.00" || fail "ingredients considered"
grep -qF "Ingredients specified were from file herd.NGR" "$report" || fail "ingredient file name"
# The price ranges: hay keeps its share up to maize's price per kg of dry matter (15 c/kg,
# 132 $/tonne), maize from hay's (8 c/kg, 70.40 $/tonne); ME from hay's 8 to maize's 13.5,
# the least cost 8 and 15 c/kg at the two ends.
grep -qF "PRICE RANGES" "$report" || fail "no price ranges page"
grep -E '^ {9}Hay  ' "$report" | tail -1 | grep -qE 'up to +132\.00 +up to +15\.00' || fail "hay's price range"
grep -E '^ {9}Maize  ' "$report" | tail -1 | grep -qE 'from +70\.40 up +from +8\.00 up' || fail "maize's price range"
grep -E '^ {9}ME +>= ' "$report" | grep -qE '10\.50 +1\.273 +8\.00 +13\.50 +8\.00 +15\.00' || fail "ME's range"
[ "$(tr -cd '\f' < "$report" | wc -c)" -eq 3 ] || fail "three form feeds"

e2e_keys 4
e2e_wait_for "MAIN MENU"

# A printer that cannot be opened: the reason on the screen, a key, and the menu again with
# the solution kept; the program goes on.
tmux -L "$E2E_SOCKET" kill-session -t e2e
MIXMATE_PRINTER="$E2E_DIR/no-such-folder/PRINTER.TXT"
e2e_start blend
e2e_solve_to_menu herd steer
e2e_keys 1
e2e_wait_for "Printer not ready: "
e2e_screen | sed -n '16,17p' | tr '\n' ' ' | tr -s ' ' | grep -qF "no-such-folder/PRINTER.TXT: No such file or directory" ||
  fail "the reason is not shown"
e2e_keys x
e2e_wait_for "(1) PRINT OUT THE RESULTS"
e2e_screen | grep -qF "Printer not ready" && fail "the message stayed after the key"
e2e_keys 4
e2e_wait_for "MAIN MENU"
echo "PASS"

#!/usr/bin/env bash
# The real larder in tmux on a small MATRIX: edit a value and save the database, choose three
# ingredients, restrict one, save HERD.NGR, check both files and hand back to hub.
source "$(dirname "$0")/tmux_lib.sh"

# Five ingredients with FW cost, DM, ME and CP; slots 6 to 98 free.
python3 - "$E2E_DIR/MATRIX" <<'PY'
import sys
names = ["MAIZE", "HAY", "OATS", "BARLEY", "SOYA"]
values = {1: [120.5, 80, 95, 110, 300], 2: [860, 880, 870, 865, 890],
          3: [13.8, 8.5, 11.5, 12.8, 13.3], 4: [90, 110, 105, 100, 480]}
out = "".join('%d,"%s"\r\n' % (k, names[k - 1] if k <= 5 else " %d" % k) for k in range(1, 99))
out += '0,""\r\n'
for c in sorted(values):
    out += "".join("%d,%d,%s\r\n" % (c, k, "%g" % v) for k, v in enumerate(values[c], 1))
open(sys.argv[1], "w", newline="").write(out + "\x1a")
PY

e2e_start larder
e2e_wait_for "Choose Option"
e2e_expect_row 2 "ROUTINE TO STORE DETAILS OF FEEDS AND TO SELECT"
e2e_expect_row 11 "║ INGREDIENTS MENU ║"

# The database grid: FW cost of HAY becomes 85.
e2e_keys 1
e2e_wait_for "INGREDIENT DATABASE"
e2e_expect_row 8 "MAIZE     HAY       OATS      BARLEY    SOYA       6         7"
e2e_expect_row 10 "FW cost    120.50     80.00     95.00    110.00    300.00"
e2e_keys Right
e2e_type "85"
e2e_keys Enter
e2e_settle
e2e_expect_row 10 "FW cost    120.50     85.0      95.00"

# Save it through the database menu.
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 1
e2e_wait_for "ARE YOU SURE YOU WISH TO OVERWRITE THE EXISTING FILE"
e2e_keys Y
e2e_wait_for "Use Cursor (ARROW) Keys"
e2e_expect_row 10 "FW cost    120.50     85.00     95.00"
grep -qxF $'1,2,85\r' "$E2E_DIR/MATRIX" || fail "MATRIX does not hold the new FW cost of HAY"
grep -qxF $'1,2,80\r' "$E2E_DIR/MATRIX" && fail "MATRIX still holds the old FW cost of HAY"
cmp -s -n 11 "$E2E_DIR/MATRIX" <(printf '1,"MAIZE"\r\n') || fail "MATRIX does not start with its first name record"
[ "$(tail -c 1 "$E2E_DIR/MATRIX" | od -An -tx1 | tr -d ' ')" = "1a" ] || fail "MATRIX does not end with 0x1A"

# Choose MAIZE, HAY and OATS; restrict HAY to at most 200 g/kg.
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 5
e2e_wait_for "Choose Option"
e2e_keys 2
e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
e2e_keys 1
e2e_wait_for "PRESS <\\> WHEN SELECTION IS COMPLETED"
e2e_keys Enter Right Enter Right Enter
e2e_settle
e2e_expect_row 1 "1)*MAIZE*"
e2e_expect_row 1 "3)*OATS*"
e2e_type '\'
e2e_wait_for "SELECTED INGREDIENTS"
e2e_expect_row 12 "NO INGREDIENTS HAVE BEEN RESTRICTED"
e2e_type "2"
e2e_keys Enter
e2e_wait_for "(1)  INGREDIENT MUST BE LESS THAN THE LIMIT"
e2e_keys 1
e2e_wait_for "WHAT IS THE LIMIT (g/kg)"
e2e_type "200"
e2e_keys Enter
e2e_wait_for "THE FOLLOWING INGREDIENTS HAVE BEEN RESTRICTED"
e2e_expect_row 13 "HAY"
e2e_expect_row 13 "< 200 g/kg"
e2e_type "0"
e2e_keys Enter
e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"

# Save the chosen set as HERD.NGR.
e2e_keys 3
e2e_wait_for "ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS"
e2e_type "HERD"
e2e_keys Enter
e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
[ -f "$E2E_DIR/HERD.NGR" ] || fail "HERD.NGR was not written"
expected=$'3,1,0\r\n"MAIZE",0,14.01163,860\r\n"HAY",-200,9.659091,880\r\n"OATS",0,10.91954,870\r\n'
expected+=$'0\r\n0\r\n0\r\n'                        # Fat
expected+=$'13.8\r\n8.5\r\n11.5\r\n90\r\n110\r\n105\r\n' # ME, CP
for component in RDP UDP Ca Phos Mg Fibre; do expected+=$'0\r\n0\r\n0\r\n'; done
expected+=$'\x1a'
[ "$(od -An -c "$E2E_DIR/HERD.NGR")" = "$(printf '%s' "$expected" | od -An -c)" ] ||
  fail "HERD.NGR holds $(od -An -c "$E2E_DIR/HERD.NGR")"

# Back to the ingredients menu and on to hub.
e2e_keys 7
e2e_wait_for "INGREDIENTS MENU"
e2e_keys 3
e2e_wait_for "MAIN MENU"
echo "larder end-to-end: ok"

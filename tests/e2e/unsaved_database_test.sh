#!/usr/bin/env bash
# The real larder in tmux leaving with a price changed in the database grid: the question
# comes before the hand-over, Escape stays in larder, Y saves MATRIX and goes on to hub.
source "$(dirname "$0")/tmux_lib.sh"
: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"

cp "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/MATRIX"
cp "$E2E_DIR/MATRIX" "$E2E_DIR/before"

e2e_start larder
e2e_wait_for "Choose Option"
e2e_keys 1
e2e_wait_for "Use Cursor (ARROW) Keys"
e2e_type "123"; e2e_keys Enter   # the FW cost of the first feed
e2e_settle
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 5
e2e_wait_for "INGREDIENTS MENU"
e2e_keys 3
e2e_wait_for "THE INGREDIENT DATABASE HAS CHANGES THAT ARE NOT SAVED"
e2e_expect_row 14 "SAVE THEM IN MATRIX ? TYPE 'Y(es)' or 'N(o)', <Esc> TO STAY"
[ "$(e2e_colours_at " SAVE THEM IN MATRIX")" = "97 41" ] || fail "the question is not in the prompt's colours"

# Escape stays in larder with the edit kept.
e2e_keys Escape
e2e_wait_for "INGREDIENTS MENU"
e2e_screen | grep -qF "NOT SAVED" && fail "the question stays after Escape"
cmp -s "$E2E_DIR/MATRIX" "$E2E_DIR/before" || fail "Escape changed MATRIX"

# Y saves as the database menu's replace does, then hub.
e2e_keys 3
e2e_wait_for "THE INGREDIENT DATABASE HAS CHANGES THAT ARE NOT SAVED"
e2e_keys y
e2e_wait_for "MAIN MENU"
grep -qxF $'1,1,123\r' "$E2E_DIR/MATRIX" || fail "MATRIX does not hold the new FW cost"

# Back in larder nothing is unsaved, so leaving asks nothing.
e2e_keys 1
e2e_wait_for "INGREDIENTS MENU"
e2e_keys 3
e2e_wait_for "MAIN MENU"
echo "unsaved database end-to-end: ok"

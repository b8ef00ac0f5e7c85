#!/usr/bin/env bash
# The real larder and gauge in tmux asking before a save replaces a file: HERD.NGR and herd.req
# exist; N to the question goes back to the name prompt with the file kept, Y replaces it.
source "$(dirname "$0")/tmux_lib.sh"
: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"

cp "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/MATRIX"
printf '0,0,0\r\n\032' >"$E2E_DIR/HERD.NGR"
printf 'old\r\n' >"$E2E_DIR/herd.req"

# question_in_prompt_colours: the question stands in 15 on 4, bright white on red in ANSI.
question_in_prompt_colours() {
  local colours
  colours="$(e2e_colours_at "FILE EXISTS - REPLACE IT (Y/N)?")"
  [ "$colours" = "97 41" ] || fail "the question stands in SGR $colours, not the prompt's 97 41"
}

# larder: choose the first feed, save the set as herd.
e2e_start larder
e2e_wait_for "Choose Option"
e2e_keys 2
e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
e2e_keys 1
e2e_wait_for "PRESS <\\> WHEN SELECTION IS COMPLETED"
e2e_keys Enter
e2e_type '\'
e2e_wait_for "SELECTED INGREDIENTS"
e2e_type "0"; e2e_keys Enter
e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
e2e_keys 3
e2e_wait_for "ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS"
e2e_type "herd"; e2e_keys Enter
e2e_wait_for "FILE EXISTS - REPLACE IT (Y/N)?"
e2e_expect_row 10 "FILE EXISTS - REPLACE IT (Y/N)?"
question_in_prompt_colours
e2e_keys n
e2e_settle
e2e_expect_row 9 "ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS [.NGR]"
e2e_screen | grep -qF "FILE EXISTS" && fail "the question stays after N"
[ "$(od -An -c "$E2E_DIR/HERD.NGR")" = "$(printf '0,0,0\r\n\032' | od -An -c)" ] || fail "N replaced HERD.NGR"
e2e_type "herd"; e2e_keys Enter
e2e_wait_for "FILE EXISTS - REPLACE IT (Y/N)?"
e2e_keys y
e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
head -c 6 "$E2E_DIR/HERD.NGR" | grep -qF "1,0,0" || fail "Y did not replace HERD.NGR"
[ "$(ls "$E2E_DIR" | grep -ci '^herd\.ngr$')" -eq 1 ] || fail "a second HERD.NGR was written"

# On through hub to gauge: a 200 kg steer stored under the name of herd.req.
e2e_keys 7
e2e_wait_for "INGREDIENTS MENU"
e2e_keys 3
e2e_wait_for "MAIN MENU"
e2e_keys 2
e2e_describe_cattle 1 herd
e2e_wait_for "FILE EXISTS - REPLACE IT (Y/N)?"
e2e_expect_row 22 "FILE EXISTS - REPLACE IT (Y/N)?"
question_in_prompt_colours
e2e_keys n
e2e_wait_for "Name the file in which to store these requirements"
[ "$(cat "$E2E_DIR/herd.req")" = $'old\r' ] || fail "N replaced herd.req"
e2e_type "herd"; e2e_keys Enter
e2e_wait_for "FILE EXISTS - REPLACE IT (Y/N)?"
e2e_keys y
e2e_wait_for "Do you want to print out these requirements ?"
[ "$(sed -n 1p "$E2E_DIR/herd.req")" = $'50\r' ] || fail "Y did not replace herd.req"
e2e_keys n
e2e_wait_for "MAIN MENU"
echo "overwrite end-to-end: ok"

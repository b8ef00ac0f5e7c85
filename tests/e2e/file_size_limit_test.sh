#!/usr/bin/env bash
# larder under a file-size limit smaller than MATRIX: the save fails as on a full disk, says
# so and keeps the old file, and larder goes on with the edits still on the screen.
source "$(dirname "$0")/tmux_lib.sh"

: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"
cp "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/MATRIX"
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" \
  "ulimit -f 4; env TERM=xterm-256color '$MIXMATE_BIN/larder'; printf '[exit %d]' \$?; sleep 600"
tmux -L "$E2E_SOCKET" set-option -t e2e status off >/dev/null
e2e_wait_for "Choose Option"
e2e_keys 1
e2e_wait_for "INGREDIENT DATABASE"
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 1
e2e_wait_for "ARE YOU SURE YOU WISH TO OVERWRITE THE EXISTING FILE"
e2e_keys Y
e2e_wait_for "Cannot save MATRIX: File too large"
e2e_expect_row 14 "The previous file has been kept."
cmp -s "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/MATRIX" || fail "MATRIX was changed"
[ "$(ls -A "$E2E_DIR" | grep -c '^\.MATRIX')" -eq 0 ] || fail "a temporary file is left: $(ls -A "$E2E_DIR")"
e2e_keys Space
e2e_wait_for "Use Cursor (ARROW) Keys"
echo "PASS"

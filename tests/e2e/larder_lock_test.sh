#!/usr/bin/env bash
# The real larder and MATRIX as a link to a shared file of mode 600: while another holds the
# file's lock larder may look but not save; a larder of its own holds the lock across a save,
# and the save keeps the link and the mode and replaces the shared file.
source "$(dirname "$0")/tmux_lib.sh"

: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"
mkdir "$E2E_DIR/shared"
cp "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/shared/MATRIX"
chmod 600 "$E2E_DIR/shared/MATRIX"
ln -s shared/MATRIX "$E2E_DIR/MATRIX"

# Another holder of the lock.
(exec 9<"$E2E_DIR/MATRIX" && flock -n 9 && exec sleep 60) &
holder=$!  # the sleep itself holds the lock, so ending it frees the file
e2e_settle 0.5
e2e_start larder
e2e_wait_for "DATABASE IN USE ELSEWHERE - YOU MAY LOOK BUT NOT SAVE"
e2e_expect_row 2 "ROUTINE TO STORE DETAILS OF FEEDS AND TO SELECT"
e2e_keys Space
e2e_wait_for "Choose Option"
e2e_keys 1
e2e_wait_for "INGREDIENT DATABASE"
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 1
e2e_wait_for "Cannot save MATRIX: it is in use elsewhere"
cmp -s "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/shared/MATRIX" || fail "MATRIX was written"
kill "$holder"
wait "$holder" 2>/dev/null || true
tmux -L "$E2E_SOCKET" kill-session -t e2e

# A larder of its own: the lock is held from the start and across the save.
e2e_start larder
e2e_wait_for "Choose Option"
flock -n "$E2E_DIR/MATRIX" true && fail "larder does not hold the lock on MATRIX"
e2e_keys 1
e2e_wait_for "INGREDIENT DATABASE"
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 1
e2e_wait_for "ARE YOU SURE YOU WISH TO OVERWRITE THE EXISTING FILE"
touch -d '2 hours ago' "$E2E_DIR/shared/MATRIX"
e2e_keys Y
e2e_wait_for "Use Cursor (ARROW) Keys"
[ -L "$E2E_DIR/MATRIX" ] || fail "the link was replaced by a file"
[ "$(stat -c %a "$E2E_DIR/shared/MATRIX")" = 600 ] || fail "the mode of MATRIX changed"
[ -n "$(find "$E2E_DIR/shared/MATRIX" -newermt '1 hour ago')" ] || fail "the shared MATRIX was not replaced"
[ "$(ls -A "$E2E_DIR/shared")" = MATRIX ] || fail "a temporary file is left beside MATRIX"
flock -n "$E2E_DIR/MATRIX" true && fail "the lock was lost in the save"
e2e_type '\'
e2e_wait_for "MENU FOR INGREDIENT DATABASE"
e2e_keys 5
e2e_wait_for "Choose Option"
e2e_keys 3
e2e_settle 1
flock -n "$E2E_DIR/MATRIX" true || fail "the lock outlives larder"
echo "PASS"

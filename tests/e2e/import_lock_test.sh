#!/usr/bin/env bash
# The command and the real larder on one MATRIX: while larder has it, an import is refused
# in larder's words and changes nothing; once larder has gone, the import replaces it and
# leaves no lock behind, and a larder started then sees the import.
source "$(dirname "$0")/tmux_lib.sh"

: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"
mixmate="$MIXMATE_BIN/mixmate"
cp "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/MATRIX"
cd "$E2E_DIR"
"$mixmate" feeds export | sed 's/^2,HOMINY,/2,GRITS,/' >renamed.csv

e2e_start larder
e2e_wait_for "Choose Option"
status=0; "$mixmate" feeds import renamed.csv --replace >out 2>err || status=$?
[ $status -eq 2 ] || fail "an import beside larder gave status $status"
grep -qxF "mixmate: MATRIX: it is in use elsewhere" err || fail "the refusal said: $(cat err)"
cmp -s MATRIX "$MIXMATE_SOURCE/data/MATRIX" || fail "the refused import changed MATRIX"
e2e_keys 3
e2e_settle 1
tmux -L "$E2E_SOCKET" kill-session -t e2e

"$mixmate" feeds import renamed.csv --replace >/dev/null || fail "the import after larder failed"
flock -n MATRIX true || fail "the import left MATRIX locked"
e2e_start larder
e2e_wait_for "Choose Option"
e2e_keys 1
e2e_wait_for "GRITS"
echo "PASS"

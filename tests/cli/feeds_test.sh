#!/usr/bin/env bash
# feeds export and import from the shell: the round trip gives the same MATRIX bytes, a
# table with a bad cell leaves MATRIX untouched and names the cell, and an existing MATRIX
# is replaced only with --replace.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX

"$mixmate" feeds export -o feeds.csv || fail "export failed"
"$mixmate" feeds export | cmp -s - feeds.csv || fail "export to standard output differs from -o"
"$mixmate" feeds import feeds.csv -o copy || fail "import failed"
cmp -s copy MATRIX || fail "MATRIX -> CSV -> MATRIX is not byte-identical"

"$mixmate" feeds import feeds.csv 2>err; [ $? -eq 2 ] || fail "import over MATRIX without --replace"
grep -qF -- "--replace" err || fail "the refusal does not mention --replace"
sed 's/^2,HOMINY,150,/2,HOMINY,lots,/' feeds.csv >bad.csv
"$mixmate" feeds import bad.csv --replace 2>err; [ $? -eq 2 ] || fail "a bad table was accepted"
grep -qF "mixmate: bad.csv:3:fw_cost: " err || fail "the bad cell is not named: $(cat err)"
cmp -s MATRIX "$MIXMATE_SOURCE/data/MATRIX" || fail "a refused table touched MATRIX"
sed 's/^2,HOMINY,150,/2,HOMINY,175,/' feeds.csv >new.csv
"$mixmate" feeds import new.csv --replace || fail "import with --replace failed"
"$mixmate" feeds export | grep -q '^2,HOMINY,175,' || fail "--replace did not write the new price"
[ -z "$(ls -A | grep '^\.MATRIX')" ] || fail "a temporary file was left: $(ls -A)"
"$mixmate" feeds export nosuch 2>err; [ $? -eq 2 ] || fail "export of a missing file"
grep -qF "mixmate: nosuch: " err || fail "no message for a missing file: $(cat err)"
echo "feeds: ok"

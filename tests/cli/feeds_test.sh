#!/usr/bin/env bash
# feeds export and import from the shell: the round trip gives the same MATRIX bytes, a
# table with a bad cell leaves MATRIX untouched and names the cell, and an existing MATRIX
# is replaced only with --replace; lines end in LF unless --crlf; an import says what it
# changed and warns of values that look wrong; a file of junk stops with a count; a broken
# database is named with the line of its bad record.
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
printf '1,"HAY"\r\n0,""\r\n1,1,CHEAP\r\n\x1a' >broken
"$mixmate" feeds export broken 2>err; [ $? -eq 2 ] || fail "export of a broken database"
grep -qxF "mixmate: broken:3: text stands where a number belongs" err ||
  fail "the broken record is not named by its line: $(cat err)"

! grep -q $'\r' feeds.csv || fail "export has CR LF without --crlf"
"$mixmate" feeds export | sed 's/$/\r/' | cmp -s - <("$mixmate" feeds export --crlf) || fail "--crlf is not CR LF"
"$mixmate" feeds import feeds.csv -o fresh >out 2>err || fail "import to a new file failed"
grep -qE '^[0-9]+ feeds, all new$' out || fail "no summary after import: $(cat out)"
"$mixmate" feeds import feeds.csv -o fresh --replace >out || fail "import over the same failed"
grep -qE '^[0-9]+ feeds, none changed$' out || fail "unchanged import: $(cat out)"
sed 's/^2,HOMINY,[^,]*,[^,]*,[^,]*,[^,]*,/2,HOMINY,150,890,13,3500,/' feeds.csv >urea.csv
"$mixmate" feeds import urea.csv -o urea >out 2>err || fail "a CP past any feed's was refused: $(cat err)"
grep -qF "urea.csv: warning: HOMINY: CP 3500 g/kg DM, but no feed has over 3000" err ||
  fail "no warning of CP 3500: $(cat err)"
sed 's/^2,HOMINY,[^,]*,[^,]*,/2,HOMINY,150,89,/' feeds.csv >pct.csv
"$mixmate" feeds import pct.csv -o pct >out 2>err || fail "a doubtful DM was refused"
grep -qF "pct.csv: warning: HOMINY: DM 89 g/kg is under 100" err || fail "no DM warning: $(cat err)"
grep -qE '1 changed: HOMINY$' <("$mixmate" feeds import pct.csv -o copy --replace 2>/dev/null) ||
  fail "the summary does not name the changed feed"
sed 's/^2,HOMINY,[^,]*,/2,HOMINY,,/' feeds.csv >empty.csv
"$mixmate" feeds import empty.csv -o x 2>err; [ $? -eq 2 ] || fail "an empty cell was accepted"
grep -qF "empty.csv:3:fw_cost: an empty cell" err || fail "the empty cell is not named: $(cat err)"
sed 's/^2,HOMINY,/2,maize,/; s/^1,MAIZE,/1,MAIZE,/' feeds.csv >case.csv
if grep -q '^[0-9]*,MAIZE,' feeds.csv; then
  "$mixmate" feeds import case.csv -o x 2>err; [ $? -eq 2 ] || fail "names differing in case"
  grep -qF "without regard to letter case" err || fail "case refusal: $(cat err)"
fi
{ head -1 feeds.csv; echo '1,=SUM(A1),1,880,0,0,0,0,0,0,0,0,0'; } >formula.csv
"$mixmate" feeds import formula.csv -o formula || fail "a formula-like name was refused"
"$mixmate" feeds export formula -o formula-out.csv || fail "export of a formula-like name"
grep -qF "1,'=SUM(A1),1,880," formula-out.csv || fail "no text mark: $(cat formula-out.csv)"
"$mixmate" feeds import formula-out.csv -o formula2 && cmp -s formula formula2 ||
  fail "the marked export does not read back"
{ head -1 feeds.csv; for i in $(seq 1 40); do echo "junk$i"; done; } >junk.csv
"$mixmate" feeds import junk.csv -o x 2>err; [ $? -eq 2 ] || fail "junk was accepted"
[ "$(grep -c 'junk.csv:' err)" -eq 20 ] || fail "not twenty faults listed: $(cat err)"
grep -qF "and 20 more faults" err || fail "no count of the rest: $(cat err)"
[ ! -e x ] || fail "a refused import wrote a file"
printf '1,"OATS"\r\n2,"BAD\033[2J"\r\n0,""\r\n2,1,880\r\n\032' >odd
"$mixmate" feeds export odd >out 2>err; [ $? -eq 2 ] || fail "a name with a control byte was exported"
grep -qF "odd:slot 2: a name holds a control character" err || fail "export refusal: $(cat err)"
[ ! -s out ] || fail "a refused export wrote a table"
printf 'damaged' >broken
"$mixmate" feeds import feeds.csv -o broken --replace >out || fail "a damaged database was not replaced"
cmp -s broken fresh || fail "the damaged database does not hold the table"
truncate -s 100M big.csv
"$mixmate" feeds import big.csv -o x 2>err; [ $? -eq 2 ] || fail "a 100 MB file was taken"
grep -qF "big.csv: a feed table has at most" err || fail "no size refusal: $(cat err)"
{ head -1 feeds.csv; head -c 20000000 /dev/urandom; } >noise.csv
"$mixmate" feeds import noise.csv -o x 2>err; [ $? -eq 2 ] || fail "20 MB of noise was taken"
[ "$(wc -l <err)" -le 24 ] || fail "noise gave $(wc -l <err) lines of faults"
grep -qE "and [0-9]+ more faults" err || fail "no count of the faults in the noise: $(tail -3 err)"
echo "feeds: ok"

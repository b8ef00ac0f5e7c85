#!/usr/bin/env bash
# The lock on MATRIX from the shell: an import, and a refresh's read of it, against another
# holder; the sample copied only where no MATRIX is, whole, under the same lock.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
"$mixmate" --sample >/dev/null || fail "--sample failed"
cmp -s MATRIX "$MIXMATE_SOURCE/data/MATRIX" || fail "--sample did not copy the sample"
"$mixmate" feeds export | sed 's/^2,HOMINY,150,/2,HOMINY,175,/' >dearer.csv

# another holder, as larder holds it: through a link to the file, so the link is followed
ln -s MATRIX linked
(exec 9<linked && flock -n 9 && exec sleep 60) & holder=$!
sleep 0.3
for target in MATRIX matrix linked; do
  "$mixmate" feeds import dearer.csv -o "$target" --replace 2>err; status=$?
  [ $status -eq 2 ] || fail "an import into $target beside the holder gave status $status"
  grep -qxF "mixmate: $target: it is in use elsewhere" err || fail "$target: the refusal said: $(cat err)"
done
cmp -s MATRIX "$MIXMATE_SOURCE/data/MATRIX" || fail "a refused import changed MATRIX"
kill "$holder"; wait "$holder" 2>/dev/null; holder=""

"$mixmate" feeds import dearer.csv --replace >/dev/null || fail "the import failed"
"$mixmate" feeds export | grep -q '^2,HOMINY,175,' || fail "the import did not write the price"
flock -n MATRIX true || fail "the import left MATRIX locked"
[ -L linked ] || fail "the link was replaced"
[ -z "$(ls -A | grep '^\.')" ] || fail "a temporary file was left: $(ls -A)"

# a new database where there is none: refused when one is made meanwhile, never replaced
mkdir fresh && cd fresh
"$mixmate" feeds import ../dearer.csv >/dev/null || fail "the import into an empty folder failed"
"$mixmate" feeds import ../dearer.csv 2>err; [ $? -eq 2 ] || fail "an import over MATRIX without --replace"
grep -qF "already there; give --replace to replace it" err || fail "the refusal said: $(cat err)"
echo "matrix lock: ok"

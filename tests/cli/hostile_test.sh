#!/usr/bin/env bash
# The command used as a hostile user or a careless script would: impossible numbers, outputs
# that are not files, failed writes and a file-size limit; each refusal exits 2 and leaves
# every file as it was.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX
"$mixmate" select MAIZE HOMINY MAIZESIL COTCAKE LUCHAY UREA LIMESTON DCP MGOXIDE -o herd ||
  fail "select failed"
steer=(--breed medium --roughage coarse --sex castrate --weight 200 --gain 1)
"$mixmate" requirements "${steer[@]}" -o steer >/dev/null || fail "requirements failed"

# refused numbers: status 2, the range in the message, nothing written
refused() {  # EXPECTED-TEXT [timeout SECONDS] COMMAND...
  local expected="$1"; shift
  if [ "$1" = timeout ]; then "$@" >out 2>err; else "$mixmate" "$@" >out 2>err; fi; local status=$?
  [ $status -eq 2 ] || fail "'$*' gave status $status: $(cat out err)"
  grep -qF -- "$expected" err || fail "'$*' said: $(cat err)"
  [ ! -s out ] || fail "'$*' wrote to standard output: $(cat out)"
}
refused "--mixer is not a number: nan (1 to 100000 kg)" formulate herd.NGR steer.req --head 40 --mixer nan
refused "--mixer is out of range: 1e-300 (1 to 100000 kg)" formulate herd.NGR steer.req --head 40 --mixer 1e-300
refused "--head is not a whole number: 2.5 (1 to 100000 head)" formulate herd.NGR steer.req --head 2.5
refused "--head is out of range: -9223372036854775809 " formulate herd.NGR steer.req --head -9223372036854775809
refused "--fat-max is not a number: nan (0 to 1000 g/kg DM)" requirements "${steer[@]}" --fat-max nan -o nanfat
refused "--weight is not a number: inf " requirements --breed medium --roughage coarse --sex castrate --weight inf --gain 1
refused "--to is not a number: nan " sweep herd.NGR steer.req --price HOMINY --from 0 --to nan
[ ! -e nanfat.req ] || fail "a refused requirement wrote its file"
refused "is too narrow for the precision of the figures" \
  timeout 20 "$mixmate" sweep herd.NGR steer.req --requirement ME --from 10 --to 10.000000000000002 --svg narrow.svg
[ ! -e narrow.svg ] || fail "a refused map drew its picture"

# refresh refuses what select refuses, and a read-only file, leaving the file as it was
cp herd.NGR herd.kept
cp MATRIX MATRIX.kept
grep -v $'^2,2,890\r$' MATRIX.kept >MATRIX  # HOMINY's dry matter record: without it, a DM of 0
refused "HOMINY has a DM of 0" refresh herd.NGR
cmp -s herd.NGR herd.kept || fail "a refused refresh changed the file"
sed 's/^2,"HOMINY"/2,"GRITS"/' MATRIX.kept >MATRIX
refused "the database has no ingredient called HOMINY" refresh herd.NGR
cmp -s herd.NGR herd.kept || fail "a refused refresh changed the file"
sed $'s/^1,2,150\r$/1,2,175\r/' MATRIX.kept >MATRIX
chmod 444 herd.NGR
refused "herd.NGR: no permission to write it" refresh herd.NGR
cmp -s herd.NGR herd.kept || fail "a read-only file was rewritten"
chmod 644 herd.NGR
"$mixmate" refresh herd.NGR >/dev/null || fail "the refresh of the price failed"
cmp -s herd.NGR herd.kept && fail "the price was not refreshed"
cp MATRIX.kept MATRIX

# outputs that are not plain files are written in place, never replaced by a file
"$mixmate" feeds export -o feeds.csv || fail "export failed"
"$mixmate" feeds export -o /dev/stdout | cmp -s - feeds.csv || fail "-o /dev/stdout into a pipe"
mkfifo fifo
cat fifo >from-fifo & reader=$!
"$mixmate" sweep herd.NGR steer.req --price HOMINY --from 0 --to 1750 --svg fifo >/dev/null ||
  fail "--svg into a FIFO failed"
wait "$reader"
[ -p fifo ] || fail "the FIFO was replaced"
grep -q "</svg>" from-fifo || fail "the drawing did not come through the FIFO"
ln -s fifo link-to-fifo
cat link-to-fifo >from-link & reader=$!
"$mixmate" feeds export -o link-to-fifo || fail "-o through a link to a FIFO failed"
wait "$reader"
[ -L link-to-fifo ] && [ -p fifo ] || fail "the link or the FIFO was replaced"
cmp -s from-link feeds.csv || fail "the FIFO did not get the table"
mkfifo req-fifo
timeout 20 cat req-fifo >from-req-fifo & reader=$!
"$mixmate" requirements "${steer[@]}" -o req-fifo >/dev/null || fail "requirements -o a FIFO failed"
wait "$reader"
cmp -s from-req-fifo steer.req || fail "the FIFO did not get the .req file"
[ ! -e req-fifo.req ] || fail "a FIFO was given the default extension"
"$mixmate" sweep herd.NGR steer.req --price HOMINY --from 0 --to 1750 --svg /dev/stdout >both ||
  fail "--svg /dev/stdout failed"
[ "$(head -1 both | cut -d, -f1)" = from ] && [ "$(tail -1 both)" = "</svg>" ] ||
  fail "the map and the drawing are not both on standard output in order"
# device nodes of the test's own (where root may make them), never the system's: a command
# built before this rule would replace them
if [ "$(id -u)" -eq 0 ] && mknod null c 1 3 2>/dev/null && mknod full c 1 7 2>/dev/null; then
  "$mixmate" feeds export -o null || fail "-o a device node failed"
  [ -c null ] || fail "the device node was replaced by a file"
  "$mixmate" feeds export -o full 2>err; [ $? -eq 2 ] || fail "-o a full device gave success"
  grep -qF "mixmate: full: No space left on device" err || fail "-o a full device said: $(cat err)"
  [ -c full ] || fail "the full device node was replaced by a file"
fi

# every failed write is a message and status 2, never a silent success
"$mixmate" feeds export >/dev/full 2>err; [ $? -eq 2 ] || fail "export to a full device gave success"
grep -qF "mixmate: standard output: No space left on device" err || fail "full device said: $(cat err)"
"$mixmate" feeds export >&- 2>err; [ $? -eq 2 ] || fail "export to a closed standard output gave success"
grep -qF "mixmate: standard output: " err || fail "closed standard output said: $(cat err)"
"$mixmate" formulate herd.NGR steer.req --format json >/dev/full 2>/dev/null; [ $? -eq 2 ] ||
  fail "formulate to a full device gave success"
cp feeds.csv kept.csv
(ulimit -f 1; "$mixmate" feeds export -o kept.csv 2>err); [ $? -eq 2 ] || fail "a write over the file-size limit gave success"
grep -qF "mixmate: kept.csv: File too large" err || fail "the file-size limit said: $(cat err)"
cmp -s kept.csv feeds.csv || fail "a write over the file-size limit changed the file"
(ulimit -f 1; "$mixmate" feeds export >big.csv 2>err); [ $? -eq 2 ] || fail "standard output over the limit gave success"
grep -qF "mixmate: standard output: File too large" err || fail "standard output over the limit said: $(cat err)"
[ -z "$(ls -A | grep '^\.')" ] || fail "a temporary file was left: $(ls -A)"

# memory that runs out is a message and status 2, never an abort (where the command starts at
# all under the limit: a sanitizer's build does not)
if (ulimit -v 400000; "$mixmate" --version >/dev/null 2>&1) 2>/dev/null; then
  truncate -s 1G huge.NGR
  (ulimit -v 400000; "$mixmate" formulate huge.NGR steer.req >out 2>err); status=$?
  [ $status -eq 2 ] || fail "running out of memory gave status $status"
  grep -qxF "mixmate: out of memory; nothing was written" err || fail "out of memory said: $(cat err)"
  rm -f huge.NGR
fi
echo "hostile: ok"

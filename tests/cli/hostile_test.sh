#!/usr/bin/env bash
# The command used as a hostile user or a careless script would: impossible numbers, and
# each refusal exits 2 and leaves every file as it was.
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
refused() {  # EXPECTED-TEXT COMMAND...
  local expected="$1"; shift
  "$mixmate" "$@" >out 2>err; local status=$?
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
echo "hostile: ok"

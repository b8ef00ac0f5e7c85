#!/usr/bin/env bash
# Farm plans from the shell: the example farm of three pens sharing maize silage, its
# feeding sheets, a clamp too small for every pen, and farm files refused with their line.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE"/data/examples/* .

text="$("$mixmate" plan farm.toml)" || fail "plan failed"
[ "$(awk '{ if (length($0) > 80) print }' <<<"$text")" = "" ] || fail "a line wider than 80 columns"
for pen in "milkers: 120 head" "dry cows: 30 head" "heifers: 60 head"; do
  grep -qF "PEN $pen" <<<"$text" || fail "no pen $pen"
done
line="$(grep -E '^MAIZESIL +150\.0 ' <<<"$text")" || fail "no stock line: $text"
read -r _ onhand used left lasts worth below <<<"$line"
[ "$used" = 150.0 ] && [ "$left" = 0.0 ] && [ "$lasts" = 30.0 ] || fail "the clamp is not used up: $line"
python3 -c "import sys; w, b = float('$worth'), float('$below'); sys.exit(0 if w > 0 and abs(b - 35 - w) < 0.011 else 1)" ||
  fail "the value of more silage does not add to its price: $line"
grep -qF "LEAST-COST RATION" <<<"$text" || fail "no pen's ration as formulate gives it"
"$mixmate" plan farm.toml --sheets --mixer 3000 | grep -c "^FEEDING SHEET" | grep -qx 3 ||
  fail "not three feeding sheets"

# heifers that must have half their DM as silage, from a clamp of 5 t
sed 's/^MAIZESIL = {}/MAIZESIL = { min = 500 }/' heifer.toml >silage-heifer.toml
sed 's/^MAIZESIL = 150/MAIZESIL = 5/; s/"heifer.toml"/"silage-heifer.toml"/' farm.toml >small.toml
"$mixmate" plan small.toml >out 2>err; [ $? -eq 1 ] || fail "a small clamp did not give status 1"
grep -qF "NO PLAN: the stock on hand cannot carry every pen" out &&
  grep -qE "^The least change: more stock of MAIZESIL [0-9.]+ t" out &&
  grep -qFx "Pens that clash over the stock: heifers" out || fail "no least change: $(cat out)"

refused() {  # EXPECTED-TEXT FARM-TEXT
  printf '%s\n' "$2" >bad.toml
  "$mixmate" plan bad.toml >out 2>err; local status=$?
  [ $status -eq 2 ] || fail "'$2' gave status $status: $(cat out err)"
  grep -qF -- "$1" err || fail "'$2' said: $(cat err)"
  [ ! -s out ] || fail "'$2' wrote: $(cat out)"
}
pen='[[pen]]
name = "a"
ration = "dairy-cow.toml"
head = 10'
refused "bad.toml:1: days must be 1 to 3660" "days = 0
$pen"
refused "bad.toml:2: unknown key \"herd\" in the farm file" "days = 5
herd = 3
$pen"
refused "bad.toml:5: pen a: head must be a whole number" "days = 5
[[pen]]
name = \"a\"
ration = \"dairy-cow.toml\"
head = 2.5"
refused "no pen has this feed" "days = 5
$pen
[stock]
OATS = 3"
refused "practical levels and a most number of feeds are not planned" "days = 5
[[pen]]
name = \"b\"
ration = \"dairy-limits.toml\"
head = 4"
refused "missing.toml" "days = 5
[[pen]]
ration = \"missing.toml\"
head = 4"
refused "two pens named a" "days = 5
$pen
$pen"
exit 0

#!/usr/bin/env bash
# Saved rations from the shell: formulate --save writes a record that show prints as
# formulate did without the files; compare shows a price change and marks it; refusals
# write nothing, and a broken record is named by its line and key.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX
"$mixmate" select MAIZE HOMINY MAIZESIL COTCAKE LUCHAY UREA LIMESTON DCP MGOXIDE \
  --min HOMINY=100 --max UREA=10 -o herd >/dev/null || fail "select failed"
"$mixmate" requirements --breed medium --roughage coarse --sex castrate --weight 200 --gain 1 \
  -o steer >/dev/null || fail "requirements failed"

"$mixmate" formulate herd.NGR steer.req >answer.txt || fail "formulate failed"
"$mixmate" formulate herd.NGR steer.req --format json >answer.json
"$mixmate" formulate herd.NGR steer.req --format csv --save nov >/dev/null || fail "--save failed"
[ -f nov.json ] || fail "no record nov.json"
mkdir elsewhere && mv nov.json elsewhere/ && cd elsewhere
"$mixmate" show nov >shown.txt || fail "show failed"
grep -qE "^Saved [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z as nov from herd.NGR steer.req$" shown.txt ||
  fail "show has no heading: $(head -2 shown.txt)"
diff <(tail -n +3 shown.txt) ../answer.txt >/dev/null || fail "show does not print what formulate did"
"$mixmate" show nov --format json | cmp -s - ../answer.json || fail "show's JSON is not formulate's"
cd ..
mv elsewhere/nov.json .

# a price change a month later: compare names it and marks it
"$mixmate" feeds export | sed 's/^2,HOMINY,150,/2,HOMINY,175,/' >new.csv
"$mixmate" feeds import new.csv --replace >/dev/null && "$mixmate" refresh herd.NGR >/dev/null
"$mixmate" formulate herd.NGR steer.req --save dec.json >/dev/null || fail "second --save failed"
text="$("$mixmate" compare nov dec)" || fail "compare failed"
[ "$(awk '{ if (length($0) > 80) print }' <<<"$text")" = "" ] || fail "a line wider than 80 columns"
grep -qE '^    WITH dec \(saved ' <<<"$text" || fail "a record saved as dec.json is not named dec: $text"
grep -qE "^  HOMINY +150\.00 +175\.00 +\+25\.00  \* \+0\.[0-9]{2}$" <<<"$text" ||
  fail "the price change is not marked: $text"
grep -qE "^  c/kg DM +12\.88 +13\.[0-9]{2} +\+0\.[0-9]{2}$" <<<"$text" || fail "no cost change: $text"
# the same comparison as JSON and as CSV, LF or CR LF ends
"$mixmate" compare nov dec --format json >compare.json || fail "compare --format json failed"
python3 - compare.json <<'PY' || fail "compare's JSON: $(cat compare.json)"
import json, sys
c = json.load(open(sys.argv[1]))
hominy = [x for x in c["changes"] if x["section"] == "prices" and x["label"] == "HOMINY"]
assert len(hominy) == 1 and hominy[0]["a"] == 150 and hominy[0]["b"] == 175, hominy
assert hominy[0]["change"] == 25 and hominy[0]["moved_cost_most"] is True, hominy
cost = c["cost_per_kg_dm"]
assert abs(cost["b"] - cost["a"] - cost["change"]) < 1e-9 and cost["change"] > 0, cost
assert c["a"]["name"] == "nov" and c["b"]["name"].startswith("dec"), c
PY
csv="$("$mixmate" compare nov dec --format csv)" || fail "compare --format csv failed"
[ "$(head -1 <<<"$csv")" = "section,label,a,b,change,effect_c_per_kg_dm,moved_cost_most" ] ||
  fail "compare's CSV header: $csv"
grep -qE "^prices,HOMINY,150,175,25,0\.[0-9]+,yes$" <<<"$csv" || fail "compare's CSV: $csv"
grep -q $'\r' <<<"$csv" && fail "compare's CSV has CR without --crlf"
[ "$("$mixmate" compare nov dec --format csv --crlf | tr -d '\r')" = "$csv" ] &&
  "$mixmate" compare nov dec --format csv --crlf | head -1 | grep -q $'\r$' ||
  fail "compare --crlf does not end lines with CR LF"

# refused: nothing written
"$mixmate" formulate herd.NGR steer.req --head 120 --mixer 6 --save refused >out 2>err
[ $? -eq 2 ] && [ ! -e refused.json ] && [ ! -s out ] || fail "a refused sheet still saved"
"$mixmate" formulate herd.NGR steer.req --save "" >out 2>err; [ $? -eq 2 ] || fail "an empty name saved"
sed 's/"price_fresh_per_tonne": 150.0/"price_fresh_per_tonne": "cheap"/' nov.json >broken.json
"$mixmate" show broken >out 2>err; [ $? -eq 2 ] || fail "a broken record was shown"
line="$(grep -n '"cheap"' broken.json | cut -d: -f1)"
grep -qF "mixmate: broken.json:$line: feeds[1].price_fresh_per_tonne: not a number" err ||
  fail "the broken record says: $(cat err)"
"$mixmate" compare nov missing 2>err; [ $? -eq 2 ] && grep -qF "missing.json" err ||
  fail "a missing record: $(cat err)"
exit 0

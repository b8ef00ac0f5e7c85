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
grep -qE "^  HOMINY +150\.00 +175\.00 +\+25\.00  \* \+0\.[0-9]{2}$" <<<"$text" ||
  fail "the price change is not marked: $text"
grep -qE "^  c/kg DM +12\.88 +13\.[0-9]{2} +\+0\.[0-9]{2}$" <<<"$text" || fail "no cost change: $text"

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

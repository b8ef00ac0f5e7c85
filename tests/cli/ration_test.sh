#!/usr/bin/env bash
# From the shell on the sample database: select, requirements, formulate in its three forms
# with a feeding sheet, the exit status of a ration and of none, and refresh after a price
# change.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX

"$mixmate" select MAIZE HOMINY MAIZESIL COTCAKE LUCHAY UREA LIMESTON DCP MGOXIDE \
  --min HOMINY=100 --max UREA=10 -o herd || fail "select failed"
[ -f herd.NGR ] || fail "select did not write herd.NGR"
"$mixmate" select OATMEAL 2>err; [ $? -eq 2 ] || fail "an unknown ingredient was selected"
"$mixmate" requirements --breed medium --roughage coarse --sex castrate --weight 200 --gain 1 -o steer >/dev/null ||
  fail "requirements failed"
"$mixmate" requirements --breed large --roughage coarse --sex female --weight 550 --gain 0 --milk 45 -o cow >/dev/null

text="$("$mixmate" formulate herd.NGR steer.req --head 40 --mixer 250)" || fail "formulate failed"
[ "$(awk '{ if (length($0) > 80) print }' <<<"$text")" = "" ] || fail "a text line is wider than 80 columns"
grep -qF "FEEDING SHEET" <<<"$text" || fail "no feeding sheet"
"$mixmate" formulate herd.NGR steer.req --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["outcome"] == "optimal" and d["cost_per_kg_dm"] > 0
assert abs(sum(i["share_g_per_kg_dm"] for i in d["ingredients"]) - 1000) < 0.01
' || fail "the JSON is not an optimal ration of 1000 g/kg"
[ "$("$mixmate" formulate herd.NGR steer.req --format csv | head -1 | cut -d, -f1)" = name ] || fail "csv header"
# prices as typed into MATRIX, shares in the shortest form that reads back as the same float
"$mixmate" formulate herd.NGR steer.req --format csv >ration.csv
"$mixmate" formulate herd.NGR steer.req --format json >ration.json
[ "$(grep '^HOMINY,' ration.csv | cut -d, -f5)" = 150 ] || fail "HOMINY's price in CSV: $(grep '^HOMINY,' ration.csv)"
python3 -c '
import csv, json, struct
rows = {r["name"]: r for r in csv.DictReader(open("ration.csv"))}
for i in json.load(open("ration.json"))["ingredients"]:
    share = rows[i["name"]]["share_g_per_kg_dm"]
    assert share == "0" or len(share.replace(".", "").lstrip("0")) <= 9, share
    assert float(share) == i["share_g_per_kg_dm"], (share, i["share_g_per_kg_dm"])
    assert struct.unpack("f", struct.pack("f", float(share)))[0] == struct.unpack("f", struct.pack("f", i["share_g_per_kg_dm"]))[0]
assert [i["price_fresh_per_tonne"] for i in json.load(open("ration.json"))["ingredients"]][:3] == [220, 150, 320]
' || fail "CSV and JSON figures differ or are not as typed"
! "$mixmate" formulate herd.NGR steer.req --format csv | grep -q $'\r' || fail "CSV lines end in CR"
"$mixmate" formulate herd.NGR steer.req --format csv --crlf | head -1 | grep -q $'^name,.*\r$' ||
  fail "--crlf does not end CSV lines in CR LF"
"$mixmate" formulate herd.NGR cow.req >/dev/null; [ $? -eq 1 ] || fail "no ration does not give status 1"
"$mixmate" formulate herd.NGR cow.req --format csv >none.csv 2>err; [ $? -eq 1 ] || fail "CSV without a ration: not status 1"
[ "$(cat none.csv)" = "outcome,infeasible" ] || fail "CSV without a ration: $(cat none.csv)"
grep -qF "mixmate: no feasible solution found" err && grep -qF "  - lower " err ||
  fail "CSV without a ration says on standard error: $(cat err)"
"$mixmate" formulate herd.NGR missing.req 2>err; [ $? -eq 2 ] || fail "a missing file does not give status 2"
grep -qF "mixmate: missing.req: " err || fail "no message for the missing file"

"$mixmate" feeds export | sed 's/^2,HOMINY,150,/2,HOMINY,175,/' >new.csv
"$mixmate" feeds import new.csv --replace >/dev/null || fail "import failed"
[[ "$("$mixmate" refresh herd.NGR)" =~ ^[0-9]+\ feeds,\ 1\ changed:\ HOMINY$ ]] ||
  fail "refresh did not name the changed price"
[[ "$("$mixmate" refresh herd.NGR)" =~ ^[0-9]+\ feeds,\ none\ changed$ ]] ||
  fail "a second refresh still found changes"
"$mixmate" formulate herd.NGR steer.req --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert [round(i["price_fresh_per_tonne"]) for i in d["ingredients"] if i["name"] == "HOMINY"] == [175]
' || fail "the refreshed price is not used"
# the price map, its SVG drawing as XML with one line per ingredient
"$mixmate" sweep herd.NGR steer.req --price HOMINY --from 0 --to 1750 --svg map.svg >map.csv || fail "sweep failed"
[ "$(head -1 map.csv | cut -d, -f1-5)" = "from,to,cost_from,cost_to,MAIZE" ] || fail "sweep CSV header"
[ "$(wc -l <map.csv)" -ge 3 ] || fail "the map has fewer than two intervals"
! grep -q $'\r' map.csv || fail "the map's lines end in CR"
"$mixmate" sweep herd.NGR steer.req --price HOMINY --from 0 --to 1750 --crlf |
  cmp -s - <(sed 's/$/\r/' map.csv) || fail "sweep --crlf is not the map with CR LF line ends"
python3 -c '
import csv, xml.dom.minidom
rows = list(csv.reader(open("map.csv")))
entering = [name for k, name in enumerate(rows[0][4:], 4) if any(r[k] and float(r[k]) > 0 for r in rows[1:])]
lines = [p for p in xml.dom.minidom.parse("map.svg").getElementsByTagName("polyline") if p.getAttribute("class") == "share"]
assert [p.getAttribute("data-name") for p in lines] == entering, (entering, len(lines))
' || fail "the SVG does not parse with one line per ingredient in the ration"
"$mixmate" sweep herd.NGR steer.req --requirement ME --from 9 --to 12 --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["kind"] == "requirement" and d["subject"] == "ME" and d["intervals"][0]["from"] == 9
' || fail "requirement sweep JSON"
"$mixmate" sweep herd.NGR cow.req --price HOMINY --from 0 --to 1750 >/dev/null 2>err; [ $? -eq 1 ] ||
  fail "a map without a ration does not give status 1"
grep -qF "mixmate: no ration from 0 to 1750 " err || fail "no message for the map without a ration"
"$mixmate" sweep herd.NGR steer.req --price OATS --from 0 --to 9 2>/dev/null; [ $? -eq 2 ] || fail "an unknown ingredient swept"
# a range of no width is refused before anything is drawn; the drawing names the files as found
"$mixmate" sweep herd.NGR steer.req --price HOMINY --from 175 --to 175 --svg point.svg >out 2>err
[ $? -eq 2 ] && [ ! -s out ] && [ ! -e point.svg ] || fail "a range of no width was mapped"
grep -qF "mixmate: the range from 175 to 175 has no width" err || fail "no message for a range of no width"
mv steer.req Steer.req
"$mixmate" sweep HERD STEER --price HOMINY --from 0 --to 1750 --svg named.svg >out || fail "sweep HERD STEER"
grep -qF ">Ration of herd.NGR and Steer.req<" named.svg || fail "the drawing does not name the files as found"
mv Steer.req steer.req
echo "ration: ok"

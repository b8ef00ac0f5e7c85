#!/usr/bin/env bash
# The feeding sheet from the shell: the text a feeder takes to the wagon, its CSV and JSON
# forms agreeing, formulate's short form giving the same loads, a ration file, and the
# requests refused with status 2 and nothing written.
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

text="$("$mixmate" sheet herd.NGR steer.req --pen "north yard" --head 400 --mixer 2500 --step 5 \
  --dm MAIZESIL=320 --refusals 3)" || fail "sheet failed"
[ "$(awk '{ if (length($0) > 80) print }' <<<"$text")" = "" ] || fail "a line wider than 80 columns"
grep -qE "^FEEDING SHEET  [0-9]{4}-[0-9]{2}-[0-9]{2}$" <<<"$text" || fail "no dated heading: $text"
grep -qF "Ration: herd   Pen: north yard   Head: 400" <<<"$text" || fail "no ration, pen, head"
grep -qF "Files: herd.NGR steer.req" <<<"$text" || fail "no files"
grep -qF "Loads: 3 equal loads of" <<<"$text" || fail "not three equal loads: $text"
grep -qF "New dry matter of MAIZESIL: 320 g/kg (was 300)" <<<"$text" && grep -qF "basis is unchanged" <<<"$text" ||
  fail "the new dry matter is not told"
grep -qF "Weigh apart or put in a premix" <<<"$text" && grep -qE "^   LIMESTON +[0-9]+\.[0-9]{3} kg$" <<<"$text" ||
  fail "the limestone is not weighed apart"
grep -qE '^Cost of the day: \$[0-9]+\.[0-9]{2}$' <<<"$text" || fail "no cost of the day"

# CSV and JSON hold the same sheet: readings run up, the day is the loads' sum
"$mixmate" sheet herd.NGR steer.req --head 400 --mixer 2500 --step 5 --order hominy --format csv >sheet.csv ||
  fail "CSV failed"
"$mixmate" sheet herd.NGR steer.req --head 400 --mixer 2500 --step 5 --order hominy --format json >sheet.json ||
  fail "JSON failed"
python3 -c '
import csv, json
rows = list(csv.DictReader(open("sheet.csv")))
s = json.load(open("sheet.json"))
assert [r["name"] for r in rows] == [f["name"] for f in s["feeds"]], rows
assert rows[0]["name"] == "HOMINY" and s["loads"] == 3, (rows[0], s["loads"])
reading = 0
for r, f in zip(rows, s["feeds"]):
    assert float(r["kg_per_day"]) == f["kg_per_day"]
    if f["weigh_apart"]:
        assert r["scale_reading"] == "" and 0 < f["kg_per_load"] < 5
        continue
    assert f["kg_per_load"] % 5 == 0
    reading += f["kg_per_load"]
    assert abs(f["scale_reading"] - reading) < 1e-9
assert reading <= 2500
assert abs(sum(f["exact_kg_per_load"] for f in s["feeds"]) * 3 - s["day_kg"]) < 1e-6
' || fail "CSV and JSON differ or do not add up"

# formulate's short form: the same loads; in CSV it is refused, not left out silently
"$mixmate" formulate herd.NGR steer.req --head 400 --mixer 2500 --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
s = json.load(open("sheet.json"))
assert d["sheet"]["loads"] == s["loads"] and d["sheet"]["day_kg"] == s["day_kg"]
' || fail "formulate gives other loads than sheet"
"$mixmate" formulate herd.NGR steer.req --head 40 --format csv >out 2>err; [ $? -eq 2 ] ||
  fail "formulate --head in CSV was not refused"
[ ! -s out ] && grep -qF "mixmate sheet --format csv" err || fail "the CSV refusal says: $(cat err)"

# printed where blend prints: PRINTER.TXT appended, or a command piped to; a failure is status 2
"$mixmate" sheet herd.NGR steer.req --head 40 --print >out || fail "--print failed"
"$mixmate" sheet herd.NGR steer.req --head 40 --print >>out || fail "--print failed again"
[ ! -s out ] && [ "$(grep -c "FEEDING SHEET  " PRINTER.TXT)" = 2 ] || fail "PRINTER.TXT does not hold two sheets"
MIXMATE_PRINTER="|cat >piped.txt" "$mixmate" sheet herd.NGR steer.req --head 40 --print ||
  fail "--print to a command failed"
grep -q "^FEEDING SHEET" piped.txt || fail "the command was not given the sheet"
MIXMATE_PRINTER="|exit 3" "$mixmate" sheet herd.NGR steer.req --head 40 --print 2>err
[ $? -eq 2 ] && grep -qF "mixmate: the printer: " err || fail "a failed printer says: $(cat err)"

# a ration file, too
"$mixmate" ration new herd.NGR steer.req -o herd >/dev/null || fail "ration new failed"
"$mixmate" sheet herd.toml --head 40 | grep -qF "Files: herd.toml" || fail "no sheet of a ration file"

refused() {  # EXPECTED-TEXT ARGUMENTS...
  local expected="$1"; shift
  "$mixmate" sheet "$@" >out 2>err; local status=$?
  [ $status -eq 2 ] || fail "'$*' gave status $status: $(cat out err)"
  grep -qF -- "$expected" err || fail "'$*' said: $(cat err)"
  [ ! -s out ] || fail "'$*' wrote: $(cat out)"
}
refused "--mixer 6 reads as tonnes" herd.NGR steer.req --head 120 --mixer 6
refused "holds less than one head's day of MAIZESIL" herd.NGR steer.req --head 2 --mixer 10
refused "--head is out of range: 0" herd.NGR steer.req --head 0
refused "--head is required" herd.NGR steer.req
refused "--order: OATS is not in the ration" herd.NGR steer.req --head 4 --order OATS
refused "--dm takes NAME=G" herd.NGR steer.req --head 4 --dm MAIZESIL
refused "--dm MAIZESIL is out of range: 2000" herd.NGR steer.req --head 4 --dm MAIZESIL=2000
refused "--refusals is out of range" herd.NGR steer.req --head 4 --refusals 80
refused "--step is out of range" herd.NGR steer.req --head 4 --step 0
refused "missing.req" herd.NGR missing.req --head 4
"$mixmate" requirements --breed large --roughage coarse --sex female --weight 550 --gain 0 --milk 45 \
  -o cow >/dev/null
"$mixmate" sheet herd.NGR cow.req --head 4 >out 2>err; [ $? -eq 1 ] || fail "no ration is not status 1"
[ ! -s out ] && grep -qF "no ration to feed" err || fail "no ration says: $(cat err)"
exit 0

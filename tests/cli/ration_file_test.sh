#!/usr/bin/env bash
# Ration files from the shell on the sample database: `ration new` formulates to exactly
# what the .NGR and .req give in all three forms, also from another folder; a file beyond
# blend answers with every row; faults in a file stop with FILE:LINE, status 2 and no output.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX

"$mixmate" select MAIZE MAIZESIL VELDHAY COTCAKE SOYAMEAL LIMESTON DCP --max COTCAKE=250 \
  --min VELDHAY=50 -o cow || fail "select failed"
"$mixmate" requirements --breed large --roughage fine --sex female --weight 550 --gain 0 \
  --milk 25 -o cow >/dev/null || fail "requirements failed"

"$mixmate" ration new cow.NGR cow.req -o cow || fail "ration new failed"
grep -qF 'COTCAKE = { max = 250 }' cow.toml || fail "the restriction is not in the ration file"
grep -qF '# [[ratio]]' cow.toml || fail "no commented example of a ratio"
for format in text json csv; do
  "$mixmate" formulate cow.NGR cow.req --format $format >blend.out || fail "formulate $format"
  "$mixmate" formulate cow.toml --format $format >ration.out || fail "formulate cow.toml $format"
  cmp -s blend.out ration.out || fail "the ration file's $format differs from blend's"
done

mkdir farm
"$mixmate" ration new cow.NGR cow.req -o farm/herd.toml || fail "ration new into a folder"
grep -qF 'table = "../cow.NGR"' farm/herd.toml || fail "the table is not named from the file's folder"
"$mixmate" formulate farm/herd.toml --format csv >ration.out || fail "formulate from a folder"
cmp -s blend.out ration.out || fail "the ration file in a folder differs from blend's"

cat >dairy.toml <<'EOF'
table = "MATRIX"
requirements = "cow.req"
[feeds]
MAIZE = {}
MAIZESIL = { max = 600 }
VELDHAY = { min = 50, max = 300 }
COTCAKE = {}
SOYAMEAL = {}
LIMESTON = {}
DCP = {}
[[limit]]
nutrient = "CP"
min = 150
max = 180
[[ratio]]
numerator = "Ca"
denominator = "Phos"
min = 1.5
max = 2.5
[[group]]
name = "forage"
feeds = ["MAIZESIL", "veldhay"]
min = 400
EOF
"$mixmate" formulate dairy.toml --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["outcome"] == "optimal", d["outcome"]
assert abs(sum(i["share_g_per_kg_dm"] for i in d["ingredients"]) - 1000) < 1e-6
rows = {(r["label"], r["relation"]): r for r in d["rows"]}
cp = rows[("CP limit", "between")]
assert 150 - 1e-6 <= cp["supplied"] <= 180 + 1e-6 and cp["unit"] == "g/kg DM"
low, high = rows[("Ca:Phos", ">=")], rows[("Ca:Phos", "<=")]
assert 1.5 - 1e-9 <= low["supplied"] <= 2.5 + 1e-9 and low["kind"] == "ratio"
assert rows[("forage", ">=")]["supplied"] >= 400 - 1e-6
assert rows[("VELDHAY", "between")]["kind"] == "feed"
for r in d["rows"]:
    assert (r["shadow_cost"] > 0) == r["binding"] and r["shadow_cost"] >= 0
' || fail "the general ration's JSON does not hold its rows"
text="$("$mixmate" formulate dairy.toml --head 40 --mixer 250)" || fail "formulate dairy.toml"
grep -qF "FEEDING SHEET" <<<"$text" || fail "no feeding sheet for the general ration"
[ "$(awk '{ if (length($0) > 80) print }' <<<"$text")" = "" ] || fail "a text line is wider than 80"
grep -qE '^CP limit +150 to 180 g/kg DM' <<<"$text" || fail "no CP limit row in the text"
"$mixmate" formulate dairy.toml --format csv | head -1 | grep -qF 'name,dm_g_per_kg,share_g_per_kg_dm' ||
  fail "the CSV header differs from an .NGR's"
sed 's/min = 400/min = 990/' dairy.toml >tight.toml
"$mixmate" formulate tight.toml >out 2>err; [ $? -eq 1 ] || fail "no ration is not status 1"
grep -qF 'No ration meets these rows together' out || fail "no explanation"
grep -qF 'The smallest change that gives a ration:' out || fail "no relaxation"

# Maps of a ration file: blend's own for a file blend holds, the general engine's otherwise
"$mixmate" sweep cow.NGR cow.req --price SOYAMEAL --from 0 --to 800 >blend.out || fail "sweep .NGR"
"$mixmate" sweep cow.toml --price SOYAMEAL --from 0 --to 800 >ration.out || fail "sweep cow.toml"
cmp -s blend.out ration.out || fail "the ration file's map differs from blend's"
"$mixmate" sweep dairy.toml --price COTCAKE --from 0 --to 600 >map.csv || fail "sweep a price"
head -1 map.csv | grep -qF 'from,to,cost_from,cost_to,MAIZE' || fail "the map's header"
"$mixmate" sweep dairy.toml --requirement "CP limit min" --from 100 --to 200 >map.csv 2>err
[ $? -eq 0 ] || fail "sweep a limit: $(cat err)"
grep -qF 'no ration from 180 to 200' err || fail "no gap past the CP maximum: $(cat err)"
"$mixmate" sweep dairy.toml --requirement "CP limit" --from 100 --to 200 >out 2>err
[ $? -eq 2 ] && grep -qF 'name "CP limit min" or "CP limit max"' err || fail "a ranged row unnamed"

# The shipped dairy example with practical levels: a price map of the integer problem, and
# curved maps of a ratio and of a limit, said so in every form; a stopped search refuses
limits="$MIXMATE_SOURCE/data/examples/dairy-limits.toml"
cp "$MIXMATE_SOURCE/data/examples/dairy-feeds.csv" .
sed '/^\[practical\]/,$d' "$limits" >linear.toml
"$mixmate" sweep "$limits" --price SOYAMEAL --from 0 --to 2000 >map.csv 2>err || fail "integer price map"
grep -qF 'map is of the integer problem' err || fail "the integer map is not said so: $(cat err)"
python3 - map.csv <<'PY' || fail "the integer price map"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1])))
assert len(rows) >= 3 and all(r["problem"] == "integer" for r in rows), rows
assert rows[0]["from"] == "0" and rows[-1]["to"] == "2000"
assert all(a["to"] == b["from"] for a, b in zip(rows, rows[1:]))
# concave: the cost rises less steeply, interval by interval
slopes = [(float(r["cost_to"]) - float(r["cost_from"])) / (float(r["to"]) - float(r["from"])) for r in rows]
assert all(a >= b - 1e-9 for a, b in zip(slopes, slopes[1:])), slopes
PY
for file in "$limits" linear.toml; do
  "$mixmate" sweep "$file" --requirement "Ca:Phos min" --from 1 --to 3 --format json --svg ratio.svg \
    >map.json 2>err || fail "ratio map of $file: $(cat err)"
  grep -qF 'curved between the points' err || fail "the curved map is not said so on standard error"
  grep -qF 'not a straight line' ratio.svg || fail "the drawing does not say the cost is curved"
  python3 - map.json "$file" <<'PY' || fail "the ratio map's JSON of $file"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["between_points"] == "curved" and d["unit"] == "ratio"
assert d["problem"] == ("linear" if sys.argv[2] == "linear.toml" else "integer")
pieces = [i for i in d["intervals"] if i["ration"]]
assert len(pieces) >= 2 and not d["intervals"][-1]["ration"]
for i in pieces:
    # the last point lies a hair before the end, unless a note says the change is known less tightly
    noted = any("change at %s " % repr(i["to"]) in note for note in d["notes"])
    assert len(i["points"]) == 9 and 0 <= i["points"][0]["at"] - i["from"] <= 1e-6 * i["to"]
    assert 0 <= i["to"] - i["points"][-1]["at"] <= 1e-6 * i["to"] or noted, (i["to"], d["notes"])
PY
done
"$mixmate" sweep linear.toml --requirement "Ca:Phos max" --from 1 --to 3 >map.csv 2>err
grep -qE 'no ration from 1 to 1\.(5|49999999)' err || fail "a max ratio below the min has no ration: $(cat err)"
head -1 map.csv | grep -qE '^from,to,at,cost,.*,between_points,problem$' || fail "the curved map's header"
sed 's/^min_share = 10 .*/min_share = 10\nnode_limit = 1/' "$limits" >stopped.toml
"$mixmate" sweep stopped.toml --requirement "CP limit min" --from 150 --to 170 >out 2>err
[ $? -eq 2 ] && [ ! -s out ] && grep -qF 'node limit' err || fail "a stopped search gave a map: $(cat err)"

# The shipped dairy example: the limits and the practical level solved and proven
"$mixmate" formulate "$MIXMATE_SOURCE/data/examples/dairy-limits.toml" --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["outcome"] == "optimal" and d["practical_levels"]["proven"]
used = [i for i in d["ingredients"] if i["share_g_per_kg_dm"] > 0]
assert all(i["share_g_per_kg_dm"] >= 10 - 1e-6 or i["name"] in ("LIMESTON", "DCP", "MGOXIDE") for i in used)
ndf = [r for r in d["rows"] if r["label"] == "NDF limit"][0]
assert ndf["supplied"] >= 395 - 1e-6
' || fail "the dairy example is not a proven ration within its limits"
# Price ranges as in an .NGR's answer: no price below 0, words in place of figures
sed '/^\[practical\]/,$d' "$MIXMATE_SOURCE/data/examples/dairy-limits.toml" >limits.toml
cp "$MIXMATE_SOURCE/data/examples/dairy-feeds.csv" .
text="$("$mixmate" formulate limits.toml)" || fail "formulate the dairy limits without levels"
grep -qE '^UREA +600\.00 +- any lower price +[0-9]+\.[0-9]{2}  in the ration$' <<<"$text" ||
  fail "a low end at or below 0 is not any lower price: $(grep UREA <<<"$text")"
! grep -qE ' -[0-9]' <<<"$text" || fail "a negative figure in the text: $(grep -E ' -[0-9]' <<<"$text")"
"$mixmate" formulate limits.toml --format json | python3 -c '
import json, sys
for i in json.load(sys.stdin)["ingredients"]:
    low = (i["price_range_fresh_per_tonne"] or [None])[0]
    assert low is None or low > 0, (i["name"], low)
    assert i["range_refused"] is None and isinstance(i["never_enters"], bool), i
' || fail "a JSON price range below 0"
grep -qE '^LUCHAY +200\.00  kept out in the final LP$' \
  <<<"$("$mixmate" formulate "$MIXMATE_SOURCE/data/examples/dairy-limits.toml")" ||
  fail "a feed out of the integer ration is not said to be kept out"
"$mixmate" formulate "$MIXMATE_SOURCE/data/examples/dairy-cow.toml" | grep -qF 'MAIZESIL' ||
  fail "the dairy example of blend's ration"

# Each fault: the file's text after the common head, the line and the words expected.
head='requirements = "cow.req"
[feeds]
MAIZE = {}
'
check_fault() {
  printf '%s%s' "$head" "$2" >bad.toml
  "$mixmate" formulate bad.toml >out 2>err
  [ $? -eq 2 ] || fail "$1: not status 2"
  [ ! -s out ] || fail "$1: output before the fault"
  grep -qF "bad.toml:$3" err || fail "$1: no bad.toml:$3 in $(cat err)"
  grep -qF "$4" err || fail "$1: no '$4' in $(cat err)"
}
check_fault "unknown feed" 'OATMEAL = {}
' 4 "feed OATMEAL is not in MATRIX; the feeds there: MAIZE, HOMINY"
check_fault "min above max" 'DCP = { min = 20, max = 10 }
' 4 "min 20 is above max 10"
check_fault "unknown nutrient" '[[limit]]
nutrient = "NDF"
min = 300
' 4 "the nutrients: Fat, ME, CP"
check_fault "ratio to itself" '[[ratio]]
numerator = "Ca"
denominator = "Ca"
max = 2
' 6 "a nutrient to itself"
check_fault "group of a feed not chosen" '[[group]]
name = "forage"
feeds = ["MAIZESIL"]
min = 400
' 4 "names MAIZESIL, which is not in [feeds]"
check_fault "broken TOML" 'DCP = { min = }
' 4 ""
printf 'requirements = "none.req"\n[feeds]\nMAIZE = {}\n' >bad.toml
"$mixmate" formulate bad.toml >out 2>err; [ $? -eq 2 ] || fail "a missing .req is not status 2"
grep -qF "none.req" err || fail "the missing .req is not named"
"$mixmate" formulate dairy.toml cow.req >out 2>err; [ $? -eq 2 ] || fail "a .req beside a ration file"

# A CSV table: a value no feed can have is warned of and used; every fault is listed
cat >wide.csv <<'TABLE'
slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat,NDF (g/kg DM)
1,MAIZE,220,880,13.8,95,50,45,0.3,3,1.2,24,42,100
2,UREA,700,990,0,3500,3500,0,0,0,0,0,0,0
3,VELDHAY,70,880,7.5,60,42,18,2.5,1.5,1.5,350,15,650
TABLE
printf 'table = "wide.csv"\nrequirements = "cow.req"\n[feeds]\nMAIZE = {}\nUREA = { max = 10 }\nVELDHAY = {}\n' >wide.toml
"$mixmate" formulate wide.toml >out 2>err; [ $? -le 1 ] || fail "a table with a doubtful value: $(cat err)"
grep -qF "mixmate: wide.csv: warning: UREA: CP 3500 g/kg DM, but no feed has over 3000" err ||
  fail "no warning of the table's value: $(cat err)"
sed -i 's/^1,MAIZE,220,/1,MAIZE,,/; s/^3,VELDHAY,70,880,/3,VELDHAY,70,x,/' wide.csv
"$mixmate" formulate wide.toml >out 2>err; [ $? -eq 2 ] || fail "a table with faults was used"
grep -qF "wide.csv:2:fw_cost: an empty cell" err && grep -qF "wide.csv:4:dm:" err ||
  fail "not every fault of the table is listed: $(cat err)"
exit 0

#!/usr/bin/env bash
# Farm plans from the shell: the example farm of three pens sharing maize silage, its
# feeding sheets, its JSON and CSV, a clamp too small for every pen, and farm files refused
# with their line.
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
# each pen's hold on the stock is in g/kg DM, as the ration's share is; a pen given none of it
# is held at none, and every range of the pens' rations is checked
share="$(grep -m1 -E '^MAIZESIL +[0-9.]+ ' <<<"$text" | awk '{ print $2 }')"
grep -qE "^stock MAIZESIL <= ${share%.?}[0-9.]* g/kg DM +${share%.?}" <<<"$text" ||
  fail "the milkers' stock row is not at their silage share $share: $(grep '^stock' <<<"$text")"
grep -qE "^stock MAIZESIL <= 0 g/kg DM" <<<"$text" || fail "the dry cows are not held at no silage"
grep -qF "could not be checked" <<<"$text" && fail "a range in the plan could not be checked"
"$mixmate" plan farm.toml --sheets --mixer 3000 | grep -c "^FEEDING SHEET" | grep -qx 3 ||
  fail "not three feeding sheets"

# the plan as JSON: each pen's ration as formulate gives it, the stock's figures as the text's
"$mixmate" plan farm.toml --format json >plan.json || fail "plan --format json failed"
"$mixmate" plan farm.toml --format json --sheets --mixer 3000 >sheets.json ||
  fail "plan --format json --sheets failed"
python3 - plan.json sheets.json "$worth" "$below" <<'PY' || fail "plan's JSON: $(head -c 2000 plan.json)"
import json, sys
plan, sheets = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
worth, below = float(sys.argv[3]), float(sys.argv[4])
assert plan["outcome"] == "optimal" and plan["days"] == 30 and plan["farm"] == "farm.toml", plan
assert [p["name"] for p in plan["pens"]] == ["milkers", "dry cows", "heifers"]
assert [p["head"] for p in plan["pens"]] == [120, 30, 60]
for pen in plan["pens"]:
    assert pen["ration"]["outcome"] == "optimal" and pen["sheet"] is None, pen["name"]
    shares = sum(f["share_g_per_kg_dm"] for f in pen["ration"]["ingredients"])
    assert 999 < shares < 1000 + 1e-6, (pen["name"], shares)  # shares under 0.1 g/kg not listed
(silage,) = plan["stock"]
assert silage["feed"] == "MAIZESIL" and silage["tonnes_on_hand"] == 150, silage
assert silage["tonnes_used"] == 150 and silage["tonnes_left"] == 0 and silage["days_lasting"] == 30
assert silage["limiting"] is True and abs(silage["value_per_tonne"] - worth) < 0.006, silage
assert abs(silage["buy_below_per_tonne"] - below) < 0.006, silage
assert abs(plan["cost_per_day_dollars"] * 30 - plan["total_cost_dollars"]) < 1e-4, plan
assert plan["clashing_pens"] is None and plan["least_change"] is None
assert all(p["sheet"]["mixer_kg"] == 3000 for p in sheets["pens"]), "no sheets"
PY
# as CSV: a row per feed of each pen, the stock beside the feed in stock; LF or CR LF ends
csv="$("$mixmate" plan farm.toml --format csv)" || fail "plan --format csv failed"
[ "$(head -1 <<<"$csv")" = "pen,head,feed,share_g_per_kg_dm,fresh_kg_per_head_per_day,price_fresh_per_tonne,stock_tonnes_on_hand,stock_tonnes_used,stock_tonnes_left,stock_days_lasting,stock_value_per_tonne,stock_buy_below_per_tonne" ] ||
  fail "plan's CSV header: $(head -1 <<<"$csv")"
feeds="$(python3 -c "import json; print(sum(len(p['ration']['ingredients']) for p in json.load(open('plan.json'))['pens']))")"
[ "$(tail -n +2 <<<"$csv" | wc -l)" -eq "$feeds" ] || fail "not one CSV row per feed of each pen"
grep -qE "^milkers,120,MAIZESIL,[0-9.]+,[0-9.]+,35,150,150,0,30,[0-9.]+,[0-9.]+$" <<<"$csv" ||
  fail "no stock beside the milkers' silage: $csv"
grep -qE "^heifers,60,WSTRAW,[0-9.]+,[0-9.]+,40,,,,,,$" <<<"$csv" || fail "a feed not in stock: $csv"
grep -q $'\r' <<<"$csv" && fail "plan's CSV has CR without --crlf"
[ "$("$mixmate" plan farm.toml --format csv --crlf | tr -d '\r')" = "$csv" ] &&
  "$mixmate" plan farm.toml --format csv --crlf | head -1 | grep -q $'\r$' ||
  fail "plan --crlf does not end lines with CR LF"
"$mixmate" plan farm.toml --format csv --sheets >out 2>err; [ $? -eq 2 ] && [ ! -s out ] &&
  grep -qF "the plan's CSV cannot hold" err || fail "CSV with sheets: $(cat out err)"

# heifers that must have half their DM as silage, from a clamp of 5 t
sed 's/^MAIZESIL = {}/MAIZESIL = { min = 500 }/' heifer.toml >silage-heifer.toml
sed 's/^MAIZESIL = 150/MAIZESIL = 5/; s/"heifer.toml"/"silage-heifer.toml"/' farm.toml >small.toml
"$mixmate" plan small.toml >out 2>err; [ $? -eq 1 ] || fail "a small clamp did not give status 1"
grep -qF "NO PLAN: the stock on hand cannot carry every pen" out &&
  grep -qE "^The least change: more stock of MAIZESIL [0-9.]+ t" out &&
  grep -qFx "Pens that clash over the stock: heifers" out || fail "no least change: $(cat out)"
"$mixmate" plan small.toml --format json >out 2>err; [ $? -eq 1 ] || fail "JSON of no plan: status"
python3 - out <<'PY' || fail "the JSON of no plan: $(cat out)"
import json, sys
plan = json.load(open(sys.argv[1]))
assert plan["outcome"] == "infeasible" and plan["total_cost_dollars"] is None, plan
assert plan["pens"] == [] and plan["stock"] == [] and plan["clashing_pens"] == ["heifers"], plan
(more,) = plan["least_change"]
assert more["feed"] == "MAIZESIL" and more["tonnes"] > 0, plan
PY
"$mixmate" plan small.toml --format csv >out 2>err; [ $? -eq 1 ] || fail "CSV of no plan: status"
[ "$(wc -l <out)" -eq 1 ] && grep -qF "NO PLAN: the stock on hand cannot carry every pen" err ||
  fail "the CSV of no plan: $(cat out err)"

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

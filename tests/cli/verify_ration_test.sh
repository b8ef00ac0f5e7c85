#!/usr/bin/env bash
# mixmate verify on ration files: the general engine's answers (a ration, one with practical
# levels, none at all) and blend's answer of a file blend holds are proved against the file;
# an answer changed by hand is not, and a call without the answer is refused.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE"/data/examples/* .

sed '/^\[practical\]/,$d' dairy-limits.toml >limits.toml
sed 's/^min = 395/min = 700/' limits.toml >no-ration.toml
# two nodes: the root and one ration, too few to show that it is the cheapest
sed 's/^min_share = 10 .*/min_share = 10\nnode_limit = 2/' dairy-limits.toml >stopped.toml

# file | the exit status of formulate | what verify says it proved
while IFS='|' read -r file status proved; do
  "$mixmate" formulate "$file" --format json >answer.json
  [ $? = "$status" ] || fail "formulate $file"
  out="$("$mixmate" verify "$file" answer.json)" || fail "$file: $out"
  grep -qF "proved: $proved" <<<"$out" || fail "$file: $out"
done <<'EOF_CASES'
limits.toml|0|the ration meets every row and no ration costs less
dairy-limits.toml|0|the ration meets every row and the practical levels, and no ration
no-ration.toml|1|no ration meets the rows
stopped.toml|0|the ration meets every row and the practical levels, and no ration
dairy-cow.toml|0|the ration meets every row and no ration costs less
EOF_CASES
"$mixmate" formulate dairy-limits.toml --format json >answer.json
"$mixmate" verify dairy-limits.toml answer.json | tr '\n' ' ' | grep -qF "is the search's finding (branch and bound), not part of this proof" ||
  fail "the proof of practical levels does not say what it leaves to the search"
"$mixmate" formulate stopped.toml --format json >answer.json
"$mixmate" verify stopped.toml answer.json | tr '\n' ' ' |
  grep -qF "the search stopped before it could show that no other choice of feeds costs less" ||
  fail "the proof of a stopped search does not say that it stopped"

# an answer changed by hand: the change | what verify finds
"$mixmate" formulate limits.toml --format json >answer.json
while IFS='|' read -r change finding; do
  python3 -c "
import json, sys
d = json.load(open('answer.json'))
$change
json.dump(d, open('changed.json', 'w'))
" || fail "cannot change the answer: $change"
  out="$("$mixmate" verify limits.toml changed.json)"
  [ $? = 1 ] || fail "a changed answer is proved ($change): $out"
  grep -qF "not proved: $finding" <<<"$out" || fail "$change: $out"
done <<'EOF_CASES'
d["certificate"]["shares"][0] *= 1.001|the share of MAIZESIL is not that of the basis
next(r for r in d["rows"] if r["binding"])["shadow_cost"] *= 1.01|the shadow cost of
d["cost_per_kg_dm"] -= 0.01|the cost is not that of the ration
d["certificate"]["basis"]["rows"][d["certificate"]["basis"]["rows"].index("lower")] = "basic"|the basis does not have one variable per row
d["outcome"] = "infeasible"; d["certificate"] = {"farkas": [1.0] * len(d["certificate"]["row_duals"])}|the Farkas multiplier
d["practical_levels"] = {"nodes": 1}|the answer has practical levels the ration file has not
del d["certificate"]["basis"]|the answer holds no basis of a ration file's program
EOF_CASES

"$mixmate" formulate no-ration.toml --format json >answer.json
python3 -c "
import json
d = json.load(open('answer.json'))
d['certificate']['farkas'] = [-f for f in d['certificate']['farkas']]
json.dump(d, open('changed.json', 'w'))
"
"$mixmate" verify no-ration.toml changed.json >out.txt && fail "turned multipliers are proved"
grep -qF "not proved:" out.txt || fail "turned multipliers: $(cat out.txt)"

"$mixmate" verify limits.toml >out.txt 2>&1
[ $? = 2 ] || fail "verify without the answer is not refused"
"$mixmate" verify limits.toml cow.req answer.json >out.txt 2>&1
[ $? = 2 ] && grep -qF "give RATION.toml ANSWER.json" out.txt || fail "three files with a ration file"
echo '{"outcome": "optimal"}' >bare.json
"$mixmate" verify limits.toml bare.json >out.txt 2>&1
[ $? = 2 ] && grep -qF "not a JSON answer of mixmate formulate" out.txt ||
  fail "a JSON without rows is not refused: $(cat out.txt)"
exit 0

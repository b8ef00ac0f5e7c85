#!/usr/bin/env bash
# Names as a newcomer types them: feed names in any letter case, file names without their
# extension, runs of restrictions, and "no such" messages that list what there is.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX

"$mixmate" select maize Hominy MAIZESIL cotcake luchay urea limeston dcp mgoxide \
  --min hominy=100 --max Urea=10 maizesil=500 -o STEER || fail "select in small letters failed"
[ -f STEER.NGR ] || fail "select -o STEER did not write STEER.NGR"
grep -q '"MAIZE"' STEER.NGR || fail "the database's spelling of the name is not kept"
grep -q "^\"UREA\",-10," STEER.NGR && grep -q "^\"MAIZESIL\",-500," STEER.NGR || fail "both maxima of the run are not in the file"
"$mixmate" requirements --breed medium --roughage coarse --sex castrate --weight 200 --gain 1 \
  -o STEER >/dev/null || fail "requirements failed"
"$mixmate" formulate STEER STEER >/dev/null || fail "formulate STEER STEER failed"
"$mixmate" sweep STEER STEER --price maizesil --from 0 --to 200 >/dev/null || fail "sweep without extensions"
"$mixmate" refresh STEER >out || fail "refresh STEER failed"
grep -q "^changed: " out && fail "refresh STEER found changes"

# a file that is there under the name as given is read as it is
cp STEER.NGR plain && "$mixmate" formulate plain STEER.req >/dev/null || fail "a name without extension that is there"

"$mixmate" select MAIZE --max MAIZE 2>err; [ $? -eq 2 ] || fail "--max without =G accepted"
"$mixmate" select MAIZE --min UREA=10 2>err; [ $? -eq 2 ] || fail "a restriction of a feed not selected"
grep -qF "(selected: MAIZE)" err || fail "the restriction message does not list the selected: $(cat err)"
"$mixmate" select OATMEAL 2>err; [ $? -eq 2 ] || fail "an unknown ingredient was selected"
grep -qF "(it has: MAIZE, HOMINY," err || fail "the unknown ingredient's message lists no feeds: $(cat err)"
"$mixmate" sweep STEER STEER --requirement Crude --from 1 --to 3 2>err; [ $? -eq 2 ] || fail "an unknown row swept"
grep -qF "ME, CP, RDP" err || fail "the unknown row's message lists no labels: $(cat err)"
"$mixmate" sweep STEER STEER --price OATS --from 0 --to 9 2>err; [ $? -eq 2 ] || fail "an unknown feed swept"
grep -qF "MAIZE, HOMINY" err || fail "the unknown feed's message lists no feeds: $(cat err)"
"$mixmate" select --help | grep -qF -- "--max NAME=G" || fail "the help does not show NAME=G"
"$mixmate" help frobnicate 2>err; [ $? -eq 2 ] || fail "help of an unknown command"
grep -qF "(there are: help, requirements, feeds, formulate," err || fail "help lists no commands: $(cat err)"
"$mixmate" frobnicate 2>err; [ $? -eq 2 ] || fail "an unknown command"
grep -qF "formulate, select, refresh, sweep" err || fail "an unknown command lists no commands: $(cat err)"
"$mixmate" feeds exprt 2>err; [ $? -eq 2 ] || fail "an unknown feeds command"
grep -qF "(there are: export, import)" err || fail "feeds lists no commands: $(cat err)"

# what formulate refuses, select refuses at once in the same words
names="$("$mixmate" feeds export | tail -n +2 | cut -d, -f2 | head -30 | tr '\n' ' ')"
maxima="$(tr ' ' '\n' <<<"$names" | head -8 | sed 's/$/=500/' | tr '\n' ' ')"
# shellcheck disable=SC2086
"$mixmate" select $names --max $maxima -o big 2>err; [ $? -eq 2 ] || fail "30 feeds with 8 maxima selected"
[ ! -e big.NGR ] || fail "a refused selection was written"
grep -qF "too many ingredients: at most 29 ingredients with 8 restrictions" err ||
  fail "select's words differ: $(cat err)"
# shellcheck disable=SC2086
"$mixmate" select $(cut -d" " -f1-29 <<<"$names") --max $maxima -o big || fail "29 feeds with 8 maxima refused"
echo "names: ok"

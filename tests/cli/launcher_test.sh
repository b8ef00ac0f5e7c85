#!/usr/bin/env bash
# The command as launcher: its options, --sample that never writes over or through any
# entry called MATRIX in any letter case, and the start without arguments, which asks
# nothing when standard input is not a terminal and then replaces itself with gate.
set -u
: "${MIXMATE_BIN:?MIXMATE_BIN must name the folder of the programs}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version="$(sed -n 's/^project(mixmate VERSION \([0-9.]*\).*/\1/p' "$MIXMATE_SOURCE/CMakeLists.txt")"
[ "$("$mixmate" --version)" = "mixmate $version" ] || fail "--version"
"$mixmate" --help | grep -qF -- "--sample" || fail "--help does not mention --sample"
"$mixmate" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "an unknown option does not give status 2"
"$mixmate" help requirements | grep -qF -- "--breed" || fail "help requirements"
"$mixmate" help nosuch 2>/dev/null; [ $? -eq 2 ] || fail "help of an unknown command"
# the help names every command there is
for command in formulate requirements feeds select refresh sweep verify "ration new" sheet show \
  compare plan help; do
  "$mixmate" --help | grep -qE "^  $command +[a-z]" || fail "--help does not list $command"
done
for command in formulate sweep requirements select refresh "feeds export" "feeds import"; do
  # shellcheck disable=SC2086
  "$mixmate" $command --help | grep -qF "Usage: mixmate $command" || fail "$command --help"
done

# --sample into an empty folder, then refused beside every kind of MATRIX entry
mkdir "$scratch/empty" && (cd "$scratch/empty" && "$mixmate" --sample >/dev/null) || fail "--sample failed"
cmp -s "$scratch/empty/MATRIX" "$MIXMATE_SOURCE/data/MATRIX" || fail "--sample did not copy the sample"
printf 'shared' >"$scratch/target"
setup() { rm -rf "$scratch/f" && mkdir "$scratch/f" && cd "$scratch/f" && eval "$1"; }
for entry in "printf mine >MATRIX" "printf mine >matrix" "ln -s ../target MATRIX" \
             "ln -s ../nothing Matrix" "mkdir MATRIX"; do
  setup "$entry"
  "$mixmate" --sample 2>/dev/null && fail "--sample beside '$entry' succeeded"
  [ "$(cat "$scratch/target")" = shared ] || fail "--sample wrote through the link ($entry)"
  [ ! -e "$scratch/nothing" ] || fail "--sample created the dangling link's target"
  [ "$(ls -A | wc -l)" -eq 1 ] || fail "--sample added a file beside '$entry': $(ls -A)"
done

# the start: a stand-in gate beside a copy of the command shows what is started
mkdir "$scratch/bin" && cp "$mixmate" "$scratch/bin/mixmate"
printf '#!/bin/sh\necho "gate started in $(pwd)"\n' >"$scratch/bin/gate" && chmod +x "$scratch/bin/gate"
setup ""
out="$("$scratch/bin/mixmate" </dev/null)" || fail "the start without MATRIX failed"
grep -qF "mixmate --sample" <<<"$out" || fail "no hint without MATRIX"
grep -qF "Press Enter" <<<"$out" && fail "a question was asked with standard input not a terminal"
grep -qF "gate started in $scratch/f" <<<"$out" || fail "gate was not started: $out"
setup "ln -s ../target MATRIX"
out="$("$scratch/bin/mixmate" </dev/null)"
[ "$out" = "gate started in $scratch/f" ] || fail "a linked MATRIX larder loads is taken as missing: $out"
setup "ln -s ../nothing MATRIX"
"$scratch/bin/mixmate" </dev/null | grep -qF "not a file mixmate can read" || fail "a dangling MATRIX link is not named"
rm "$scratch/bin/gate"
"$scratch/bin/mixmate" </dev/null 2>/dev/null && fail "started without gate"
echo "launcher: ok"

#!/usr/bin/env bash
# The help of the command and of every subcommand at any depth: each line within 80
# columns (and within a narrower terminal's width), "mixmate help PATH" the same as
# "mixmate PATH --help", and a path that names no command answered with the valid names.
set -u
: "${MIXMATE_BIN:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"

too_wide() {  # WIDTH TEXT -> the lines wider than WIDTH
  awk -v w="$1" '{ sub(/\r$/, "") } length($0) > w { print length($0) ": " $0 }' <<<"$2"
}
subcommands() {  # HELP-TEXT -> the names listed under "Subcommands:"
  sed -n '/^Subcommands:/,/^$/p' <<<"$1" | awk '/^  [a-z]/ { print $1 }'
}

top="$("$mixmate" --help)" || fail "mixmate --help"
[ -z "$(too_wide 80 "$top")" ] || fail "mixmate --help is too wide: $(too_wide 80 "$top")"
"$mixmate" help nosuch 2>err; [ $? -eq 2 ] || fail "help of an unknown command"
commands="$(sed -n 's/.*(there are: \(.*\))\.$/\1/p' err | tr -d ',')"
[ -n "$commands" ] || fail "no list of commands: $(cat err)"
for command in $commands; do
  grep -qE "^  $command " <<<"$top" || fail "mixmate --help does not list $command"
done

walked=0
walk() {  # PATH...
  local help
  help="$("$mixmate" "$@" --help)" || fail "$* --help failed"
  grep -qF "Usage: mixmate $*" <<<"$help" || fail "$* --help has no usage line"
  [ -z "$(too_wide 80 "$help")" ] || fail "$* --help is too wide: $(too_wide 80 "$help")"
  [ "$("$mixmate" help "$@")" = "$help" ] || fail "mixmate help $* differs from $* --help"
  walked=$((walked + 1))
  local sub
  for sub in $(subcommands "$help"); do walk "$@" "$sub"; done
}
for command in $commands; do walk "$command"; done
"$mixmate" help feeds import | grep -qF -- "--replace" || fail "help feeds import"

# a path that goes wrong below the top names the valid subcommands of its last good command
while IFS='|' read -r path expected; do
  # shellcheck disable=SC2086
  "$mixmate" help $path >out 2>err; status=$?
  [ $status -eq 2 ] || fail "help $path gave status $status"
  [ ! -s out ] || fail "help $path wrote: $(cat out)"
  grep -qF "$expected" err || fail "help $path said: $(cat err)"
done <<'CASES'
feeds exprt|no command called exprt in feeds (there are: export, import).
ration neww|no command called neww in ration (there are: new).
formulate extra|no command called extra: formulate has no subcommands.
feeds import more|no command called more: import has no subcommands.
CASES

# on a terminal 60 columns wide the help fills 60 columns
script -qec "stty cols 60 rows 25; '$mixmate' sheet --help; '$mixmate' --help" typescript >narrow ||
  fail "the help on a terminal failed"
[ -z "$(too_wide 60 "$(cat narrow)")" ] || fail "too wide for 60 columns: $(too_wide 60 "$(cat narrow)")"
grep -qF -- "--refusals" narrow || fail "no help on the terminal: $(cat narrow)"
echo "help: $walked commands ok"

#!/usr/bin/env bash
# The shell completions in a folder with a database and files of several kinds: bash with
# and without the bash-completion package, and zsh through its completion system, each
# driven as a user's Tab would drive it.
set -u
: "${MIXMATE_SOURCE:?}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" matrix  # found in any letter case
touch herd.NGR lot.ngr cow.req steer.REQ feeds.csv plan.toml notes.txt map.svg answer.json
mkdir farm

# bash: "line with the current word last" -> the candidates, one a line, sorted
cat >complete.bash <<'SCRIPT'
source "$MIXMATE_SOURCE/packaging/mixmate.bash-completion"
complete_line() {
  read -r -a COMP_WORDS <<<"$1"
  [[ "$1" == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$1"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _mixmate
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
while IFS='|' read -r line expected; do
  got="$(complete_line "$line")"
  [ "$got" = "$expected" ] || echo "\"$line\": got \"$got\", expected \"$expected\""
done <<'CASES'
mixmate se|select |
mixmate select mai|MAIZE MAIZEGF MAIZESIL |
mixmate select MAIZE --max ur|UREA= |
mixmate select MAIZE --min UREA=10 cotc|COTCAKE |
mixmate sweep herd.NGR cow.req --price maizes|MAIZESIL |
mixmate sweep herd.NGR cow.req --requirement p|Phos |
mixmate formulate |farm/ herd.NGR lot.ngr plan.toml |
mixmate formulate herd.NGR |cow.req farm/ steer.REQ |
mixmate formulate --format |csv json text |
mixmate plan farm.toml --format |csv json text |
mixmate compare nov.json --f|--format |
mixmate help fe|feeds |
mixmate help feeds |export import |
mixmate help ration |new |
mixmate refresh |farm/ herd.NGR lot.ngr |
mixmate feeds |export import |
mixmate feeds import |farm/ feeds.csv |
mixmate feeds export -o |farm/ feeds.csv |
mixmate requirements -o |cow.req farm/ steer.REQ |
mixmate requirements --sex |castrate female male |
mixmate sweep herd.NGR cow.req --svg |farm/ map.svg |
mixmate verify |farm/ herd.NGR lot.ngr plan.toml |
mixmate verify herd.NGR |cow.req farm/ steer.REQ |
mixmate verify herd.NGR cow.req |answer.json |
mixmate verify plan.toml |answer.json |
mixmate ra|ration |
mixmate ration |new |
mixmate ration new |farm/ herd.NGR lot.ngr |
mixmate ration new herd.NGR |cow.req farm/ steer.REQ |
mixmate ration new herd.NGR cow.req -o |farm/ plan.toml |
CASES
SCRIPT
export MIXMATE_SOURCE
faults="$(bash --norc --noprofile complete.bash 2>&1)"
[ -z "$faults" ] || fail "bash without bash-completion: $faults"
[ -f /usr/share/bash-completion/bash_completion ] || fail "the bash-completion package is not installed"
faults="$(bash --norc --noprofile -c 'source /usr/share/bash-completion/bash_completion; source complete.bash' 2>&1)"
[ -z "$faults" ] || fail "bash with bash-completion: $faults"
# an interactive shell loads it without a word
loaded="$(bash --norc --noprofile -i -c "source '$MIXMATE_SOURCE/packaging/mixmate.bash-completion' 2>&1; complete -p mixmate" 2>/dev/null)"
[ "$loaded" = "complete -F _mixmate mixmate" ] || fail "an interactive bash: $loaded"

# zsh: types the line and Tab in an interactive zsh -f with compinit, and reads the screen
command -v zsh >/dev/null || fail "zsh is not installed"
cat >complete.zsh <<'SCRIPT'
setopt extended_glob
zmodload zsh/zpty
complete_line() {
  zpty -b z 'zsh -f -i'
  zpty -w z "PS1='> '; fpath=($MIXMATE_SOURCE/packaging \$fpath); autoload -U compinit; compinit -u -D; bindkey -e"
  zpty -w -n z "$1"$'\t\t'
  local out="" chunk
  sleep 1
  while zpty -r -t z chunk; do out+=$chunk; done
  zpty -d z
  print -r -- "${out//$'\e'\[[0-9;?]#[A-Za-z]/}"
}
check() {
  local out="$(complete_line "$1")" want
  for want in "${@:2}"; do
    [[ "$out" == *"$want"* ]] || print -r -- "\"$1\": no \"$want\" in: ${(q+)out}"
  done
}
absent() {
  local out="$(complete_line "$1")" unwanted
  for unwanted in "${@:2}"; do
    [[ "$out" != *"$unwanted"* ]] || print -r -- "\"$1\": \"$unwanted\" offered"
  done
}
cd "$1"
# the typed word is rubbed out with backspaces and written anew in the database's letters
check 'mixmate select mai' 'MAIZE' 'MAIZEGF' 'MAIZESIL'
check 'mixmate select MAIZE --max ure' 'UREA='
check 'mixmate sweep herd.NGR cow.req --requirement ph' 'Phos'
check 'mixmate refresh l' 'mixmate refresh lot.ngr'
check 'mixmate feeds import f' 'feeds.csv' 'farm/'
check 'mixmate formulate herd.NGR s' 'mixmate formulate herd.NGR steer.REQ'
check 'mixmate formulate p' 'mixmate formulate plan.toml'
check 'mixmate ration new herd.NGR cow.req -o p' 'plan.toml'
check 'mixmate help feeds ' 'export' 'import'
check 'mixmate plan farm.toml --format ' 'csv' 'json' 'text'
check 'mixmate compare a.json --cr' 'mixmate compare a.json --crlf'
check 'mixmate verify plan.toml a' 'mixmate verify plan.toml answer.json'
absent 'mixmate feeds import ' 'notes.txt' 'herd.NGR' 'cow.req'
SCRIPT
faults="$(zsh -f complete.zsh "$scratch" 2>&1)"
[ -z "$faults" ] || fail "zsh: $faults"
echo "completion: ok"

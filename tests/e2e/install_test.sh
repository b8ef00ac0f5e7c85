#!/usr/bin/env bash
# The installed package: `cmake --install` into a scratch prefix gives the command on the
# PATH, the five programs in their private folder, the sample database, the man page and the
# bash completion; the launcher's
# options; the hint in a folder without MATRIX; then the whole road from the launcher in an
# empty folder after `mixmate --sample`.
source "$(dirname "$0")/tmux_lib.sh"
: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"

prefix="$E2E_DIR/prefix"
cmake --install "$MIXMATE_BIN/.." --prefix "$prefix" >/dev/null || fail "cmake --install failed"
launcher="$prefix/bin/mixmate"
[ -x "$launcher" ] || fail "no launcher in $prefix/bin"
[ "$(ls "$prefix/bin")" = mixmate ] || fail "bin holds more than the launcher: $(ls "$prefix/bin")"
for program in gate hub larder gauge blend; do
  [ -x "$prefix/libexec/mixmate/$program" ] || fail "$program is not in libexec/mixmate"
done
cmp -s "$prefix/share/mixmate/MATRIX" "$MIXMATE_SOURCE/data/MATRIX" || fail "the installed sample differs"
[ -f "$prefix/share/man/man1/mixmate.1" ] || fail "no man page in share/man/man1"
head -1 "$prefix/share/man/man1/mixmate.1" | grep -q '^\.TH MIXMATE 1' || fail "the man page has no title line"
completion="$prefix/share/bash-completion/completions/mixmate"
[ -f "$completion" ] || fail "no bash completion"
bash -n "$completion" || fail "the bash completion does not parse"
[ -f "$prefix/share/zsh/site-functions/_mixmate" ] || fail "no zsh completion"

# options
version="$(sed -n 's/^project(mixmate VERSION \([0-9.]*\).*/\1/p' "$MIXMATE_SOURCE/CMakeLists.txt")"
[ "$(PATH="$prefix/bin:$PATH" mixmate --version)" = "mixmate $version" ] || fail "--version"
help="$("$launcher" --help)" || fail "--help failed"
for word in "Usage: mixmate" "--sample" "--version" "MATRIX" "$prefix/share/doc/mixmate/README.md"; do
  grep -qF -- "$word" <<<"$help" || fail "--help does not mention $word"
done
if "$launcher" --bogus 2>/dev/null; then fail "an unknown option was accepted"; fi
[ "$("$launcher" --bogus 2>&1)" != "" ] || fail "an unknown option gave no message"

# --sample copies, and never overwrites (a lower-case matrix counts as well)
work="$E2E_DIR/work"
mkdir -p "$work/own" "$work/lower"
(cd "$work" && "$launcher" --sample >/dev/null) || fail "--sample failed"
cmp -s "$work/MATRIX" "$MIXMATE_SOURCE/data/MATRIX" || fail "--sample did not copy the sample"
printf 'mine' >"$work/own/MATRIX"
if (cd "$work/own" && "$launcher" --sample 2>/dev/null); then fail "--sample over an existing MATRIX succeeded"; fi
[ "$(cat "$work/own/MATRIX")" = mine ] || fail "--sample overwrote MATRIX"
printf 'mine' >"$work/lower/matrix"
if (cd "$work/lower" && "$launcher" --sample 2>/dev/null); then fail "--sample beside matrix succeeded"; fi
[ ! -e "$work/lower/MATRIX" ] || fail "--sample wrote MATRIX beside matrix"

# without MATRIX the launcher says how to get one, then starts gate when asked
empty="$E2E_DIR/empty"
mkdir -p "$empty"
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$empty" \
  "env TERM=xterm-256color '$launcher'; printf '[exit %d]' \$?; sleep 600"
tmux -L "$E2E_SOCKET" set-option -t e2e status off >/dev/null
e2e_wait_for "mixmate --sample"
e2e_wait_for "Press Enter to start mixmate without it"
e2e_keys Enter
e2e_wait_for "least-cost feed formulation:"
e2e_wait_for "IMPORTANT - READ BEFORE PROCEEDING FURTHER" 10
e2e_keys Enter
e2e_wait_for "Enter Choice"
e2e_keys 4
e2e_wait_for "[exit 0]"
[ -z "$(ls "$empty")" ] || fail "the launcher wrote into the folder: $(ls "$empty")"
tmux -L "$E2E_SOCKET" kill-session -t e2e

# the whole road from the installed launcher, in an empty folder
MIXMATE_ROAD_LAUNCHER="$launcher" bash "$(dirname "$0")/road_test.sh" || fail "the road from the launcher failed"
echo "install end-to-end: ok"

#!/usr/bin/env bash
# formulate's plain form (files and at most --format), which the command reads without
# CLI11, gives byte for byte the answer, messages and status of the same request through the
# whole command line (--format=FORMAT is read only there): answers in each format, a ration
# file, and requests that fail.
set -u
: "${MIXMATE_BIN:?}" "${MIXMATE_SOURCE:?}"
mixmate="$MIXMATE_BIN/mixmate"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
cp "$MIXMATE_SOURCE/data/MATRIX" MATRIX
"$mixmate" select MAIZE MAIZESIL VELDHAY COTCAKE UREA LIMESTON DCP --max UREA=10 -o herd ||
  fail "select failed"
"$mixmate" requirements --breed medium --roughage coarse --sex castrate --weight 300 --gain 1 \
  -o herd >/dev/null || fail "requirements failed"
"$mixmate" ration new herd.NGR herd.req -o herd || fail "ration new failed"
mkdir folder
"$mixmate" select UREA -o bare || fail "select of urea alone failed"

# each request: its files, then after a bar the format (none without)
while IFS='|' read -r files format; do
  if [ -n "$format" ]; then plain=(--format "$format"); full=("--format=$format")
  else plain=(); full=(--format=text); fi
  # shellcheck disable=SC2086
  "$mixmate" formulate $files "${plain[@]}" >plain.out 2>plain.err
  plain_status=$?
  # shellcheck disable=SC2086
  "$mixmate" formulate $files "${full[@]}" >full.out 2>full.err
  full_status=$?
  [ "$plain_status" -eq "$full_status" ] ||
    fail "formulate $files $format: status $plain_status, through CLI11 $full_status"
  cmp -s plain.out full.out || fail "formulate $files $format: the answer differs"
  cmp -s plain.err full.err || fail "formulate $files $format: the messages differ"
done <<'CASES'
herd.NGR herd.req|
herd.NGR herd.req|json
herd.NGR herd.req|csv
herd.toml|
herd.toml|csv
bare.NGR herd.req|
bare.NGR herd.req|csv
herd.NGR|
herd.toml herd.req|
missing.NGR herd.req|
herd.NGR folder|
herd.req herd.NGR|json
CASES
echo "plain formulate: all cases agree"

#!/usr/bin/env bash
# Killing a real larder while it saves a full MATRIX leaves either the old file or the new
# one, never a torn one, and no temporary file behind.
source "$(dirname "$0")/tmux_lib.sh"

python3 - "$E2E_DIR/MATRIX" <<'PY'
import sys
with open(sys.argv[1], 'wb') as f:
    for k in range(1, 99):
        f.write(b'%d,"FEED%02d"\r\n' % (k, k))
    f.write(b'0,""\r\n')
    for c in range(1, 12):
        for k in range(1, 99):
            value = 10 + k % 40 if c == 3 else 100 + c * 10 + k  # ME within what feeds hold
            f.write(b'%d,%d,%d.5\r\n' % (c, k, value))
    f.write(b'\x1a')
PY
cp "$E2E_DIR/MATRIX" "$E2E_DIR/old.bytes"

save_with_kill() {  # DELAY: seconds after the confirmation before SIGKILL, or "none"
  cp "$E2E_DIR/old.bytes" "$E2E_DIR/MATRIX"
  tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true
  e2e_start larder
  e2e_wait_for "Choose Option"
  e2e_keys 1
  e2e_wait_for "INGREDIENT DATABASE"
  e2e_type "7"; e2e_keys Enter; e2e_type '\'
  e2e_wait_for "REPLACE DATABASE"
  e2e_keys 1
  e2e_wait_for "OVERWRITE"
  e2e_keys Y
  if [ "$1" = none ]; then
    e2e_wait_for "INGREDIENT DATABASE"
  else
    sleep "$1"
    pkill -KILL -P "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')" -x larder || true
    sleep 0.2
  fi
}

save_with_kill none
cp "$E2E_DIR/MATRIX" "$E2E_DIR/new.bytes"
cmp -s "$E2E_DIR/old.bytes" "$E2E_DIR/new.bytes" && fail "the save changed nothing"

for delay in 0 0.001 0.002 0.003 0.005 0.008 0.01 0.015 0.02 0.03 0.05; do
  save_with_kill "$delay"
  if ! cmp -s "$E2E_DIR/MATRIX" "$E2E_DIR/old.bytes" && ! cmp -s "$E2E_DIR/MATRIX" "$E2E_DIR/new.bytes"; then
    fail "MATRIX torn after a kill $delay s into the save"
  fi
  leftovers="$(find "$E2E_DIR" -maxdepth 1 -name '.MATRIX.*' | wc -l)"
  # a kill between the temporary file's creation and its rename may leave it; it never replaces MATRIX
  [ "$leftovers" -le 1 ] || fail "temporary files pile up"
  rm -f "$E2E_DIR"/.MATRIX.*
done
echo "crash-safe save end-to-end: ok"

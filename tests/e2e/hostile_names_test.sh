#!/usr/bin/env bash
# Names in a MATRIX that hold escape sequences (clear the screen, move the cursor, set the
# window title, an OSC never ended) show as text with '?' for each control: larder's screens
# are the very screens of a MATRIX whose names hold '?' where the controls stood, and the
# window title stays as it was.
source "$(dirname "$0")/tmux_lib.sh"

write_matrix() {  # FILE NAME...: the names in slots 1 to 4, slots 5 to 98 free
  python3 - "$@" <<'PY'
import sys
names = [n.encode("latin-1").decode("unicode_escape") for n in sys.argv[2:]]
out = "".join('%d,"%s"\r\n' % (k, names[k - 1] if k <= len(names) else " %d" % k) for k in range(1, 99))
out += '0,""\r\n1,1,120.5\r\n1,2,80\r\n2,1,860\r\n2,2,880\r\n'
open(sys.argv[1], "w", newline="", encoding="latin-1").write(out + "\x1a")
PY
}

# The grid, the selection screen with the first ingredient chosen and the list of the chosen.
visit_screens() {  # OUT-PREFIX
  tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true
  e2e_start larder
  e2e_wait_for "Choose Option"
  e2e_keys 1
  e2e_wait_for "INGREDIENT DATABASE"
  e2e_settle
  e2e_screen_colours >"$1.grid"
  e2e_type '\'
  e2e_wait_for "MENU FOR INGREDIENT DATABASE"
  e2e_keys 5
  e2e_wait_for "Choose Option"
  e2e_keys 2
  e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
  e2e_keys 1
  e2e_wait_for "PRESS <\\> WHEN SELECTION IS COMPLETED"
  e2e_keys Enter Right Enter
  e2e_settle
  e2e_screen_colours >"$1.selection"
  e2e_type '\'
  e2e_wait_for "SELECTED INGREDIENTS"
  e2e_settle
  e2e_screen_colours >"$1.chosen"
  tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_title}' >"$1.title"
}

write_matrix "$E2E_DIR/MATRIX" 'H\x1b[2JAY' 'O\x1b]0;WN\x07' 'A\x1b[1;1HZ' 'X\x1b]2;Y'
visit_screens "$E2E_DIR/hostile"
write_matrix "$E2E_DIR/MATRIX" 'H?[2JAY' 'O?]0;WN?' 'A?[1;1HZ' 'X?]2;Y'
visit_screens "$E2E_DIR/plain"
for screen in grid selection chosen title; do
  cmp -s "$E2E_DIR/hostile.$screen" "$E2E_DIR/plain.$screen" ||
    fail "the $screen screen differs: $(diff "$E2E_DIR/plain.$screen" "$E2E_DIR/hostile.$screen" | head -20)"
done
grep -qF 'H?[2JAY' "$E2E_DIR/hostile.grid" || fail "the grid does not show the first name"
echo "hostile names end-to-end: ok"

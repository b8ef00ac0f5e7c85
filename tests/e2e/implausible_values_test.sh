#!/usr/bin/env bash
# A MATRIX and an .NGR holding values no feed can have: the real larder and blend show the
# first warning on their loading screens until a key is pressed, then go on as usual.
source "$(dirname "$0")/tmux_lib.sh"

printf '1,"OIL"\r\n2,"HAY"\r\n0,""\r\n1,1,900\r\n1,2,120\r\n2,1,990\r\n2,2,880\r\n3,1,60\r\n3,2,8\r\n\x1a' \
  >"$E2E_DIR/MATRIX"
e2e_start larder
e2e_wait_for "OIL: ME 60 MJ/kg DM, but no feed has over 50"
e2e_expect_row 22 "Press any key to continue"
e2e_keys Space
e2e_wait_for "Choose Option"
tmux -L "$E2E_SOCKET" kill-session -t e2e

# Written as larder writes it: N, NEG, POS, then name, restriction, c/kg DM and DM.
printf '1,0,0\r\n"UREA",0,10,990\r\n0\r\n0\r\n3100\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\x1a' \
  >"$E2E_DIR/ODD.NGR"
printf '50,10,130,85,30,5,2.5,1.3,150,6,"a","b","c","d"\r\n\x1a' >"$E2E_DIR/ODD.req"
e2e_start blend
e2e_wait_for "ENTER NAME OF FILE CONTAINING INGREDIENTS"
e2e_type 'ODD'
e2e_keys Enter
e2e_wait_for "Warning  -  UREA: CP 3100 g/kg DM, but no feed has over 3000"
e2e_expect_row 14 "Press any key to continue"
e2e_keys Space
e2e_wait_for "ENTER NAME OF FILE CONTAINING REQUIREMENTS"
echo "implausible values: ok"

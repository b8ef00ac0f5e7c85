#!/usr/bin/env bash
# The real gauge in tmux: one description from the breed question to the stored file, the
# printout and the hand-over to hub; the file's bytes are checked as blend would read them.
source "$(dirname "$0")/tmux_lib.sh"

e2e_start gauge
e2e_wait_for "What is the size of the breed ?"
e2e_expect_row 2 "║ ROUTINE TO CALCULATE THE FEED REQUIREMENTS OF CATTLE ║"
e2e_expect_row 18 "└─ Enter Choice"
e2e_screen_colours | sed -n 18p | grep -qF $'\e[97m\e[41m' || fail "label colours"

# medium breed, coarse roughage, male, 200 kg, gaining 1 kg/day
e2e_keys 2
e2e_wait_for "How will the roughage be fed ?"
e2e_keys 1
e2e_wait_for "What is the sex of the animal ?"
e2e_keys 3
e2e_wait_for "What is the weight of the animal (kg) ?"
e2e_type "49"; e2e_keys Enter
e2e_wait_for "Out of Range - please enter again"
e2e_wait_for "What is the weight of the animal (kg) ?"
e2e_type "200"; e2e_keys Enter
e2e_wait_for "What is the expected daily weight change (kg/day) ?"
e2e_expect_row 5 "Dietary requirements for a bull weighing 200 kg"
e2e_type "1"; e2e_keys Enter
e2e_wait_for "MAXIMUM amount (g/kg) of FAT"
e2e_keys Enter
e2e_wait_for "MINIMUM amount (g/kg) of FIBRE"
e2e_keys Enter

e2e_wait_for "Name the file in which to store these requirements"
e2e_expect_row 6 "In 1 kg dry matter    In whole diet"
e2e_expect_row 9 "ME                              10.67              54.86"
e2e_expect_row 19 "This assumes a dry matter intake of   5.14 kg/day"
e2e_type "herd"; e2e_keys Enter
e2e_wait_for "Do you want to print out these requirements ?"
e2e_keys y
e2e_wait_for "Enter Choice"
e2e_wait_for "MAIN MENU"

file="$E2E_DIR/herd.req"
[ -f "$file" ] || fail "herd.req was not written"
records="$(tr -d '\032' < "$file" | grep -c $'\r$')"
[ "$records" -eq 10 ] || fail "herd.req holds $records records, not 10"
[ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" = 1a ] || fail "herd.req does not end in 0x1A"
[ "$(sed -n 1p "$file")" = $'50\r' ] || fail "record 1 is not the fat maximum 50"
[ "$(sed -n 9p "$file")" = $'150\r' ] || fail "record 9 is not the fibre minimum 150"
sed -n 2p "$file" | grep -q '^10\.6[67]' || fail "record 2 is not an ME of 10.67"
sed -n 10p "$file" | grep -qF ',"Dietary requirements for a bull weighing 200 kg","gaining 1 kg/day.  ","","Roughage is to be fed coarse."' \
  || fail "record 10 does not hold the description lines: $(sed -n 10p "$file")"

grep -qF "These requirements have been stored in a file called herd.req" "$MIXMATE_PRINTER" \
  || fail "the printout does not name the file"
echo "gauge end-to-end: ok"

#!/usr/bin/env bash
# The whole road as a new user walks it, from gate on the sample database: in larder choose
# five feeds, restrict one and save HERD.NGR; in gauge describe a 200 kg medium steer gaining
# 1 kg/day and save BULL.req; in blend load both, solve, pass the result screens and the
# split, print. The answers on the screens and in the printed report are then checked
# against the least-cost solution of the same problem found by GLPK's glpsol.
# With MIXMATE_ROAD_LAUNCHER set, the road starts from that installed launcher instead, in
# an empty folder after `mixmate --sample`.
source "$(dirname "$0")/tmux_lib.sh"
: "${MIXMATE_SOURCE:?MIXMATE_SOURCE must name the source folder}"
command -v glpsol >/dev/null || fail "glpsol (GLPK) is needed to check the answers"

shots="$E2E_DIR/screens"
mkdir -p "$shots"
# keep NAME: saves the screen as it stands, for the check at the end
keep() { e2e_screen >"$shots/$1.txt"; }

start_road() {
  local command
  if [ -n "${MIXMATE_ROAD_LAUNCHER:-}" ]; then
    (cd "$E2E_DIR" && "$MIXMATE_ROAD_LAUNCHER" --sample >/dev/null) || fail "mixmate --sample failed"
    command="$MIXMATE_ROAD_LAUNCHER"
  else
    cp "$MIXMATE_SOURCE/data/MATRIX" "$E2E_DIR/MATRIX"
    command="$MIXMATE_BIN/gate"
  fi
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" \
    "env TERM=xterm-256color MIXMATE_PRINTER='$MIXMATE_PRINTER' '$command'; printf '[exit %d]' \$?; sleep 600"
  tmux -L "$E2E_SOCKET" set-option -t e2e status off >/dev/null
  e2e_wait_for "least-cost feed formulation:"
  e2e_wait_for "IMPORTANT - READ BEFORE PROCEEDING FURTHER" 10
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
}

# larder: HOMINY (2), COTCAKE (14), MAIZESIL (23), VELDHAY (28), LIMESTON (36), five to a
# row on the choosing screen; MAIZESIL, the third chosen, at most 500 g/kg.
choose_feeds() {
  e2e_keys 1
  e2e_wait_for "INGREDIENTS MENU"
  e2e_keys 2
  e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
  e2e_keys 1
  e2e_wait_for "PRESS <\\> WHEN SELECTION IS COMPLETED"
  e2e_expect_row 1 "2) HOMINY"
  e2e_keys Right Enter  Down Down Right Right Enter  Down Down Left Enter  Down Enter  Down Down Left Left Enter
  e2e_settle
  for entry in "2)*HOMINY*" "14)*COTCAKE*" "23)*MAIZESIL*" "28)*VELDHAY*" "36)*LIMESTON*"; do
    e2e_screen | grep -qF "$entry" || fail "$entry is not marked"
  done
  e2e_type '\'
  e2e_wait_for "SELECTED INGREDIENTS"
  e2e_type "3"; e2e_keys Enter
  e2e_wait_for "(1)  INGREDIENT MUST BE LESS THAN THE LIMIT"
  e2e_keys 1
  e2e_wait_for "WHAT IS THE LIMIT (g/kg)"
  e2e_type "500"; e2e_keys Enter
  e2e_wait_for "THE FOLLOWING INGREDIENTS HAVE BEEN RESTRICTED"
  e2e_screen | grep -qF "< 500 g/kg" || fail "the restriction is not listed"
  e2e_type "0"; e2e_keys Enter
  e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
  e2e_keys 3
  e2e_wait_for "ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS"
  e2e_type "HERD"; e2e_keys Enter
  e2e_wait_for "MENU FOR SELECTION OF INGREDIENTS"
  [ -f "$E2E_DIR/HERD.NGR" ] || fail "HERD.NGR was not written"
  e2e_keys 7
  e2e_wait_for "INGREDIENTS MENU"
  e2e_keys 3
  e2e_wait_for "MAIN MENU"
}

# gauge: medium breed, coarse roughage, male, 200 kg, 1 kg/day, default fat and fibre.
describe_steer() {
  e2e_keys 2
  e2e_describe_cattle 3
  e2e_expect_row 9 "ME                              10.67              54.86"
  e2e_type "BULL"; e2e_keys Enter
  e2e_wait_for "Do you want to print out these requirements ?"
  e2e_keys n
  e2e_wait_for "MAIN MENU"
  [ -f "$E2E_DIR/BULL.req" ] || fail "BULL.req was not written"
}

# blend: load both files, solve, the answers, the sensitivity screens, the split with the
# two roughages excluded, and the printed report.
formulate() {
  e2e_keys 3
  e2e_wait_for "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]"
  e2e_screen | grep -qF "HERD    .NGR" || fail "HERD.NGR is not listed"
  e2e_type "HERD"; e2e_keys Enter
  e2e_wait_for "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]"
  e2e_screen | grep -qF "BULL    .REQ" || fail "BULL.req is not listed"
  e2e_type "BULL"; e2e_keys Enter
  e2e_wait_for "FEED FORMULATION"
  e2e_expect_row 6 "HOMINY    COTCAKE   MAIZESIL  VELDHAY   LIMESTON  REQUIREMENTS"
  e2e_row 9 | grep -qE '^MAIZ +1000\.0 +<= 500\.0 *$' || fail "row 9 is not the restriction of MAIZESIL: '$(e2e_row 9)'"
  e2e_type '\'
  next_page "ANSWERS" answers_dm
  next_page "COMPOSITION OF COMPLETE DIET ON FRESH WEIGHT BASIS" answers_fresh
  next_page "These are the components which constrained the formulation of" sensitivity
  next_page "APPROXIMATE COMPOSITION OF COMPLETE DIET" composition
  e2e_wait_for "Enter numbers of up to 2 ingredients to be EXCLUDED"
  keep split
  for roughage in MAIZESIL VELDHAY; do
    entry="$(e2e_screen | sed -n "s/^ *\([0-9]\) *$roughage *$/\1/p")"
    [ -n "$entry" ] || fail "$roughage is not in the list to exclude"
    e2e_type "$entry"
  done
  e2e_wait_for "MAIZESIL and VELDHAY are to be excluded, is this correct ?"
  e2e_keys y
  next_page "COMPOSITION OF CONCENTRATE PORTION OF THE DIET" concentrate
  next_page "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET" concentrate_composition
  e2e_wait_for "(1) PRINT OUT THE RESULTS"
  e2e_keys 1
  local waited=0
  until grep -qF "Animal requirements were from file" "$MIXMATE_PRINTER" 2>/dev/null; do
    sleep 0.1; waited=$((waited + 1))
    [ "$waited" -lt 100 ] || fail "the report was not printed"
  done
  e2e_wait_for "(4) GO BACK TO THE MENU"
  e2e_keys 4
  e2e_wait_for "MAIN MENU"
}

# next_page TEXT NAME: waits for the page that holds TEXT and its pause, keeps it as NAME.
next_page() {
  e2e_wait_for "$1"
  e2e_wait_for "Press <SPACE> to continue"
  keep "$2"
  e2e_keys Space
}

start_road
choose_feeds
describe_steer
formulate
e2e_keys 4
e2e_wait_for "[exit 0]"
cmp -s "$E2E_DIR/MATRIX" "$MIXMATE_SOURCE/data/MATRIX" || fail "the road changed MATRIX"

# The check: GLPK solves the problem of the two files; every answer shown or printed agrees.
cat >"$E2E_DIR/check.py" <<'PY'
# Checks blend's screens and printed report against GLPK's least-cost solution of the
# problem in the .NGR and .req files: argv = NGR REQ SCREENS-FOLDER PRINTER-FILE EXCLUDED...
import os, re, subprocess, sys, tempfile

def items(path):
    """The items of a data file: numbers as floats, quoted texts as str."""
    data = open(path, "rb").read().split(b"\x1a")[0].decode("latin-1")
    out = []
    for token in re.finditer(r'"([^"]*)"|([^,\r\n]+)', data):
        out.append(token.group(1) if token.group(1) is not None else float(token.group(2)))
    return out

ngr_path, req_path, shots, printer_path = sys.argv[1:5]
excluded = sys.argv[5:]
ngr, req = items(ngr_path), items(req_path)
n, neg, pos = (int(v) for v in ngr[:3])
feeds = [dict(name=ngr[3 + 4 * j], restriction=ngr[4 + 4 * j], dm_cost=ngr[5 + 4 * j], dm=ngr[6 + 4 * j])
         for j in range(n)]
values = ngr[3 + 4 * n:]
nutrient_labels = ["Fat", "ME", "CP", "RDP", "UDP", "Ca", "Phos", "Mg", "Fibr"]
for r, label in enumerate(nutrient_labels):
    for j in range(n):
        feeds[j][label] = values[r * n + j]
requirement = dict(zip(nutrient_labels, req[:9]))
dmi = req[9]

# Rows in blend's order: fat, maximum restrictions, nutrients, minimum restrictions.
rows = [("Fat", "<=", {j: feeds[j]["Fat"] for j in range(n)}, requirement["Fat"])]
rows += [(f["name"][:4], "<=", {j: 1000.0}, -f["restriction"]) for j, f in enumerate(feeds) if f["restriction"] < 0]
rows += [(l, ">=", {j: feeds[j][l] for j in range(n)}, requirement[l]) for l in nutrient_labels[1:]]
rows += [(f["name"][:4], ">=", {j: 1000.0}, f["restriction"]) for j, f in enumerate(feeds) if f["restriction"] > 0]

lp = ["Minimize", " cost: " + " + ".join("%r x%d" % (f["dm_cost"], j) for j, f in enumerate(feeds)), "Subject To"]
for i, (label, relation, coef, rhs) in enumerate(rows):
    lp.append(" r%d: " % i + " + ".join("%r x%d" % (coef.get(j, 0.0), j) for j in range(n)) + " %s %r" % (relation, rhs))
lp += [" tie: " + " + ".join("x%d" % j for j in range(n)) + " = 1", "End"]
work = tempfile.mkdtemp()
open(os.path.join(work, "road.lp"), "w").write("\n".join(lp) + "\n")
subprocess.run(["glpsol", "--lp", "road.lp", "-w", "road.sol"], cwd=work, check=True, capture_output=True)
solution = [line.split() for line in open(os.path.join(work, "road.sol"))]
status = [s for s in solution if s[0] == "s"][0]
assert status[5] == "f", "GLPK finds no feasible solution"
cost = float(status[6])
row_sol = [s for s in solution if s[0] == "i"]
x = [float(s[3]) for s in solution if s[0] == "j"]
dual = {rows[i][0]: abs(float(row_sol[i][4])) for i in range(len(rows))}
content = {label: sum(x[j] * coef.get(j, 0.0) for j in range(n)) for label, _, coef, _ in rows}
used = [j for j in range(n) if x[j] >= 0.0001]
fresh_per_dm = sum(x[j] * 1000 / feeds[j]["dm"] for j in used)
fresh_share = {feeds[j]["name"]: x[j] / (feeds[j]["dm"] * fresh_per_dm) * 1e6 for j in used}
amount = {feeds[j]["name"]: x[j] / feeds[j]["dm"] * dmi * 1000 for j in used}
conc = [j for j in used if feeds[j]["name"] not in excluded]
conc_dm = sum(x[j] for j in conc)
conc_fresh_per_dm = sum(x[j] * 1000 / feeds[j]["dm"] for j in conc)
conc_cost = sum(x[j] * feeds[j]["dm_cost"] * dmi for j in conc)
conc_content = {label: sum(x[j] * coef.get(j, 0.0) for j in conc) / conc_dm for label, _, coef, _ in rows}

faults = []
def near(what, shown, expected, tolerance):
    if shown is None:
        faults.append("%s: not shown (expected %.4f)" % (what, expected))
    elif abs(shown - expected) > tolerance + 2e-5 * abs(expected):
        faults.append("%s: shown %s, least cost gives %.4f" % (what, shown, expected))

def numbers(line):
    return [float(t.lstrip("%")) for t in re.findall(r"%?-?\d*\.\d+|%?-?\d+", line)]

def after(text, label, start=0):
    """The numbers on the first line from `start` that holds `label`, after it."""
    for line in text.splitlines()[start:]:
        if label in line:
            return numbers(line.split(label, 1)[1])
    return []

def first(values):
    return values[0] if values else None

def screen(name):
    return open(os.path.join(shots, name + ".txt")).read()

# Answers, first page: shares of the dry matter, minimum cost, intake.
page = screen("answers_dm")
listed = [line[13:21].strip() for line in page.splitlines() if re.match(r"^ {13}[A-Z]", line)]
listed = [name for name in listed if name in [f["name"] for f in feeds]]
if sorted(listed) != sorted(feeds[j]["name"] for j in used):
    faults.append("answers list %s, least cost uses %s" % (listed, [feeds[j]["name"] for j in used]))
for j in used:
    near("dry share of " + feeds[j]["name"], first(after(page, feeds[j]["name"])), x[j] * 1000, 0.051)
near("minimum cost per kg DM", first(after(page, "MINIMUM COST (c/kg) OF RATION DRY MATTER")), cost, 0.051)
near("dry matter intake", first(after(page, "DRY MATTER INTAKE (kg/ANIMAL/DAY)")), dmi, 0.051)

# Answers, second page: fresh weight.
page = screen("answers_fresh")
for name in fresh_share:
    shown = after(page, name)
    near("fresh share of " + name, first(shown), fresh_share[name], 0.051)
    near("daily amount of " + name, shown[1] if len(shown) > 1 else None, amount[name], 0.0006)
near("cost per kg fresh", first(after(page, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)")), cost / fresh_per_dm, 0.051)
near("daily fresh intake", first(after(page, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)")), sum(amount.values()), 0.051)
near("cost per animal and day", first(after(page, "MINIMUM COST OF RATION (c/ANIMAL/DAY)")), cost * dmi, 0.051)

# Constraining components with their shadow costs; over-supplied ones with their surplus.
page = screen("sensitivity")
top, _, bottom = page.partition("The following components are over-supplied")
shown_costs = {}
for line in top.splitlines():
    m = re.match(r"^ {13}(\S+)\s+(%?\d*\.\d+)\s*$", line)
    if m:
        shown_costs[m.group(1)] = float(m.group(2).lstrip("%"))
for label, value in dual.items():
    if value >= 0.0005:
        near("shadow cost of " + label, shown_costs.get(label), value, 0.0011)
for label, value in shown_costs.items():
    if dual.get(label, 0.0) < 0.0005:
        near("shadow cost of " + label, value, dual.get(label, 0.0), 0.0011)
for line in bottom.splitlines():
    m = re.match(r"^ {13}(\S+)\s+(%?-?\d*\.\d+)\s*$", line)
    if m:
        label = m.group(1)
        relation, rhs = [(r[1], r[3]) for r in rows if r[0] == label][0]
        near("surplus of " + label, float(m.group(2).lstrip("%")), abs(content[label] - rhs), 0.0011)

# Approximate composition of the complete diet.
page = screen("composition")
for label, relation, _, rhs in rows:
    shown = after(page, " " + label + " ")
    near("content of " + label, first(shown), content[label], 0.0051)

# The concentrate after the excluded feeds.
if excluded:
    page = screen("concentrate")
    for j in conc:
        shown = after(page, feeds[j]["name"])
        near("concentrate dry share of " + feeds[j]["name"], first(shown), x[j] * 1000 / conc_dm, 0.051)
        near("concentrate fresh share of " + feeds[j]["name"], shown[1] if len(shown) > 1 else None,
             x[j] * 1e6 / (feeds[j]["dm"] * conc_fresh_per_dm), 0.051)
    near("concentrate intake", first(after(page, "TOTAL CONSUMPTION OF CONCENTRATE (kg/day)")),
         sum(amount[feeds[j]["name"]] for j in conc), 0.051)
    near("concentrate cost", first(after(page, "COST OF CONCENTRATE (c/ANIMAL/DAY)")), conc_cost, 0.051)
    near("roughage cost", first(after(page, "COST OF ROUGHAGE (c/ANIMAL/DAY)")), cost * dmi - conc_cost, 0.051)
    page = screen("concentrate_composition")
    for label, _, coef, _ in rows:
        near("concentrate content of " + label, first(after(page, " " + label + " ")), conc_content[label], 0.0051)

# The printed report: the same answers in its own layout.
report = open(printer_path, encoding="latin-1").read()
lines = report.splitlines()
def section(heading):
    for i, line in enumerate(lines):
        if heading in line:
            return i
    faults.append("the report has no '%s'" % heading)
    return len(lines)
start = section("COMPOSITION OF COMPLETE DIET ON A FRESH WEIGHT BASIS")
for name in fresh_share:
    shown = after(report, name, start)
    near("printed fresh share of " + name, first(shown), fresh_share[name], 0.051)
    near("printed amount of " + name, shown[1] if len(shown) > 1 else None, amount[name], 0.0006)
near("printed dry matter intake", first(after(report, "DRY MATTER INTAKE (kg/ANIMAL/DAY)")), dmi, 0.051)
near("printed cost per kg fresh", first(after(report, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)")), cost / fresh_per_dm, 0.051)
near("printed daily intake", first(after(report, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)")), sum(amount.values()), 0.051)
near("printed daily cost", first(after(report, "MINIMUM COST OF COMPLETE DIET (c/ANIMAL/DAY)")), cost * dmi, 0.051)
start = section("These are the components which constrained")
for label, value in dual.items():
    if value >= 0.0005:
        near("printed shadow cost of " + label, first(after(report, " " + label + " ", start)), value, 0.0011)
start = section("APPROXIMATE COMPOSITION OF COMPLETE DIET")
for label, relation, _, rhs in rows:
    near("printed content of " + label, first(after(report, " " + label + " ", start)), content[label], 0.0051)
if excluded:
    start = section("COMPOSITION OF CONCENTRATE PORTION OF THE DIET")
    for j in conc:
        near("printed concentrate share of " + feeds[j]["name"], first(after(report, feeds[j]["name"], start)),
             x[j] * 1e6 / (feeds[j]["dm"] * conc_fresh_per_dm), 0.051)
    near("printed concentrate cost", first(after(report, "COST OF CONCENTRATE (c/ANIMAL/DAY)")), conc_cost, 0.051)
    start = section("APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET")
    for label, _, coef, _ in rows:
        near("printed concentrate content of " + label, first(after(report, " " + label + " ", start)),
             conc_content[label], 0.0051)
start = section("These were the ingredients which were considered")
for f in feeds:
    near("printed cost of " + f["name"], first(after(report, f["name"], start)), f["dm_cost"] * f["dm"] / 100, 0.0051)
for name in ("HERD.NGR", "BULL.REQ"):
    if name not in report.upper():
        faults.append("the report does not name " + name)

if faults:
    print("\n".join(faults))
    sys.exit(1)
print("answers agree with the least-cost solution: %.4f c/kg DM" % cost)
PY
python3 "$E2E_DIR/check.py" "$E2E_DIR/HERD.NGR" "$E2E_DIR/BULL.req" "$shots" "$MIXMATE_PRINTER" MAIZESIL VELDHAY ||
  fail "the answers differ from the least-cost solution"
echo "road end-to-end: ok"

// The CHOOSE INGREDIENTS screen: the 98 slots five to a row, a block cursor moved with the
// arrow keys, Return toggling the mark under it and "\" ending the selection.
#include "larder/choose_screen.hpp"

#include "console/boxes.hpp"
#include "formats/limits.hpp"
#include "larder/restrictions_screen.hpp"
#include "larder/selection_marks.hpp"

namespace mixmate::larder {

namespace {

constexpr int kFields = 5;
constexpr int kFieldWidth = 15;
constexpr int kListedNameLength = static_cast<int>(formats::kNameWidth);

constexpr ScreenText kChooseTexts[] = {
    {21, 43, Pair::label, " PRESS <RETURN> TO SELECT OR DESELECT "},
    {22, 43, Pair::label, " PRESS <\\> WHEN SELECTION IS COMPLETED"},
};

constexpr ScreenText kTooManyTexts[] = {
    {18, 14, Pair::label, " DESELECT SOME INGREDIENTS TO BRING TOTAL BELOW 30 "},
};

struct ListCursor {
  int row = 1;    // 1 to 20
  int field = 1;  // 1 to 5
  int slot() const { return kFields * (row - 1) + field; }
};

int field_column(int field) { return kFieldWidth * (field - 1) + 1; }

// Free slots, and names that start with a digit or a lower code, are listed without a name.
std::string listed_name(const std::string& name) {
  if (name.empty() || static_cast<unsigned char>(name[0]) <= '9') return {};
  return name.substr(0, kListedNameLength);
}

// The 15 columns of slot k: " nn)" with its number ending in the fourth column, then the
// mark, the name and, for a marked slot, "*" right after it.
std::string slot_entry(const IngredientDatabase& db, const SlotMarks& marks, int k) {
  const std::string number = std::to_string(k);
  const char mark = marks.marked(k) ? '*' : ' ';
  std::string entry =
      std::string(4 - number.size(), ' ') + number + ")" + mark + listed_name(db.name(k)) + mark;
  entry.resize(kFieldWidth, ' ');
  return entry;
}

void draw_slot(Console& con, const IngredientDatabase& db, const SlotMarks& marks, int k) {
  const int row = (k - 1) / kFields + 1;
  const int field = (k - 1) % kFields + 1;
  con.write_at(row, field_column(field), marks.marked(k) ? Pair::highlight : Pair::normal,
               slot_entry(db, marks, k));
}

void draw_choose_screen(Console& con, const IngredientDatabase& db, const SlotMarks& marks) {
  con.colours(Pair::normal);
  con.clear();
  for (int k = 1; k <= kSlotCount; ++k) draw_slot(con, db, marks, k);
  draw_box(con, 21, 21, 22, BoxStyle::double_line, Pair::label, {"CHOOSE INGREDIENTS"});
  draw_texts(con, kChooseTexts);
  con.colours(Pair::normal);
}

void show_list_cursor(Console& con, const ListCursor& at) {
  con.cursor_shape(Cursor::tall_block);
  con.locate(at.row, field_column(at.field) + 2, true);
}

// Moves the cursor for an arrow key, or beeps where the list has no slot that way.
void move_list_cursor(Console& con, ListCursor& at, KeyCode arrow) {
  ListCursor next = at;
  if (arrow == KeyCode::right) ++next.field;
  if (arrow == KeyCode::left) --next.field;
  if (arrow == KeyCode::up) --next.row;
  if (arrow == KeyCode::down) ++next.row;
  if (next.field < 1 || next.field > kFields || next.row < 1 || next.slot() > kSlotCount) {
    con.beep();
    return;
  }
  at = next;
}

// Reads keys until "\"; Return toggles the mark under the cursor.
void handle_choose_keys(Console& con, const IngredientDatabase& db, SlotMarks& marks) {
  ListCursor at;
  for (;;) {
    show_list_cursor(con, at);
    const Key key = con.read_key();
    if (key.is_arrow()) {
      move_list_cursor(con, at, key.code);
    } else if (key.is_char(keys::enter)) {
      marks.set_marked(at.slot(), !marks.marked(at.slot()));
      draw_slot(con, db, marks, at.slot());
    } else if (key.is_char('\\')) {
      break;
    } else {
      con.beep(2);
    }
  }
  con.cursor(false);
  con.colours(Pair::normal);
}

}  // namespace

void show_too_many_screen(Console& con) {
  con.colours(Pair::normal);
  con.clear();
  con.locate(12, 30);
  con.colours(Pair::highlight);
  con.print("TOO MANY INGREDIENTS");
  draw_texts(con, kTooManyTexts);
  con.locate(22, 40);
  con.continue_wait("Press any key to continue");
}

void run_choose_screen(Console& con, LarderSession& session) {
  for (;;) {
    clear_restrictions(session.chosen);
    draw_choose_screen(con, session.database, session.marks);
    handle_choose_keys(con, session.database, session.marks);
    if (build_from_marks(session.chosen, session.database, session.marks) == BuildResult::done)
      break;
    show_too_many_screen(con);
  }
  run_restrictions_screen(con, session.chosen);
}

}  // namespace mixmate::larder

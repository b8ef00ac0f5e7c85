// The two forms of the grid editor: their shapes and fixed texts, and the table each edits.
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

// With slots 1 to 98 and 7 columns a page the form has 14 pages. The title width is the title's
// length plus 4, 19 + 4 = 23 here and 18 + 4 = 22 for the chosen form, so a reworded title needs a
// new width.
constexpr GridShape kDatabaseShape{{kSlotCount, 7},
                                   "INGREDIENT DATABASE",
                                   23,
                                   " Press '\\' to exit to Ingredient Database Menu          ",
                                   " Metabolisable Energy in MJ/kg Dry Weight      "};

constexpr GridShape kChosenShape{{kChosenCapacity, 6},
                                 "CHOSEN INGREDIENTS",
                                 22,
                                 " Press '\\' to exit to Menu for Selection of Ingredients ",
                                 " Metabolisable Energy in Mj/kg Dry Weight      "};

}  // namespace

// Returns a reference to a constant that lives for the whole run, so GridEditor can hold it in its
// shape member.
const GridShape& grid_shape(GridForm form) {
  return form == GridForm::database ? kDatabaseShape : kChosenShape;
}

const std::string& cell_name(const GridEditor& editor, int k) {
  if (editor.form == GridForm::database) return editor.session.database.name(k);
  return editor.session.chosen.at(k).name;
}

// The component number c is the array index itself, with no shift by one.
float cell_value(const GridEditor& editor, int c, int k) {
  if (editor.form == GridForm::database) return editor.session.database.value(c, k);
  return editor.session.chosen.at(k).value[static_cast<size_t>(c)];
}

// For the database form this changes the working copy alone; session.stored keeps the old name, so
// the edit counts as unsaved.
void store_name(GridEditor& editor, int k, std::string name) {
  if (editor.form == GridForm::database) {
    editor.session.database.set_name(k, std::move(name));
  } else {
    editor.session.chosen.at(k).name = std::move(name);
  }
}

void store_value(GridEditor& editor, int c, int k, float value) {
  if (editor.form == GridForm::database) {
    editor.session.database.set_value(c, k, value);
  } else {
    editor.session.chosen.at(k).value[static_cast<size_t>(c)] = value;
  }
}

// A chosen position is free when its name is empty, even if values were stored in it. far_right
// uses this test to pick its target column.
bool column_is_free(const GridEditor& editor, int k) {
  if (editor.form == GridForm::database) return editor.session.database.is_free(k);
  return editor.session.chosen.at(k).name.empty();
}

}  // namespace mixmate::larder

// The two forms of the grid editor: their shapes and fixed texts, and the table each edits.
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

constexpr GridShape kDatabaseShape{kSlotCount,
                                   7,
                                   "INGREDIENT DATABASE",
                                   23,
                                   " Press '\\' to exit to Ingredient Database Menu          ",
                                   " Metabolisable Energy in MJ/kg Dry Weight      "};

constexpr GridShape kChosenShape{kChosenCapacity,
                                 6,
                                 "CHOSEN INGREDIENTS",
                                 22,
                                 " Press '\\' to exit to Menu for Selection of Ingredients ",
                                 " Metabolisable Energy in Mj/kg Dry Weight      "};

}  // namespace

const GridShape& grid_shape(GridForm form) {
  return form == GridForm::database ? kDatabaseShape : kChosenShape;
}

const std::string& cell_name(const GridEditor& g, int k) {
  if (g.form == GridForm::database) return g.session.database.name(k);
  return g.session.chosen.at(k).name;
}

float cell_value(const GridEditor& g, int c, int k) {
  if (g.form == GridForm::database) return g.session.database.value(c, k);
  return g.session.chosen.at(k).value[static_cast<size_t>(c)];
}

void store_name(GridEditor& g, int k, std::string name) {
  if (g.form == GridForm::database) {
    g.session.database.set_name(k, std::move(name));
  } else {
    g.session.chosen.at(k).name = std::move(name);
  }
}

void store_value(GridEditor& g, int c, int k, float value) {
  if (g.form == GridForm::database) {
    g.session.database.set_value(c, k, value);
  } else {
    g.session.chosen.at(k).value[static_cast<size_t>(c)] = value;
  }
}

int first_free_after(const GridEditor& g, int k) {
  for (int j = k + 1; j <= g.shape.columns; ++j) {
    const bool free = g.form == GridForm::database ? g.session.database.is_free(j)
                                                   : g.session.chosen.at(j).name.empty();
    if (free) return j;
  }
  return g.shape.columns;
}

}  // namespace mixmate::larder

// Insert and delete of the grid's active column, with their waits and question on row 22.
#include "larder/column_commands.hpp"

#include "larder/database_columns.hpp"
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

int active_slot(const LarderSession& session) {
  // Uses the database form's paging whatever grid was last open, because both forms share
  // session.grid.
  const PagedGridShape& paging = grid_shape(GridForm::database).paging;
  return paging.column_under(session.grid.page, session.grid.cursor_column);
}

std::string insert_column(Console& con, LarderSession& session) {
  // Tested before the wait message, so a refusal changes neither the screen nor the slots.
  if (last_slot_in_use(session.database)) {
    con.beep();
    return std::string(kLastSlotInUse);
  }
  con.write_at(22, 32, Pair::label, " PLEASE WAIT ");
  con.colours(Pair::normal);
  // Brings the wait message to the screen before the slots start to move.
  con.present();
  insert_slot(session.database, session.marks, active_slot(session));
  return {};
}

void delete_column(Console& con, LarderSession& session) {
  con.write_at(22, 17, Pair::highlight, "ARE YOU SURE YOU WANT TO DELETE THIS COLUMN ?");
  const bool yes = con.yes_no();
  // The 50 blanks cover columns 17 to 66, enough for the 45 characters of the question, and go out
  // on either answer.
  con.write_at(22, 17, Pair::highlight, std::string(50, ' '));
  if (!yes) return;
  con.write_at(22, 31, Pair::label, "  PLEASE WAIT  ");
  con.present();
  delete_slot(session.database, session.marks, active_slot(session));
  con.write_at(22, 31, Pair::normal, std::string(20, ' '));
}

}  // namespace mixmate::larder

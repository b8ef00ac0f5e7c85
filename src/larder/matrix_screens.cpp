// Loading box, overwrite question, saving box and the save failure notice for MATRIX.
#include "larder/matrix_screens.hpp"

#include <optional>
#include <string>

#include "console/boxes.hpp"
#include "core/error_condition.hpp"
#include "core/files.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::larder {

namespace {

using formats::kMatrixName;

constexpr int kLoadingRow = 10;

void blank_loading_box(Console& con) {
  for (int row = kLoadingRow; row <= kLoadingRow + 2; ++row) {
    con.write_at(row, 20, Pair::normal, std::string(40, ' '));
  }
}

// The file's bytes, or nothing when there is no MATRIX.
std::optional<std::string> matrix_contents() {
  try {
    return read_file(kMatrixName);
  } catch (const ErrorCondition& e) {
    if (e.number() == error::file_not_found) return std::nullopt;
    throw ErrorCondition(e.number(), std::string(kMatrixName) + ": the file cannot be read");
  }
}

bool confirmed(Console& con) {
  con.colours(Pair::normal);
  con.clear();
  const ScreenText texts[] = {
      {14, 30, Pair::label, " TYPE 'Y(es)' or 'N(o)' "},
      {12, 13, Pair::highlight, "ARE YOU SURE YOU WISH TO OVERWRITE THE EXISTING FILE "},
  };
  draw_texts(con, texts);
  con.beep();
  con.colours(Pair::normal);
  return con.yes_no();
}

void report_failed_save(Console& con, const ErrorCondition& e) {
  con.colours(Pair::normal);
  con.clear();
  std::string reason = e.detail().empty() ? std::string(error_description(e.number())) : e.detail();
  const std::string prefix = std::string(kMatrixName) + ": ";
  if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
  con.write_at(12, 1, Pair::highlight, "Cannot save " + std::string(kMatrixName) + ": " + reason);
  con.write_at(14, 1, Pair::highlight, "The previous file has been kept.");
  con.beep(2);
  con.locate(22, 27);
  con.continue_wait(" Press any key to continue ");
}

}  // namespace

bool load_database(Console& con, IngredientDatabase& db) {
  draw_box(con, kLoadingRow, 20, 39, BoxStyle::double_line, Pair::label,
           {" LOADING FILE FROM DISK - PLEASE WAIT"}, BoxAlign::as_given);
  con.present();
  std::optional<std::string> contents;
  try {
    contents = matrix_contents();
    // the names and values loaded; the selection marks stay as they are
    if (contents) static_cast<formats::IngredientDatabase&>(db) = formats::read_matrix(*contents);
  } catch (const ErrorCondition&) {
    blank_loading_box(con);
    con.locate(kLoadingRow, 1);
    throw;
  }
  blank_loading_box(con);
  return contents.has_value();
}

bool save_database(Console& con, const IngredientDatabase& db) {
  return confirmed(con) && write_database(con, db);
}

bool write_database(Console& con, const IngredientDatabase& db) {
  con.colours(Pair::normal);
  con.clear();
  draw_box(con, 11, 22, 37, BoxStyle::double_line, Pair::label,
           {" SAVING FILE ON DISK - PLEASE WAIT "}, BoxAlign::as_given);
  con.colours(Pair::normal);
  con.present();
  try {
    write_file(kMatrixName, formats::matrix_bytes(db));
    return true;
  } catch (const ErrorCondition& e) {
    report_failed_save(con, e);
    return false;
  }
}

}  // namespace mixmate::larder

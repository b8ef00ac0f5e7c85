// Loading box, the notice of a MATRIX in use elsewhere, overwrite question, saving box and
// the save failure notice for MATRIX.
#include "larder/matrix_screens.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "console/boxes.hpp"
#include "core/error_condition.hpp"
#include "core/file_failures.hpp"
#include "core/files.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::larder {

namespace {

using formats::kMatrixName;

constexpr int kLoadingRow = 10;
constexpr std::string_view kInUseElsewhere = "it is in use elsewhere";

void blank_loading_box(Console& con) {
  for (int row = kLoadingRow; row <= kLoadingRow + 2; ++row) {
    con.write_at(row, 20, Pair::normal, std::string(40, ' '));
  }
}

// The file's bytes, or nothing when there is no MATRIX; other failures keep their reason.
std::optional<std::string> matrix_contents(Files& files) {
  try {
    return files.read(kMatrixName);
  } catch (const ErrorCondition& e) {
    if (e.number() == error::file_not_found) return std::nullopt;
    throw;
  }
}

// Where the loading box stood: the database may be looked at but not saved.
void show_in_use_elsewhere(Console& con) {
  draw_box(con, kLoadingRow, 12, 57, BoxStyle::double_line, Pair::label,
           {" DATABASE IN USE ELSEWHERE - YOU MAY LOOK BUT NOT SAVE "}, BoxAlign::as_given);
  con.beep();
  con.locate(22, 27);
  con.continue_wait(" Press any key to continue ");
  for (int row = kLoadingRow; row <= kLoadingRow + 2; ++row)
    con.write_at(row, 12, Pair::normal, std::string(57, ' '));
  con.write_at(22, 27, Pair::normal, std::string(27, ' '));
}

bool asked(Console& con, std::span<const ScreenText> texts) {
  con.colours(Pair::normal);
  con.clear();
  draw_texts(con, texts);
  con.beep();
  con.colours(Pair::normal);
  return con.yes_no();
}

bool confirmed(Console& con) {
  const ScreenText texts[] = {
      {14, 30, Pair::label, " TYPE 'Y(es)' or 'N(o)' "},
      {12, 13, Pair::highlight, "ARE YOU SURE YOU WISH TO OVERWRITE THE EXISTING FILE "},
  };
  return asked(con, texts);
}

// MATRIX as it is now, or none; a MATRIX that cannot be read is left to the write to report.
std::optional<std::string> matrix_now(Files& files, const std::optional<std::string>& seen) {
  try {
    return files.read(kMatrixName);
  } catch (const FileError& e) {
    return e.number() == error::file_not_found ? std::nullopt : seen;
  }
}

// True to go on with the save: MATRIX holds what this larder last saw there, or the user
// agrees to replace what another program left.
bool may_replace(Console& con, const MatrixHold& matrix) {
  if (matrix_now(con.files(), matrix.seen) == matrix.seen) return true;
  const ScreenText texts[] = {
      {12, 14, Pair::highlight, "MATRIX HAS BEEN CHANGED ELSEWHERE SINCE IT WAS LOADED"},
      {14, 13, Pair::label, " REPLACE IT WITH THIS DATABASE ? TYPE 'Y(es)' or 'N(o)' "},
  };
  return asked(con, texts);
}

// A line cut to the screen's width, so a long reason never runs into the next rows.
std::string fitted(std::string line) {
  line.resize(std::min<size_t>(line.size(), Screen::kColumns));
  return line;
}

void report_failed_save(Console& con, std::string_view reason) {
  con.colours(Pair::normal);
  con.clear();
  con.write_at(12, 1, Pair::highlight,
               fitted("Cannot save " + std::string(kMatrixName) + ": " + std::string(reason)));
  con.write_at(14, 1, Pair::highlight, "The previous file has been kept.");
  con.beep(2);
  con.locate(22, 27);
  con.continue_wait(" Press any key to continue ");
}

// A MATRIX that another larder holds is not saved; one that was not there at start-up may
// have been made and taken by another since. Says so and gives true when it may not be saved.
bool may_not_save(Console& con, MatrixUse& use) {
  if (use == MatrixUse::own && !con.files().lock(kMatrixName)) use = MatrixUse::look_only;
  if (use == MatrixUse::own) return false;
  report_failed_save(con, kInUseElsewhere);
  return true;
}

}  // namespace

bool load_database(Console& con, IngredientDatabase& db, MatrixHold& matrix) {
  matrix.use = con.files().lock(kMatrixName) ? MatrixUse::own : MatrixUse::look_only;
  draw_box(con, kLoadingRow, 20, 39, BoxStyle::double_line, Pair::label,
           {" LOADING FILE FROM DISK - PLEASE WAIT"}, BoxAlign::as_given);
  con.present();
  std::optional<std::string> contents;
  try {
    contents = matrix_contents(con.files());
    if (contents) db = formats::read_matrix(*contents);
  } catch (const ErrorCondition&) {
    blank_loading_box(con);
    con.locate(kLoadingRow, 1);
    throw;
  }
  blank_loading_box(con);
  matrix.seen = contents;
  if (contents && matrix.use == MatrixUse::look_only) show_in_use_elsewhere(con);
  return contents.has_value();
}

bool save_database(Console& con, const IngredientDatabase& db, MatrixHold& matrix) {
  if (may_not_save(con, matrix.use)) return false;
  return confirmed(con) && write_database(con, db, matrix);
}

bool write_database(Console& con, const IngredientDatabase& db, MatrixHold& matrix) {
  if (may_not_save(con, matrix.use) || !may_replace(con, matrix)) return false;
  con.colours(Pair::normal);
  con.clear();
  draw_box(con, 11, 22, 37, BoxStyle::double_line, Pair::label,
           {" SAVING FILE ON DISK - PLEASE WAIT "}, BoxAlign::as_given);
  con.colours(Pair::normal);
  con.present();
  const std::string bytes = formats::matrix_bytes(db);
  try {
    con.files().write(kMatrixName, bytes);
  } catch (const FileError& e) {
    report_failed_save(con, e.reason());
    return false;
  }
  matrix.seen = bytes;
  con.files().lock(kMatrixName);  // a MATRIX made by this save is held from now on
  return true;
}

}  // namespace mixmate::larder

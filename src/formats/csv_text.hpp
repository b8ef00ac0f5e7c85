// CSV as the package reads and writes it (RFC 4180, which allows LF as well as CR LF line
// ends): fields separated by commas, records by CR LF or LF; a field in double quotes may
// hold commas, line ends and doubled quotes. Nothing is trimmed: a cell's blanks are part of
// it. The cell rules for spreadsheets live here too, so every CSV the package writes keeps them.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mixmate::formats {

struct CsvRecord {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> cells;
};

// A table that is not RFC 4180, or one past the reader's bounds: the line and the cell (from
// 0) where it goes wrong.
class CsvSyntaxError : public std::runtime_error {
 public:
  CsvSyntaxError(int line, size_t cell, const std::string& reason)
      : std::runtime_error(reason), line_(line), cell_(cell) {}
  int line() const { return line_; }
  size_t cell() const { return cell_; }

 private:
  int line_;
  size_t cell_;
};

// Reads one record at a time, so a table is never held twice. A UTF-8 byte-order mark at the
// start is skipped and the line end after the last record may be missing. Empty lines are
// records of one empty cell only between other records; at the end they are dropped. A
// cell that starts with an apostrophe loses it (the writer's mark for text, below). A record
// of more than `most_cells` cells or a cell longer than `most_cell_bytes` throws
// CsvSyntaxError without storing what lies beyond the bound.
class CsvReader {
 public:
  static constexpr size_t kUnbounded = static_cast<size_t>(-1);
  explicit CsvReader(std::string_view text, size_t most_cells = kUnbounded,
                     size_t most_cell_bytes = kUnbounded);
  // The next record into `record`; false when there is none. Throws CsvSyntaxError.
  bool next(CsvRecord& record);
  // After a CsvSyntaxError: skips to the start of the next line, so reading can go on.
  void skip_line();
  int line() const { return line_; }

 private:
  std::string cell(size_t index);
  std::string quoted(size_t index);
  void end_line(char c);
  void keep(std::string& value, char c, size_t index) const;
  bool only_empty_lines_left() const;

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  size_t most_cells_;
  size_t most_cell_bytes_;
};

// Every record of the text (unbounded). Throws CsvSyntaxError.
std::vector<CsvRecord> read_csv(std::string_view text);

enum class LineEnd { lf, crlf };

// One field as written. A cell a spreadsheet would take as a formula (one starting with "=",
// "+", "-", "@", a tab or a carriage return, unless it is a plain number such as -1.5) or one
// starting with an apostrophe gets a leading apostrophe, which spreadsheets show as text and
// the reader removes. Control bytes other than tab, CR and LF are written as "?". The field
// is quoted when it holds a comma, a quote, a line end, a tab or a blank at either end, or
// starts with a byte-order mark.
std::string csv_field(std::string_view value);
// The fields joined by commas, ended by LF or CR LF; a lone empty field is written "".
std::string csv_record(const std::vector<std::string>& fields, LineEnd end = LineEnd::lf);

}  // namespace mixmate::formats

// A small RFC 4180 reader and writer: fields separated by commas, records by CR LF or LF,
// a field in double quotes may hold commas, line ends and doubled quotes. Nothing is
// trimmed: a cell's blanks are part of it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mixmate::cli {

struct CsvRecord {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> cells;
};

// A table that is not RFC 4180: the line and the cell (from 0) where it goes wrong.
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

// Every record of the text; a UTF-8 byte-order mark at the start is skipped and the line
// end after the last record may be missing. Empty lines are records of one empty cell
// only between other records; at the end they are dropped. Throws CsvSyntaxError.
std::vector<CsvRecord> read_csv(std::string_view text);

// One field, quoted when it holds a comma, a quote, a line end or a blank at either end, or
// starts with a byte-order mark.
std::string csv_field(std::string_view value);
// The fields joined by commas, ended by CR LF.
std::string csv_record(const std::vector<std::string>& fields);

}  // namespace mixmate::cli

// The reader walks the text once, a state per cell: unquoted, quoted, or just after a
// closing quote, where only a comma or a line end may follow.
#include "cli/csv.hpp"

namespace mixmate::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
 public:
  explicit CsvParser(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
  }

  std::vector<CsvRecord> records() {
    std::vector<CsvRecord> all;
    while (pos_ < text_.size()) all.push_back(record());
    while (!all.empty() && all.back().cells.size() == 1 && all.back().cells[0].empty())
      all.pop_back();
    return all;
  }

 private:
  CsvRecord record() {
    CsvRecord r{line_, {}};
    for (;;) {
      r.cells.push_back(cell(r.cells.size()));
      if (pos_ >= text_.size()) return r;
      const char c = text_[pos_++];
      if (c == ',') continue;
      end_line(c);
      return r;
    }
  }

  // After '\n' or '\r' (a '\n' after '\r' is taken with it).
  void end_line(char c) {
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
  }

  std::string cell(size_t index) {
    if (pos_ < text_.size() && text_[pos_] == '"') return quoted(index);
    std::string value;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' &&
           text_[pos_] != '\n') {
      if (text_[pos_] == '"')
        throw CsvSyntaxError(line_, index, "a double quote inside a cell that is not quoted");
      value += text_[pos_++];
    }
    return value;
  }

  std::string quoted(size_t index) {
    const int start = line_;
    std::string value;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) throw CsvSyntaxError(start, index, "a quoted cell is not closed");
      const char c = text_[pos_++];
      if (c == '"' && pos_ < text_.size() && text_[pos_] == '"') {
        value += '"';
        ++pos_;
      } else if (c == '"') {
        break;
      } else {
        if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
        value += c;
      }
    }
    if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
      throw CsvSyntaxError(line_, index, "text after the closing quote of a cell");
    return value;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> read_csv(std::string_view text) { return CsvParser(text).records(); }

std::string csv_field(std::string_view value) {
  // A leading byte-order mark is quoted too, or the reader would skip it at the table's start.
  const bool quote = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                     value.starts_with(kByteOrderMark) ||
                     (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (!quote) return std::string(value);
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string csv_record(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i)
    out.append(i == 0 ? "" : ",").append(csv_field(fields[i]));
  return out + "\r\n";
}

}  // namespace mixmate::cli

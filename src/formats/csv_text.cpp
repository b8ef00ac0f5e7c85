// The reader walks the text once, a state per cell: unquoted, quoted, or just after a
// closing quote, where only a comma or a line end may follow.
#include "formats/csv_text.hpp"

#include <charconv>

namespace mixmate::formats {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

bool is_control(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

// A cell that reads whole as a decimal number ("-1.5", "2e-3"): a spreadsheet takes it as
// that number, so it needs no mark even when it starts with "-" or "+".
bool is_plain_number(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double x = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
  return error == std::errc() && end == text.data() + text.size() &&
         text.find_first_not_of("+-.0123456789eE") == std::string_view::npos;
}

bool needs_text_mark(std::string_view value) {
  if (value.empty()) return false;
  switch (value.front()) {
    case '\'':
    case '@':
    case '\t':
    case '\r':
    case '=':
      return true;
    case '+':
    case '-':
      return !is_plain_number(value);
    default:
      return false;
  }
}

}  // namespace

CsvReader::CsvReader(std::string_view text, size_t most_cells, size_t most_cell_bytes)
    : text_(text), most_cells_(most_cells), most_cell_bytes_(most_cell_bytes) {
  if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
}

bool CsvReader::only_empty_lines_left() const {
  return text_.find_first_not_of("\r\n", pos_) == std::string_view::npos;
}

bool CsvReader::next(CsvRecord& record) {
  if (pos_ >= text_.size() || only_empty_lines_left()) {
    pos_ = text_.size();
    return false;
  }
  record.line = line_;
  record.cells.clear();
  for (;;) {
    if (record.cells.size() == most_cells_)
      throw CsvSyntaxError(line_, record.cells.size(),
                           "more than " + std::to_string(most_cells_) + " cells");
    std::string value = cell(record.cells.size());
    if (value.starts_with('\'')) value.erase(0, 1);
    record.cells.push_back(std::move(value));
    if (pos_ >= text_.size()) return true;
    const char c = text_[pos_++];
    if (c == ',') continue;
    end_line(c);
    return true;
  }
}

void CsvReader::skip_line() {
  while (pos_ < text_.size() && !is_line_end(text_[pos_])) ++pos_;
  if (pos_ < text_.size()) end_line(text_[pos_++]);
}

// After '\n' or '\r' (a '\n' after '\r' is taken with it).
void CsvReader::end_line(char c) {
  if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  ++line_;
}

void CsvReader::keep(std::string& value, char c, size_t index) const {
  if (value.size() == most_cell_bytes_)
    throw CsvSyntaxError(line_, index,
                         "a cell longer than " + std::to_string(most_cell_bytes_) + " characters");
  value += c;
}

std::string CsvReader::cell(size_t index) {
  if (pos_ < text_.size() && text_[pos_] == '"') return quoted(index);
  std::string value;
  while (pos_ < text_.size() && text_[pos_] != ',' && !is_line_end(text_[pos_])) {
    if (text_[pos_] == '"')
      throw CsvSyntaxError(line_, index, "a double quote inside a cell that is not quoted");
    keep(value, text_[pos_++], index);
  }
  return value;
}

std::string CsvReader::quoted(size_t index) {
  const int start = line_;
  std::string value;
  ++pos_;
  for (;;) {
    if (pos_ >= text_.size()) throw CsvSyntaxError(start, index, "a quoted cell is not closed");
    const char c = text_[pos_++];
    if (c == '"' && pos_ < text_.size() && text_[pos_] == '"') {
      keep(value, '"', index);
      ++pos_;
    } else if (c == '"') {
      break;
    } else {
      if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
      keep(value, c, index);
    }
  }
  if (pos_ < text_.size() && text_[pos_] != ',' && !is_line_end(text_[pos_]))
    throw CsvSyntaxError(line_, index, "text after the closing quote of a cell");
  return value;
}

std::vector<CsvRecord> read_csv(std::string_view text) {
  CsvReader reader(text);
  std::vector<CsvRecord> all;
  CsvRecord record;
  while (reader.next(record)) all.push_back(record);
  return all;
}

std::string csv_field(std::string_view value) {
  std::string text = needs_text_mark(value) ? "'" : "";
  for (const char c : value) text += is_control(c) && c != '\t' && !is_line_end(c) ? '?' : c;
  // A leading byte-order mark is quoted too, or the reader would skip it at the table's start.
  const bool quote = text.find_first_of(",\"\r\n\t") != std::string::npos ||
                     text.starts_with(kByteOrderMark) ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string csv_record(const std::vector<std::string>& fields, LineEnd end) {
  // A record of one empty cell is quoted, or it would read as an empty line and vanish.
  std::string out = fields.size() == 1 && fields[0].empty() ? "\"\"" : "";
  for (size_t i = 0; i < fields.size(); ++i)
    out.append(i == 0 ? "" : ",").append(csv_field(fields[i]));
  return out + (end == LineEnd::crlf ? "\r\n" : "\n");
}

}  // namespace mixmate::formats

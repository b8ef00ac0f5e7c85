// An extra column's name is a word that can stand in a ration file's limit (a letter, then
// letters, digits or "_") and names no column the table has already, nor a nutrient label of
// the screens, so a nutrient is never named twice.
#include "formats/feed_table_header.hpp"

#include <cctype>
#include <string_view>

#include "core/files.hpp"
#include "formats/ration_file.hpp"

namespace mixmate::formats {

namespace {

// The empty test comes first so that text[0] exists. The casts keep a byte above 0x7F from
// reaching the character tests as a negative int, which they do not accept.
bool is_word(std::string_view text) {
  if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0) return false;
  for (const char c : text)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  return true;
}

// Bytes beyond ASCII are refused whether char is signed (they fall below the blank) or unsigned
// (they lie above the tilde).
bool is_unit(std::string_view text) {
  if (text.empty() || text.size() > kMaxColumnNameLength) return false;
  for (const char c : text)
    if (c < ' ' || c > '~' || c == '(' || c == ')' || c == '"') return false;
  return text.front() != ' ' && text.back() != ' ';
}

// The header holds only the extra columns accepted so far, so of two columns with one name the
// later is refused, while a refused column's name stays open.
bool name_taken(std::string_view name, const TableHeader& header) {
  for (const std::string& fixed : split_fixed_header())
    if (same_name(fixed, name)) return true;
  for (const std::string& label : matrix_nutrients())
    if (same_name(label, name)) return true;
  for (const ExtraColumn& column : header.extra_columns)
    if (same_name(column.name, name)) return true;
  return false;
}

// "NDF (g/kg DM)" as a column, or the reason it is none.
std::string read_extra(std::string_view cell, const TableHeader& header, ExtraColumn& column) {
  const size_t open = cell.find('(');
  // With a closing parenthesis last and an opening one before it, the cell is at least open + 2
  // long, so the unit's length below cannot wrap. For "NDF (g/kg DM)" open is 4 and the size 13,
  // which gives the 7 characters "g/kg DM".
  if (open == std::string_view::npos || !cell.ends_with(')'))
    return "an extra column is headed NAME (UNIT), e.g. NDF (g/kg DM)";
  // Only blanks before the parenthesis are dropped; a leading blank stays and fails is_word.
  std::string_view name = cell.substr(0, open);
  while (name.ends_with(' ')) name.remove_suffix(1);
  const std::string_view unit = cell.substr(open + 1, cell.size() - open - 2);
  if (!is_word(name) || name.size() > kMaxColumnNameLength)
    return "a column's name is a letter, then letters, digits or _, at most " +
           std::to_string(kMaxColumnNameLength) + " in all";
  if (!is_unit(unit))
    return "a unit is printable text without parentheses, at most " +
           std::to_string(kMaxColumnNameLength) + " characters";
  if (name_taken(name, header)) return "the table has a nutrient " + std::string(name) + " already";
  column = {std::string(name), std::string(unit)};
  return {};
}

std::string fixed_header_text() { return std::string(kFeedTableHeader); }

}  // namespace

std::string TableHeader::column_name(size_t cell) const {
  const std::vector<std::string> fixed = split_fixed_header();
  if (cell < fixed.size()) return fixed[cell];
  // The subtraction cannot wrap, since smaller cells have returned above: cell 13 is the first
  // extra column.
  if (cell - fixed.size() < extra_columns.size()) return extra_columns[cell - fixed.size()].name;
  return {};
}

std::vector<std::string> split_fixed_header() {
  // Starts with one empty name, so back() is valid from the first character; each comma opens the
  // next, and 12 commas give 13 names.
  std::vector<std::string> names(1);
  for (const char c : kFeedTableHeader) {
    if (c == ',')
      names.emplace_back();
    else
      names.back() += c;
  }
  return names;
}

// A header that cannot be read or starts wrongly ends the work at once, with cells left at 0. A
// faulty extra column is only noted, so one pass reports the others too.
TableHeader read_table_header(CsvReader& reader, TableFaults& faults) {
  TableHeader header;
  CsvRecord record;
  try {
    if (!reader.next(record)) {
      faults.add({1, "", "an empty table; the first line is the header " + fixed_header_text()});
      return header;
    }
  } catch (const CsvSyntaxError& e) {
    faults.add({e.line(), "", std::string(e.what()) + " in the header"});
    return header;
  }
  const std::vector<std::string> fixed = split_fixed_header();
  bool fixed_ok = record.cells.size() >= fixed.size();
  // A short record has already cleared fixed_ok, so the loop never indexes past its cells.
  for (size_t i = 0; fixed_ok && i < fixed.size(); ++i)
    fixed_ok = same_name(record.cells[i], fixed[i]);
  if (!fixed_ok) {
    faults.add(
        {record.line, "", "the header starts " + fixed_header_text() + ", then any extra columns"});
    return header;
  }
  for (size_t i = fixed.size(); i < record.cells.size(); ++i) {
    ExtraColumn column;
    const std::string fault = read_extra(record.cells[i], header, column);
    if (!fault.empty())
      faults.add({record.line, "column " + std::to_string(i + 1), fault});
    else
      header.extra_columns.push_back(std::move(column));
  }
  // Counts refused columns as well, being the width of the line as read.
  header.cells = record.cells.size();
  return header;
}

}  // namespace mixmate::formats

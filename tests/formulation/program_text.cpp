// The text form of a linear program for fixtures and for the stress driver's findings.
#include "program_text.hpp"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Writes a linear program and an optional basis as lines of words, and reads such text back into
// the same structures. The writer puts columns before rows and the basis last, and the reader
// relies on that order: a row entry may only name a column already read, and the basis is measured
// against the program so far. The status letters are translated by two switches that must stay
// each other's inverse. Malformed text ends in a runtime_error, mostly with the line number.
char status_letter(BasisStatus s) {
  switch (s) {
    case BasisStatus::basic:
      return 'B';
    case BasisStatus::at_lower:
      return 'L';
    case BasisStatus::at_upper:
      return 'U';
    case BasisStatus::free_at_zero:
      return 'F';
  }
  return '?';
}

BasisStatus letter_status(char c, int line) {
  switch (c) {
    case 'B':
      return BasisStatus::basic;
    case 'L':
      return BasisStatus::at_lower;
    case 'U':
      return BasisStatus::at_upper;
    case 'F':
      return BasisStatus::free_at_zero;
  }
  throw std::runtime_error("line " + std::to_string(line) + ": a basis status is B, L, U or F");
}

double number(const std::string& word, int line) {
  char* end = nullptr;
  // strtod leaves end at the first character it can't use, so the word is a number only if end
  // reaches its terminator: "1.5x" stops at the x and is refused. It also takes "inf" and "-inf",
  // which the bounds need.
  const double v = std::strtod(word.c_str(), &end);
  if (word.empty() || *end != '\0')
    throw std::runtime_error("line " + std::to_string(line) + ": \"" + word + "\" is not a number");
  return v;
}

}  // namespace

void write_program_text(std::ostream& out, const LinearProgram& lp, const LpBasis& basis) {
  // Seventeen significant digits are enough for a double to come back with exactly the same value.
  out << std::setprecision(17);
  out << "program " << lp.columns << ' ' << lp.rows << '\n';
  for (int c = 0; c < lp.columns; ++c) {
    out << "column " << lp.column_lower[c] << ' ' << lp.column_upper[c] << ' ' << lp.cost[c];
    if (lp.is_integer(c)) out << " integer";
    out << '\n';
  }
  for (int r = 0; r < lp.rows; ++r) {
    out << "row " << lp.row_lower[r] << ' ' << lp.row_upper[r];
    for (int c = 0; c < lp.columns; ++c)
      if (lp.at(r, c) != 0) out << ' ' << c << ':' << lp.at(r, c);
    out << '\n';
  }
  if (basis.empty()) return;
  out << "basis ";
  for (const BasisStatus s : basis.column_status) out << status_letter(s);
  out << ' ';
  for (const BasisStatus s : basis.row_status) out << status_letter(s);
  out << '\n';
}

ProgramText read_program_text(std::istream& in) {
  ProgramText text;
  LinearProgram& lp = text.lp;
  // Starting at -1 makes a text without a program line fail the final comparison, since even an
  // empty program has 0 columns and 0 rows.
  int declared_columns = -1, declared_rows = -1, line_number = 0;
  std::string line;
  while (std::getline(in, line)) {
    ++line_number;
    std::istringstream words(line);
    std::string kind;
    // Blank lines and comments are skipped after being counted, so the numbers in messages match
    // the file.
    if (!(words >> kind) || kind[0] == '#') continue;
    const auto next = [&] {
      std::string w;
      if (!(words >> w))
        throw std::runtime_error("line " + std::to_string(line_number) + " ends too soon");
      return number(w, line_number);
    };
    if (kind == "program") {
      declared_columns = static_cast<int>(next());
      declared_rows = static_cast<int>(next());
    } else if (kind == "column") {
      // Declarators are evaluated from left to right, so the words are taken in file order; as
      // arguments of one call their order would not be fixed.
      const double lower = next(), upper = next(), cost = next();
      std::string flag;
      words >> flag;
      lp.add_column(cost, lower, upper, {}, flag == "integer");
    } else if (kind == "row") {
      const double lower = next(), upper = next();
      std::vector<std::pair<int, double>> entries;
      for (std::string entry; words >> entry;) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos)
          throw std::runtime_error("line " + std::to_string(line_number) +
                                   ": an entry is COLUMN:VALUE");
        // For "3:0.5" the column is 3 and the value 0.5.
        const int c = static_cast<int>(number(entry.substr(0, colon), line_number));
        if (c < 0 || c >= lp.columns)
          throw std::runtime_error("line " + std::to_string(line_number) + ": no column " +
                                   std::to_string(c));
        entries.push_back({c, number(entry.substr(colon + 1), line_number)});
      }
      lp.add_row(lower, upper, entries);
    } else if (kind == "basis") {
      std::string columns, rows;
      words >> columns >> rows;
      // One letter is needed per column and per row, because the position of a letter is what ties
      // it to its column or row.
      if (static_cast<int>(columns.size()) != lp.columns ||
          static_cast<int>(rows.size()) != lp.rows)
        throw std::runtime_error("line " + std::to_string(line_number) +
                                 ": the basis does not fit the program");
      for (const char c : columns)
        text.basis.column_status.push_back(letter_status(c, line_number));
      for (const char c : rows) text.basis.row_status.push_back(letter_status(c, line_number));
    } else {
      throw std::runtime_error("line " + std::to_string(line_number) + ": unknown line \"" + kind +
                               "\"");
    }
  }
  if (declared_columns != lp.columns || declared_rows != lp.rows)
    throw std::runtime_error("the program's columns and rows do not match its first line");
  return text;
}

ProgramText read_program_file(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  return read_program_text(in);
}

}  // namespace mixmate::testing

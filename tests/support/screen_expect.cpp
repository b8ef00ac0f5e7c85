// Screen assertions with readable failures, and golden screen files.
#include "support/screen_expect.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace mixmate::testing {

namespace {

// Gives each colour one character, so a colour row has the same column numbers as its text row: 9
// becomes '9', 10 becomes 'A' and 31 becomes 'V'. The value is not range-checked.
char colour_digit(int value) {
  return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

std::string golden_path(std::string_view name) {
  return std::string(MIXMATE_GOLDEN_DIR) + "/" + std::string(name) + ".txt";
}

// Three blocks of kRows lines, in the order golden_text writes them.
constexpr size_t kGoldenLines = 3 * Screen::kRows;
const std::string kMissing = "(no such line)";

// A final newline adds no empty line: "a\nb\n" gives two lines. A '\r' stays part of its line, so
// it counts as a difference.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The screen column (from 1) of the first cell where the two lines differ; a text line holds
// one UTF-8 character a cell.
size_t first_different_column(const std::string& expected, const std::string& found) {
  // Decoding first makes the index count characters, not bytes, so it equals the screen column.
  // When one line is a prefix of the other, the loop stops at the shorter end: "ab" against "abc"
  // gives column 3.
  const std::u32string want = decode_utf8(expected), got = decode_utf8(found);
  size_t column = 0;
  while (column < want.size() && column < got.size() && want[column] == got[column]) ++column;
  return column + 1;
}

std::string refresh_hint(std::string_view name) {
  return "  to accept the screen as it is now, run this test again with MIXMATE_UPDATE_GOLDEN=1 "
         "in the environment (it rewrites " +
         golden_path(name) + "), then review the change with git diff";
}

}  // namespace

::testing::AssertionResult row_has(const Screen& screen, int row, int column,
                                   std::string_view text) {
  // The length is in characters, one a cell; the byte count of a text with non-ASCII characters
  // would ask for too many cells.
  const int length = static_cast<int>(decode_utf8(text).size());
  const std::string found = screen.text_at(row, column, length);
  if (found == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << row << " column " << column << "\n  expected: \"" << text
         << "\"\n  found:    \"" << found << "\"\n  whole row: \"" << screen.row_text(row) << "\"";
}

::testing::AssertionResult colours_are(const Screen& screen, int row, int column, int length,
                                       int fg, int bg) {
  // Covers column to column + length - 1 and stops at the first wrong cell, so the failure names
  // the leftmost one. A length of 0 checks nothing and succeeds.
  for (int c = column; c < column + length; ++c) {
    const Cell& cell = screen.at(row, c);
    if (cell.fg != fg || cell.bg != bg)
      return ::testing::AssertionFailure()
             << "row " << row << " column " << c << ": colours " << int(cell.fg) << " on "
             << int(cell.bg) << ", expected " << fg << " on " << bg;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult row_is_blank(const Screen& screen, int row) {
  const std::string text = screen.row_text(row);
  // An empty row text also counts as blank, as nothing but spaces was found. Colours play no part
  // here.
  if (text.find_first_not_of(' ') == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " is not blank: \"" << text << "\"";
}

// Text, foreground and background follow each other as whole blocks, not interleaved by row.
// compare_with_golden works out the part and row from this order, so a change here must be made
// there too and the golden files written again.
std::string golden_text(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= Screen::kRows; ++row) out += screen.row_text(row) + "\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int c = 1; c <= Screen::kColumns; ++c) out.push_back(colour_digit(screen.at(row, c).fg));
    out += "\n";
  }
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int c = 1; c <= Screen::kColumns; ++c) out.push_back(colour_digit(screen.at(row, c).bg));
    out += "\n";
  }
  return out;
}

::testing::AssertionResult compare_with_golden(std::string_view golden, std::string_view actual,
                                               std::string_view name) {
  static const char* kParts[] = {"text", "foreground", "background"};
  const std::vector<std::string> want = lines_of(golden), got = lines_of(actual);
  // The loop runs over the fixed line count, not over either text's length, so a golden file cut
  // short fails at its first missing line, shown as kMissing.
  for (size_t line = 0; line < kGoldenLines; ++line) {
    const std::string& expected = line < want.size() ? want[line] : kMissing;
    const std::string& found = line < got.size() ? got[line] : kMissing;
    if (expected == found) continue;
    // The remainder gives the row and the quotient the part. With 25 rows, line index 30 is row 30
    // % 25 + 1 = 6 of part 30 / 25 = 1, the foreground.
    const int row = static_cast<int>(line) % Screen::kRows + 1;
    return ::testing::AssertionFailure()
           << name << ": " << kParts[line / Screen::kRows] << " row " << row << ", column "
           << first_different_column(expected, found) << " differs\n  golden: \"" << expected
           << "\"\n  screen: \"" << found << "\"\n"
           << refresh_hint(name);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult matches_golden(const Screen& screen, std::string_view name) {
  const std::string actual = golden_text(screen);
  const std::string path = golden_path(name);
  const char* refresh = std::getenv("MIXMATE_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites the file; "0" or an empty value still compares. A rewriting
  // run succeeds without looking at the old contents.
  if (refresh != nullptr && std::string_view(refresh) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(path, std::ios::binary);
  // A missing file is a failure of its own, with the hint for creating it, rather than a
  // comparison with empty text.
  if (!in)
    return ::testing::AssertionFailure() << "no golden file " << path << "\n" << refresh_hint(name);
  std::stringstream golden;
  golden << in.rdbuf();
  return compare_with_golden(golden.str(), actual, name);
}

}  // namespace mixmate::testing

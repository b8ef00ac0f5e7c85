// Screen assertions with readable failures, and golden screen files.
#include "support/screen_expect.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mixmate::testing {

namespace {

char colour_digit(int value) { return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10); }

std::string golden_path(std::string_view name) { return std::string(MIXMATE_GOLDEN_DIR) + "/" + std::string(name) + ".txt"; }

}  // namespace

::testing::AssertionResult row_has(const Screen& screen, int row, int column, std::string_view text) {
  const int length = static_cast<int>(decode_utf8(text).size());
  const std::string found = screen.text_at(row, column, length);
  if (found == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " column " << column << "\n  expected: \"" << text
                                       << "\"\n  found:    \"" << found << "\"\n  whole row: \"" << screen.row_text(row)
                                       << "\"";
}

::testing::AssertionResult colours_are(const Screen& screen, int row, int column, int length, int fg, int bg) {
  for (int c = column; c < column + length; ++c) {
    const Cell& cell = screen.at(row, c);
    if (cell.fg != fg || cell.bg != bg)
      return ::testing::AssertionFailure() << "row " << row << " column " << c << ": colours " << int(cell.fg) << " on "
                                           << int(cell.bg) << ", expected " << fg << " on " << bg;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult row_is_blank(const Screen& screen, int row) {
  const std::string text = screen.row_text(row);
  if (text.find_first_not_of(' ') == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " is not blank: \"" << text << "\"";
}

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

::testing::AssertionResult matches_golden(const Screen& screen, std::string_view name) {
  const std::string actual = golden_text(screen);
  const std::string path = golden_path(name);
  const char* update = std::getenv("MIXMATE_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path << " (set MIXMATE_UPDATE_GOLDEN=1 to write it)";
  std::stringstream expected_stream;
  expected_stream << in.rdbuf();
  std::istringstream expected_lines(expected_stream.str()), actual_lines(actual);
  std::string want, got;
  static const char* kParts[] = {"text", "foreground", "background"};
  for (int line = 1; line <= 3 * Screen::kRows; ++line) {
    std::getline(expected_lines, want);
    std::getline(actual_lines, got);
    if (want == got) continue;
    size_t column = 0;
    while (column < want.size() && column < got.size() && want[column] == got[column]) ++column;
    return ::testing::AssertionFailure() << name << ": " << kParts[(line - 1) / Screen::kRows] << " row "
                                         << (line - 1) % Screen::kRows + 1 << " differs near byte " << column + 1
                                         << "\n  golden: \"" << want << "\"\n  screen: \"" << got << "\"";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace mixmate::testing

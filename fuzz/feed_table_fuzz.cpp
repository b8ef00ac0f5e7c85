// Fuzzes the CSV reader and the ingredient table: any bytes are either refused with a
// reason or read; a table that is read writes back to a table that reads to the same
// database, and cells written by the writer read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "cli/feed_table.hpp"
#include "formats/matrix_file.hpp"

namespace {

void check_csv_round_trip(const std::string& text) {
  std::vector<mixmate::cli::CsvRecord> records;
  try {
    records = mixmate::cli::read_csv(text);
  } catch (const mixmate::cli::CsvSyntaxError& e) {
    if (e.line() < 1) std::abort();
    return;
  }
  std::string written;
  for (const auto& record : records) written += mixmate::cli::csv_record(record.cells);
  const auto again = mixmate::cli::read_csv(written);
  if (again.size() != records.size()) std::abort();
  for (size_t i = 0; i < records.size(); ++i)
    if (again[i].cells != records[i].cells) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check_csv_round_trip(text);
  std::vector<mixmate::cli::RefusedCell> refused;
  const auto db = mixmate::cli::read_feed_table(text, refused);
  for (const auto& cell : refused)
    if (cell.line < 1 || cell.reason.empty()) std::abort();
  if (!refused.empty()) return 0;
  const std::string table = mixmate::cli::feed_table(db);
  const auto again = mixmate::cli::read_feed_table(table, refused);
  if (!refused.empty() ||
      mixmate::formats::matrix_bytes(again) != mixmate::formats::matrix_bytes(db))
    std::abort();
  return 0;
}

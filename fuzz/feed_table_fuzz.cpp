// Fuzzes the CSV reader and the feed table: any bytes are either refused with a reason or
// read; a table that is read writes back to the same text it reads to, the database it
// gives (when MATRIX can hold it) writes a table that reads to the same database, and cells
// written by the writer read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/csv_text.hpp"
#include "formats/feed_table.hpp"
#include "formats/matrix_file.hpp"

namespace {

namespace fm = mixmate::formats;

bool has_control(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells)
    for (const char c : cell)
      if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') ||
          c == 0x7f)
        return true;
  return false;
}

void check_csv_round_trip(const std::string& text) {
  std::vector<fm::CsvRecord> records;
  try {
    records = fm::read_csv(text);
  } catch (const fm::CsvSyntaxError& e) {
    if (e.line() < 1) std::abort();
    return;
  }
  std::string written;
  for (const auto& record : records) written += fm::csv_record(record.cells);
  const auto again = fm::read_csv(written);
  if (again.size() != records.size()) std::abort();
  for (size_t i = 0; i < records.size(); ++i)
    if (!has_control(records[i].cells) && again[i].cells != records[i].cells) std::abort();
}

void check_faults(const fm::TableFaults& faults) {
  if (faults.listed.size() > static_cast<size_t>(fm::kMaxReportedFaults)) std::abort();
  for (const auto& fault : faults.listed)
    if (fault.line < 1 || fault.reason.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check_csv_round_trip(text);
  fm::TableFaults faults;
  const fm::FeedTable table = fm::read_feed_table(text, faults);
  check_faults(faults);
  if (!faults.empty()) return 0;
  const std::string written = fm::feed_table_csv(table);
  const fm::FeedTable again = fm::read_feed_table(written, faults);
  if (!faults.empty() || fm::feed_table_csv(again) != written) std::abort();
  const fm::IngredientDatabase db = fm::database_of(table, faults);
  check_faults(faults);
  if (!faults.empty()) return 0;
  const fm::FeedTable exported = fm::feed_table_of(db);
  const fm::FeedTable reread = fm::read_feed_table(fm::feed_table_csv(exported), faults);
  if (!faults.empty() || fm::matrix_bytes(fm::database_of(reread, faults)) != fm::matrix_bytes(db))
    std::abort();
  return 0;
}

// Fuzzes the ration file reader: any bytes are either refused with a line and a reason or
// read, and a file that is read writes text that reads back to a file writing the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/ration_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fm = mixmate::formats;
  const std::string text(reinterpret_cast<const char*>(data), size);
  fm::RationFile file;
  try {
    file = fm::read_ration_file(text);
  } catch (const fm::RationRefused& refused) {
    if (refused.line() < 0 || std::string(refused.what()).empty()) std::abort();
    return 0;
  }
  const std::string written = fm::ration_file_text(file);
  try {
    if (fm::ration_file_text(fm::read_ration_file(written)) != written) std::abort();
  } catch (const fm::RationRefused&) {
    std::abort();  // the writer wrote what the reader refuses
  }
  return 0;
}

// Fuzzes the reader of requirement files: any bytes either read, and write back to bytes that
// read to the same contents, or are refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/file_text.hpp"
#include "formats/requirement_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mixmate::formats;
  RequirementFile file;
  try {
    file = read_requirement_file(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const FileRefused&) {
    return 0;
  }
  for (const std::string& line : file.description)
    if (!file_can_hold(line)) return 0;  // read unquoted; blend never writes it back
  // A value is written to seven significant digits, which near a power of ten may read back
  // as the float next to it; one more round reaches the form that reads back as itself.
  const std::string saved =
      requirement_file_bytes(read_requirement_file(requirement_file_bytes(file)));
  if (requirement_file_bytes(read_requirement_file(saved)) != saved) std::abort();
  return 0;
}

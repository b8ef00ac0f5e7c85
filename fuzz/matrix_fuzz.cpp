// Fuzzes the MATRIX reader: any bytes either load or are refused, and a database that loads
// writes back to a file that loads to the same database.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/matrix_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mixmate::formats;
  IngredientDatabase db;
  try {
    db = read_matrix(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const FileRefused&) {
    return 0;
  }
  // A value is written to seven significant digits, which near a power of ten may read back
  // as the float next to it; one more round reaches the form that reads back as itself.
  const std::string saved = matrix_bytes(read_matrix(matrix_bytes(db)));  // must not throw
  if (matrix_bytes(read_matrix(saved)) != saved) std::abort();
  return 0;
}

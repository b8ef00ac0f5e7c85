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
  const std::string saved = matrix_bytes(db);
  if (matrix_bytes(read_matrix(saved)) != saved) std::abort();  // must not throw either
  return 0;
}

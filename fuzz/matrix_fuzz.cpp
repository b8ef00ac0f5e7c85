// Fuzzes the MATRIX loader: any bytes either load or raise an error condition, and a
// database that loads writes back to a file that loads to the same database.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/error_condition.hpp"
#include "larder/matrix_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string contents(reinterpret_cast<const char*>(data), size);
  mixmate::larder::IngredientDatabase db;
  try {
    mixmate::larder::read_matrix(contents, db);
  } catch (const mixmate::ErrorCondition&) {
    return 0;
  }
  const std::string saved = mixmate::larder::matrix_bytes(db);
  mixmate::larder::IngredientDatabase again;
  mixmate::larder::read_matrix(saved, again);  // must not throw
  if (mixmate::larder::matrix_bytes(again) != saved) std::abort();
  return 0;
}

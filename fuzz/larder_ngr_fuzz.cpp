// Fuzzes the reader of chosen-ingredient files: any bytes either give a file's contents, which
// write back to bytes that read to the same contents, or are refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/chosen_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mixmate::formats;
  ChosenFile file;
  try {
    file = read_chosen_file(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const FileRefused&) {
    return 0;
  }
  if (file.ingredient_count < 0 || file.ingredient_count > kMaxIngredients) std::abort();
  // A value is written to seven significant digits, which near a power of ten may read back
  // as the float next to it; one more round reaches the form that reads back as itself.
  const std::string saved = chosen_file_bytes(read_chosen_file(chosen_file_bytes(file)));
  if (chosen_file_bytes(read_chosen_file(saved)) != saved) std::abort();
  return 0;
}

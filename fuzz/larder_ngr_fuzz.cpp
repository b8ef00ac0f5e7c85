// Fuzzes larder's reader of chosen-ingredient files: any bytes either give a chosen set or
// are refused as not an ingredient file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "larder/chosen_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string contents(reinterpret_cast<const char*>(data), size);
  try {
    const mixmate::larder::ChosenSet chosen = mixmate::larder::read_chosen_file(contents);
    if (chosen.ingredient_count < 0 || chosen.ingredient_count > mixmate::larder::kChosenCapacity) std::abort();
  } catch (const mixmate::larder::NotAnIngredientFile&) {
  }
  return 0;
}

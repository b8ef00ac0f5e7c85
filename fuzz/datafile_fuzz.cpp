// Fuzzes the data-file reader: the first bytes choose a sequence of item reads, the rest is
// the file. Every failure must be an error condition; nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/error_condition.hpp"
#include "core/item_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t plan_length = std::min<size_t>(data[0] % 32, size - 1);
  const std::string plan(reinterpret_cast<const char*>(data + 1), plan_length);
  mixmate::ItemReader reader(
      std::string(reinterpret_cast<const char*>(data + 1 + plan_length), size - 1 - plan_length));
  try {
    for (char step : plan) {
      switch (static_cast<unsigned char>(step) % 3) {
        case 0:
          reader.number();
          break;
        case 1:
          reader.text();
          break;
        default:
          reader.at_end();
          break;
      }
    }
    while (!reader.at_end()) reader.number();
  } catch (const mixmate::ErrorCondition&) {
  }
  return 0;
}

// Fuzzes the key decoder: any bytes decode key by key, each step consuming at least one byte
// once no more are coming and never more than there are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/key_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  while (!bytes.empty()) {
    const mixmate::DecodedKey waiting = mixmate::decode_key(bytes, false);
    if (waiting.length > bytes.size()) std::abort();
    const mixmate::DecodedKey decoded =
        waiting.length > 0 ? waiting : mixmate::decode_key(bytes, true);
    if (decoded.length == 0 || decoded.length > bytes.size()) std::abort();
    bytes.remove_prefix(decoded.length);
  }
  return 0;
}

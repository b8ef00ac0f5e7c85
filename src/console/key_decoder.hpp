// Turns the bytes a terminal sends into keys: CSI and SS3 forms of the cursor keys, the VT220
// "~" forms, F1-F12 in xterm and linux-console forms, Backspace as 8 or 127, Enter as CR or
// LF, and a lone Escape (decided by the caller's timeout).
#pragma once

#include <optional>
#include <string_view>

#include "console/key.hpp"

namespace mixmate {

struct DecodedKey {
  std::optional<Key> key;  // empty: bytes consumed but no key (an unknown sequence)
  size_t length = 0;       // bytes consumed; 0 means "incomplete, need more bytes"
};

// Decodes the first key of `bytes`. When `complete` is true no more bytes are coming soon
// (the timeout passed), so an unfinished escape sequence is taken as its keys as they stand.
DecodedKey decode_key(std::string_view bytes, bool complete);

}  // namespace mixmate

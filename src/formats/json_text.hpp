// The text of every JSON document the system writes: two-space indents, one key to a line,
// bytes that are not UTF-8 replaced, and a zero figure written as 0 whatever its sign, so a
// computed -0.0 never reaches a reader as "-0.0".
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace mixmate::formats {

// Every zero float in `value`, at any depth, made the plain integer 0.
template <class Json>
void write_zeros_plainly(Json& value) {
  if (value.is_number_float()) {
    if (value.template get<double>() == 0) value = 0;
    return;
  }
  if (value.is_structured())
    for (Json& item : value) write_zeros_plainly(item);
}

// The document's text, ending with a line end.
template <class Json>
std::string json_text(Json document) {
  write_zeros_plainly(document);
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace mixmate::formats

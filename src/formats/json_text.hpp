// The text of a JSON document held as a JSON value, written by the one JSON writer (see
// json_writer.hpp for the form).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "formats/json_writer.hpp"

namespace mixmate::formats {

// `value` and everything in it, in order. The system's documents hold no binary values; a
// discarded value (which no document keeps) is written as null.
template <class Json>
void write_json(JsonWriter& out, const Json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::object:
      out.begin_object();
      for (auto item = value.begin(); item != value.end(); ++item) {
        out.any_key(item.key());
        write_json(out, item.value());
      }
      out.end();
      return;
    case Type::array:
      out.begin_array();
      for (const Json& item : value) write_json(out, item);
      out.end();
      return;
    case Type::string:
      out.string(value.template get_ref<const std::string&>());
      return;
    case Type::boolean:
      out.boolean(value.template get<bool>());
      return;
    case Type::number_integer:
      out.integer(value.template get<std::int64_t>());
      return;
    case Type::number_unsigned:
      out.unsigned_integer(value.template get<std::uint64_t>());
      return;
    case Type::number_float:
      out.number(value.template get<double>());
      return;
    case Type::null:
    case Type::binary:
    case Type::discarded:
      out.null();
      return;
  }
}

// The document's text, ending with a line end.
template <class Json>
std::string json_text(const Json& document) {
  JsonWriter out;
  write_json(out, document);
  return std::move(out).text();
}

}  // namespace mixmate::formats

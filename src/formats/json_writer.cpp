// The JSON writer. Numbers and strings that need escaping are written by the JSON library's
// own routines, so a document reads the same whichever way it was written.
#include "formats/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace mixmate::formats {

namespace {

constexpr std::size_t kIndent = 2;

// A string every byte of which stands for itself in JSON (printable ASCII other than the
// quote and the backslash) is copied as it is; any other goes through the library's escapes.
void append_string(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + text.size() + 2);
  char* to = out.data() + start;
  *to++ = '"';
  bool plain = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    plain = plain && byte >= 0x20 && byte <= 0x7e && byte != '"' && byte != '\\';
    *to++ = c;
  }
  *to = '"';
  if (plain) return;
  out.resize(start);
  out += nlohmann::json(std::string(text))
             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Whole>
void append_whole(std::string& out, Whole value) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

JsonWriter::JsonWriter() { out_.reserve(1 << 14); }

void JsonWriter::line_and_indent(std::size_t depth) {
  out_ += '\n';
  out_.append(depth * kIndent, ' ');
}

// Places the next item: after its key in an object, or on a line of its own in an array.
void JsonWriter::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (open_.empty()) return;  // the document itself
  if (open_.back().items++ > 0) out_ += ',';
  line_and_indent(open_.size());
}

void JsonWriter::open(char bracket, char closing) {
  before_value();
  out_ += bracket;
  open_.push_back({0, closing});
}

JsonWriter& JsonWriter::begin_object() {
  open('{', '}');
  return *this;
}

JsonWriter& JsonWriter::begin_array() {
  open('[', ']');
  return *this;
}

JsonWriter& JsonWriter::end() {
  const Open closed = open_.back();
  open_.pop_back();
  if (closed.items > 0) line_and_indent(open_.size());
  out_ += closed.bracket;
  return *this;
}

JsonWriter& JsonWriter::key(LiteralKey name) {
  before_value();
  out_ += '"';
  out_ += name.text();
  out_.append("\": ", 3);
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::any_key(std::string_view name) {
  before_value();
  append_string(out_, name);
  out_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::null() {
  before_value();
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
  before_value();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::number(double value) {
  if (!std::isfinite(value)) return null();
  if (value == 0) return integer(0);
  before_value();
  char digits[64];
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, static_cast<std::size_t>(end - digits));
  return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t value) {
  before_value();
  append_whole(out_, value);
  return *this;
}

JsonWriter& JsonWriter::unsigned_integer(std::uint64_t value) {
  before_value();
  append_whole(out_, value);
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view value) {
  before_value();
  append_string(out_, value);
  return *this;
}

std::string JsonWriter::text() && {
  out_ += '\n';
  return std::move(out_);
}

}  // namespace mixmate::formats

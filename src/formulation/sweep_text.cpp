// Numbers and names for the map's outputs.
#include "formulation/sweep_text.hpp"

#include <charconv>

#include "core/number_forms.hpp"

namespace mixmate::formulation {

std::string number_text(double v) { return significant_form(v, 10); }

double rounded(double v) {
  const std::string text = number_text(v);
  double back = 0;
  std::from_chars(text.data(), text.data() + text.size(), back);
  return back;
}

namespace {

// Bytes in the UTF-8 sequence led by `lead`, 0 for a byte that cannot lead one.
size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

// The sequence at `at` is whole and is no C1 control (U+0080 to U+009F: C2 80 to C2 9F).
bool whole_sequence(const std::string& s, size_t at, size_t length) {
  if (length == 0 || at + length > s.size()) return false;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(s[at + k]) & 0xc0) != 0x80) return false;
  return !(length == 2 && static_cast<unsigned char>(s[at]) == 0xc2 &&
           static_cast<unsigned char>(s[at + 1]) < 0xa0);
}

}  // namespace

std::string printable(const std::string& name) {
  std::string out;
  for (size_t at = 0; at < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[at]);
    const size_t length = sequence_length(c);
    if (c < 0x20 || c == 0x7f || !whole_sequence(name, at, length)) {
      out += '?';
      ++at;
    } else {
      out.append(name, at, length);
      at += length;
    }
  }
  return out;
}

}  // namespace mixmate::formulation

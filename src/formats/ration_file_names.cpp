// The names a ration file compares and the numbers it writes.
#include <cctype>

#include "core/number_forms.hpp"
#include "formats/ration_file.hpp"
#include "formats/ration_file_keys.hpp"

namespace mixmate::formats {

const std::vector<std::string>& matrix_nutrients() {
  static const std::vector<std::string> labels = {"Fat", "ME",   "CP", "RDP", "UDP",
                                                  "Ca",  "Phos", "Mg", "Fibr"};
  return labels;
}

std::string folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string number_text(double value) {
  if (value == 0) return "0";  // also -0
  return shortest_form(value);
}

}  // namespace mixmate::formats

// The ingredient database's fixed parts: the component labels, the placeholder names of
// free slots and the rule that tells a free slot from one that holds an ingredient.
#include "formats/ingredient_database.hpp"

#include <cctype>

namespace mixmate::formats {

namespace {

constexpr std::string_view kLabels[kComponentCount + 1] = {
    "", "FW cost", "DM", "ME", "CP", "RDP", "UDP", "Ca", "Phos", "Mg", "Fibre", "Fat"};

// True when the text, read as a number from its start (leading blanks skipped, reading
// stopped at the first character that cannot continue it), gives a value other than 0.
bool reads_as_nonzero(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.' && !point) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(ch)) == 0) {
      return false;
    } else if (ch != '0') {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view component_label(int component) {
  if (component < 1 || component > kComponentCount) return {};
  return kLabels[component];
}

std::string placeholder_name(int k) { return std::string(" ").append(std::to_string(k)); }

IngredientDatabase::IngredientDatabase() {
  for (int k = 1; k <= kSlotCount; ++k) set_name(k, placeholder_name(k));
}

bool IngredientDatabase::is_free(int k) const { return reads_as_nonzero(name(k)); }

}  // namespace mixmate::formats

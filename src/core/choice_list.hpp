// The valid choices a "no such" message ends with: " (rows: FAT, ME, CP)".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mixmate {

// " (" intro ": " the names joined by ", " ")"; nothing when there are no names to offer.
inline std::string choice_list(std::string_view intro, const std::vector<std::string>& names) {
  if (names.empty()) return "";
  std::string text = " (" + std::string(intro) + ": ";
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  return text + ")";
}

}  // namespace mixmate

// The rule that ties the number of ingredients and restrictions to the problem's rows and to
// the width of its tableau.
#include "formats/limits.hpp"

namespace mixmate::formats {

std::optional<std::string> problem_limit_fault(int ingredients, int maxima, int minima) {
  const int restricted = maxima + minima;
  if (too_many_restricted(maxima, minima))
    return "at most " + std::to_string(kMaxRestricted) + " restricted ingredients";
  const int most = kMaxTableauWidth - maxima - 2 * minima;
  if (ingredients > most)
    return "at most " + std::to_string(most) + " ingredients with " + std::to_string(restricted) +
           " restrictions";
  return std::nullopt;
}

}  // namespace mixmate::formats

// The draws the random program generators share: a real in a range, a whole number in a
// range, and a chance.
#pragma once

#include <random>

namespace mixmate::testing {

inline double uniform(std::mt19937& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}
inline int whole(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}
inline bool chance(std::mt19937& rng, double p) { return uniform(rng, 0, 1) < p; }

}  // namespace mixmate::testing

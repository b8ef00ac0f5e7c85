// Arithmetic of the requirement model that refuses a result without a value: a division by
// zero, the logarithm of a value that is not positive, a power or quotient that overflows.
#pragma once

#include <cmath>

#include "core/error_condition.hpp"

namespace mixmate::requirements {

inline float finite_or_overflow(float value) {
  if (!std::isfinite(value)) throw ErrorCondition(error::overflow);
  return value;
}

inline float divide(float numerator, float denominator) {
  if (denominator == 0) throw ErrorCondition(error::division_by_zero);
  return finite_or_overflow(numerator / denominator);
}

inline float natural_log(float value) {
  if (!(value > 0)) throw ErrorCondition(error::illegal_function_call);
  return std::log(value);
}

inline float power(float base, float exponent) {
  if (base < 0) throw ErrorCondition(error::illegal_function_call);
  return finite_or_overflow(std::pow(base, exponent));
}

}  // namespace mixmate::requirements

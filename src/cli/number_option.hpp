// Numeric options of the command: each option's text must be one finite number within the
// option's documented range (a whole number where the option counts something), or the
// parse stops with the range in the message. The value is converted only once it is known
// to fit, so no conversion can overflow; the range is shown in the option's help.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mixmate::cli {

// The values an option accepts, both ends included, and the unit shown after them. A range
// without a unit is only a guard against figures no check could use: the help leaves it out
// (the option's own words say what is sensible).
struct NumberRange {
  double low = 0;
  double high = 0;
  std::string_view unit;
};

// "1 to 100000 kg"
std::string range_text(const NumberRange& range);

// The number `text` stands for, checked against `range`; throws CommandFailure naming
// `option` ("--mixer is not a number: nan (1 to 100000 kg)", "--weight is out of range: 2000
// (50 to 1000 kg)") when it is not a finite number within the range, or not a whole number
// when `whole` is set.
double checked_number(std::string_view option, std::string_view text, const NumberRange& range,
                      bool whole = false);

namespace detail {

template <class T>
struct OptionValue {
  using type = T;
};
template <class T>
struct OptionValue<std::optional<T>> {
  using type = T;
};

// Adds the option as text; `store` receives the checked number.
CLI::Option* add_checked(CLI::App* app, const std::string& names, const std::string& description,
                         const NumberRange& range, bool whole, std::function<void(double)> store);

}  // namespace detail

// Adds a numeric option that stores into `target` (an int, long, float or double, or an
// optional of one) only values that pass checked_number. Returns the option, so that it
// can be made ->required().
template <class Target>
CLI::Option* add_number_option(CLI::App* app, const std::string& names, Target& target,
                               const NumberRange& range, const std::string& description) {
  using Value = typename detail::OptionValue<Target>::type;
  static_assert(std::is_arithmetic_v<Value>, "a numeric option stores a number");
  return detail::add_checked(app, names, description, range, std::is_integral_v<Value>,
                             [&target](double value) { target = static_cast<Value>(value); });
}

}  // namespace mixmate::cli

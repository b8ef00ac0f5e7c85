// Number text forms: the 7-significant-digit digits, plain/embedded/file forms, pictures, the
// forms of figures for other programs, and the number syntax that typed entry and data files
// accept.
#include "core/number_forms.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace mixmate {

namespace {

struct Decimal {
  bool negative = false;
  std::string digits;  // significant digits, no trailing zeros
  int exponent = 0;    // of the first digit
};

// A number in scientific notation ("-d.ddde±XX") as its sign, digits and exponent.
Decimal scientific_decimal(const char* text) {
  Decimal d;
  const char* p = text;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits.push_back(*p);
  d.exponent = std::atoi(p + 1);
  return d;
}

Decimal to_decimal(double value) {
  char buffer[32];  // d.dddddde±XX: 7 significant digits, rounded as printf's "%.6e" rounds
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 6).ptr =
      '\0';
  Decimal d = scientific_decimal(buffer);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string fixed_text(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0)
    return std::string(".").append(static_cast<size_t>(-d.exponent - 1), '0').append(d.digits);
  std::string whole = d.digits.substr(0, static_cast<size_t>(std::min(count, d.exponent + 1)));
  whole.append(static_cast<size_t>(std::max(0, d.exponent + 1 - count)), '0');
  std::string fraction =
      count > d.exponent + 1 ? d.digits.substr(static_cast<size_t>(d.exponent + 1)) : "";
  return fraction.empty() ? whole : whole + "." + fraction;
}

std::string e_text(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

// The shortest decimal that reads back as `value` in the precision it was computed in: a
// value a float holds exactly is read as that float, so a typed 12.45 is 12.45 and not the
// 12.4499998 the float stores; any other value is read as the double it is.
Decimal shortest_decimal(double value) {
  char buffer[64];
  const bool fits_float = std::abs(value) <= std::numeric_limits<float>::max();
  const float narrow = fits_float ? static_cast<float>(value) : 0.0f;
  const std::to_chars_result end =
      fits_float && static_cast<double>(narrow) == value
          ? std::to_chars(buffer, buffer + sizeof buffer, narrow, std::chars_format::scientific)
          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  *end.ptr = '\0';
  return scientific_decimal(buffer);
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The magnitude in units of the last decimal place, a half rounded away from zero.
std::string rounded_units(const Decimal& d, int decimals) {
  const int kept = d.exponent + 1 + decimals;  // digits left of the rounding place
  if (kept <= 0) return kept == 0 && d.digits[0] >= '5' ? "1" : "0";
  const size_t count = static_cast<size_t>(kept);
  std::string units = d.digits.substr(0, count);
  units.append(count - units.size(), '0');
  if (count < d.digits.size() && d.digits[count] >= '5') increment(units);
  return units;
}

// `value` with exactly `decimals` places and a digit before the point ("0.3", "-12.5");
// a value that rounds to zero has no sign.
std::string rounded_fixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  if (value == 0) value = 0;  // -0 is shown as 0
  const Decimal d = shortest_decimal(value);
  std::string units = rounded_units(d, decimals);
  const size_t places = static_cast<size_t>(decimals);
  if (units.size() <= places) units.insert(0, places + 1 - units.size(), '0');
  if (places > 0) units.insert(units.size() - places, 1, '.');
  const bool zero = units.find_first_not_of("0.") == std::string::npos;
  return std::string(d.negative && !zero ? "-" : "").append(units);
}

}  // namespace

std::string number_digits(double value) {
  if (value == 0 || std::isnan(value)) return "0";
  if (std::isinf(value)) return value < 0 ? "-1.701412E+38" : "1.701412E+38";
  Decimal d = to_decimal(value);
  const int places = static_cast<int>(d.digits.size()) - 1 - d.exponent;
  const bool fixed = d.exponent <= 6 && places <= 7;
  return std::string(d.negative ? "-" : "").append(fixed ? fixed_text(d) : e_text(d));
}

std::string file_form(double value) { return number_digits(value); }

std::string embedded_form(double value) {
  std::string digits = number_digits(value);
  return digits[0] == '-' ? digits : " " + digits;
}

std::string plain_form(double value) { return embedded_form(value) + " "; }

std::string picture_form(double value, std::string_view picture) {
  const size_t first = picture.find_first_of("#.");
  if (first == std::string_view::npos) return std::string(picture);
  size_t last = first;
  while (last + 1 < picture.size() && (picture[last + 1] == '#' || picture[last + 1] == '.'))
    ++last;
  const std::string_view field = picture.substr(first, last - first + 1);
  const size_t point = field.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);
  const size_t width = field.size();

  std::string number = rounded_fixed(value, decimals);
  if (point == 0 && number.rfind("0.", 0) == 0) number.erase(0, 1);
  if (point == 0 && number.rfind("-0.", 0) == 0) number.erase(1, 1);
  std::string shown =
      number.size() > width ? "%" + number : std::string(width - number.size(), ' ') + number;
  return std::string(picture.substr(0, first)) + shown + std::string(picture.substr(last + 1));
}

namespace {

// True when the text is "inf" or "infinity" in any letter case.
bool names_infinity(std::string_view text) {
  std::string lower;
  for (const char ch : text)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  return lower == "inf" || lower == "infinity";
}

// The value of a checked numeral ("-12.5", "+1e-3"), correctly rounded to a double, or an
// infinity beyond a double's range (an underflow gives 0 or the nearest subnormal).
// from_chars reads it several times faster than strtod and rounds the same; strtod settles
// the rare numeral beyond a double, telling overflow from underflow.
double numeral_value(const std::string& numeral) {
  const char* begin = numeral.data() + (numeral[0] == '+' ? 1 : 0);
  const char* end = numeral.data() + numeral.size();
  double value = 0;
  const std::from_chars_result read = std::from_chars(begin, end, value);
  if (read.ec == std::errc{} && read.ptr == end) return value;
  errno = 0;
  value = std::strtod(numeral.c_str(), nullptr);
  if (errno == ERANGE && std::abs(value) > 1)
    return std::copysign(std::numeric_limits<double>::infinity(), value);
  return value;
}

// The text of printf's "%.*f" for a figure that is below 2^52 when scaled by 10^decimals,
// worked out from that scaled figure rounded to a whole number: right unless the scaled
// figure lies within its own rounding error of a half, which is left to to_chars (false).
bool quick_fixed(double value, int decimals, std::string& shown) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return false;
  const double scaled = std::abs(value) * kPowersOfTen[decimals];
  if (!(scaled < 0x1p52)) return false;
  const unsigned long long whole = static_cast<unsigned long long>(scaled);
  const double fraction = scaled - static_cast<double>(whole);
  // the scaled figure's rounding error is below its unit in the last place, scaled / 2^52
  if (std::abs(fraction - 0.5) <= scaled * 0x1p-52) return false;
  const unsigned long long units = whole + (fraction > 0.5 ? 1 : 0);
  char digits[24];
  const size_t count =
      static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
  const size_t places = static_cast<size_t>(decimals);
  if (std::signbit(value)) shown.push_back('-');
  if (count <= places) {
    shown.append("0.").append(places - count, '0').append(digits, count);
  } else {
    shown.append(digits, count - places);
    if (places > 0) shown.append(".").append(digits + count - places, places);
  }
  return true;
}

}  // namespace

NumberText read_number(std::string_view text, float& value) {
  size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  skip_blanks();
  if (i == text.size()) {
    value = 0;
    return NumberText::number;
  }
  const size_t first = i;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || negative) ++i;
  // The digits as a whole number, while it holds them all: a numeral of at most 15 digits and
  // no exponent is that number (below 2^53) over a power of ten up to 10^15, both exact in a
  // double, so their quotient is the correctly rounded value, which numeral_value would give.
  unsigned long long whole = 0;
  int digits = 0, decimals = 0;
  const auto read_digits = [&](bool fraction) {
    const size_t from = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      whole = whole * 10 + static_cast<unsigned>(text[i] - '0');  // unused past 15 digits
      ++digits;
      decimals += fraction ? 1 : 0;
    }
    return i - from;
  };
  read_digits(false);
  if (i < text.size() && text[i] == '.') {
    ++i;
    read_digits(true);
  }
  if (digits == 0) {
    const size_t end = text.find_last_not_of(' ');
    return names_infinity(text.substr(i, end + 1 - i)) ? NumberText::out_of_range
                                                       : NumberText::not_a_number;
  }
  size_t exponent_letter = std::string_view::npos;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    exponent_letter = i++;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (read_digits(false) == 0) return NumberText::not_a_number;
  }
  const std::string_view numeral = text.substr(first, i - first);
  skip_blanks();
  if (i != text.size()) return NumberText::not_a_number;
  double parsed = 0;
  if (exponent_letter == std::string_view::npos && digits <= 15) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    parsed = static_cast<double>(whole) / kPowersOfTen[decimals];
    if (negative) parsed = -parsed;
  } else {
    std::string written(numeral);
    if (exponent_letter != std::string_view::npos) written[exponent_letter - first] = 'e';
    parsed = numeral_value(written);
  }
  if (std::abs(parsed) > std::numeric_limits<float>::max()) return NumberText::out_of_range;
  value = static_cast<float>(parsed);
  return NumberText::number;
}

std::string shortest_form(float value) {
  char text[32];
  if (value == 0) value = 0;  // -0 is written as 0
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string shortest_form(double value) {
  char text[32];
  if (value == 0) value = 0;
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string fixed_form(double value, int decimals, int width) {
  char text[400];  // the widest double in fixed notation with a few decimals
  // the text of printf's "%.*f", without its formatting machinery
  std::string shown;
  if (!quick_fixed(value, decimals, shown)) {
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    shown = written.ec == std::errc{} ? std::string(text, written.ptr) : [&] {
      std::snprintf(text, sizeof text, "%.*f", decimals, value);  // too wide for the buffer
      return std::string(text);
    }();
  }
  // a value that rounds to zero is shown as zero, never "-0.0"
  if (shown.starts_with('-') && shown.find_first_not_of("-0.") == std::string::npos)
    shown.erase(0, 1);
  if (shown.size() < static_cast<size_t>(std::max(width, 0)))
    shown.insert(0, static_cast<size_t>(width) - shown.size(), ' ');
  return shown;
}

std::string significant_form(double value, int digits) {
  char text[64];
  const std::string written(
      text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
  return written == "-0" ? "0" : written;
}

bool parse_number(std::string_view text, float& value) {
  return read_number(text, value) == NumberText::number;
}

}  // namespace mixmate

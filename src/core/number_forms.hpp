// Every number the system shows, prints or writes goes through these text forms.
// Digits: rounded to 7 significant digits, trailing zeros dropped, no zero before the
// point (.5), fixed notation while the integer part needs at most 7 digits and the fraction
// at most 7 places, otherwise E notation (1E+07, 1.5E-08).
#pragma once

#include <string>
#include <string_view>

namespace mixmate {

std::string number_digits(double value);  // "-.25", "1E+07"
std::string plain_form(double value);     // " .5 ", "-.25 "
std::string embedded_form(double value);  // " .5", "-.25"
std::string file_form(double value);      // ".5", "-.25"

// Picture form: "####.##" rounds to 2 decimals, a half away from zero (the value taken as its
// shortest decimal form, so a typed 12.45 is a half), right-aligned in 7 characters; a value
// too wide is "%" followed by the number in full. Text outside the "#" field is kept as it is.
std::string picture_form(double value, std::string_view picture);

// The forms of figures written for other programs (CSV, JSON, the map's outputs):
// the shortest decimal that reads back as exactly the value ("16.46667" for that float; -0
// written as "0");
std::string shortest_form(float value);
std::string shortest_form(double value);
// fixed notation with `decimals` places, right-aligned in `width` characters (a value that
// rounds to zero without its sign: "0.0", not "-0.0");
std::string fixed_form(double value, int decimals, int width = 0);
// at most `digits` significant digits, in E notation only where fixed would be longer ("-0"
// written as "0").
std::string significant_form(double value, int digits);

// Reads a number the way typed entry and the data files do: optional sign, digits with an
// optional point, optional exponent (E or D). Blanks around it are allowed; an empty text is 0.
// Returns false when the text is not one number or does not fit single precision.
bool parse_number(std::string_view text, float& value);

// The same reading, telling a text that is no number from a number beyond single precision
// (1E400, or "inf" in any letter case).
enum class NumberText { number, not_a_number, out_of_range };
NumberText read_number(std::string_view text, float& value);

}  // namespace mixmate

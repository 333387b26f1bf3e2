#pragma once
// The value text of the numeric field: an optional leading "-", digits, an
// optional "." and fraction digits ("-1234.5"; while typing also a lone "-",
// a lone "." or digits ending in "."). These rules turn any Shift-JIS text
// into one, and a value text into what the field shows.

#include <QChar>

#include <string>
#include <string_view>

namespace tessik {

struct NumericLimits {
  int integerLength = 9;  // most digits before the point, sign not counted
  int decimalLength = 3;  // most fraction digits; 0 forbids the point
  bool minus = true;      // a leading "-" is allowed
};

// With `comma`, the integer digits grouped by threes with ",":
// "-1234567.891" shows as "-1,234,567.891"; the fraction is never grouped.
std::string FormatNumericText(std::string_view value, bool comma);

// Any CP932 text (written, pasted) as a value text within the limits. The
// full-width digits, minus and full stop count as their ASCII forms, the
// full-width comma is dropped, and the first character that is none of
// these ends the number.
std::string ParseNumericText(std::string_view cp932, const NumericLimits& limits);

// The ASCII digit, "-" or "." that a full-width character from the input
// method stands for; any other character unchanged.
QChar NarrowNumericChar(QChar c);

// Digits before the point (all of them without one), the sign not counted.
int IntegerDigitCount(std::string_view value);
// Digits after the point.
int FractionDigitCount(std::string_view value);

}  // namespace tessik

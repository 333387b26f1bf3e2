#include "widgets/numeric_text.h"

#include "text/codec.h"

#include <QString>

namespace tessik {
namespace {

constexpr unsigned kFullWidthZero = 0x824F;
constexpr unsigned kFullWidthNine = 0x8258;
constexpr unsigned kFullWidthMinus = 0x817C;
constexpr unsigned kFullWidthStop = 0x8144;
constexpr unsigned kFullWidthComma = 0x8143;

// The ASCII form of a full-width digit, minus or full stop; 0 for any other code.
char NarrowCode(unsigned code) {
  if (code >= kFullWidthZero && code <= kFullWidthNine) return static_cast<char>('0' + (code - kFullWidthZero));
  if (code == kFullWidthMinus) return '-';
  if (code == kFullWidthStop) return '.';
  return 0;
}

// Step 1 of reading a number: double-byte characters narrowed, the full-width
// comma dropped; any other double-byte character (or a lead byte cut off at
// the end) ends the text.
std::string NarrowText(std::string_view cp932) {
  std::string out;
  for (size_t i = 0; i < cp932.size(); ++i) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    if (!IsCp932LeadByte(lead)) {
      out += cp932[i];
      continue;
    }
    if (i + 1 >= cp932.size()) break;
    const unsigned code = lead << 8 | static_cast<unsigned char>(cp932[i + 1]);
    ++i;
    if (code == kFullWidthComma) continue;
    const char narrow = NarrowCode(code);
    if (narrow == 0) break;
    out += narrow;
  }
  return out;
}

// Step 2: the leading run of digits, point and sign that the limits allow.
std::string LeadingNumber(std::string_view text, const NumericLimits& limits) {
  std::string out;
  bool hasPoint = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      out += c;
    } else if (c == ',') {
      continue;
    } else if (c == '.') {
      if (limits.decimalLength == 0 || hasPoint) break;
      hasPoint = true;
      out += c;
    } else if (c == '-') {
      if (!limits.minus || i != 0) break;
      out += c;
    } else {
      break;
    }
  }
  return out;
}

}  // namespace

std::string FormatNumericText(std::string_view value, bool comma) {
  if (!comma) return std::string(value);
  std::string rest(value);
  bool negative = false;
  if (const size_t minus = rest.find('-'); minus != std::string::npos) {
    rest.erase(minus, 1);
    negative = true;
  }
  std::string fraction;
  if (const size_t point = rest.find('.'); point != std::string::npos) {
    fraction = rest.substr(point);
    rest.erase(point);
  }
  std::string grouped;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (i > 0 && (rest.size() - i) % 3 == 0) grouped += ',';
    grouped += rest[i];
  }
  return (negative ? "-" : "") + grouped + fraction;
}

int IntegerDigitCount(std::string_view value) {
  const size_t point = value.find('.');
  const std::string_view integer = value.substr(0, point);
  const bool negative = integer.find('-') != std::string_view::npos;
  return static_cast<int>(integer.size()) - (negative ? 1 : 0);
}

int FractionDigitCount(std::string_view value) {
  const size_t point = value.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(value.size() - point - 1);
}

std::string ParseNumericText(std::string_view cp932, const NumericLimits& limits) {
  std::string number = LeadingNumber(NarrowText(cp932), limits);
  const size_t point = number.find('.');
  if (point != std::string::npos) {
    if (FractionDigitCount(number) > limits.decimalLength) number.erase(point + 1 + limits.decimalLength);
    if (IntegerDigitCount(number) > limits.integerLength) return {};
    return number;
  }
  if (IntegerDigitCount(number) > limits.integerLength) {
    const size_t sign = number.starts_with('-') ? 1 : 0;
    number.erase(sign + limits.integerLength);
  }
  return number;
}

QChar NarrowNumericChar(QChar c) {
  const std::string cp932 = Utf8ToCp932(QString(c).toStdString());
  if (cp932.size() != 2 || !IsCp932LeadByte(static_cast<unsigned char>(cp932[0]))) return c;
  const unsigned code = static_cast<unsigned char>(cp932[0]) << 8 | static_cast<unsigned char>(cp932[1]);
  const char narrow = NarrowCode(code);
  return narrow == 0 ? c : QChar(narrow);
}

}  // namespace tessik

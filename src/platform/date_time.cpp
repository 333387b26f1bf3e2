#include "platform/date_time.h"

#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool ParseDateTime(std::string_view text, DateTime& out) {
  if (text.size() != 10 && text.size() != 19) return false;
  DateTime t;
  if (!ReadDigits(text, 0, 4, t.year) || text[4] != '/' || !ReadDigits(text, 5, 2, t.month) || text[7] != '/' ||
      !ReadDigits(text, 8, 2, t.day))
    return false;
  if (text.size() == 10) {
    if (!t.IsValid()) return false;
    out = t;
    return true;
  }
  if (text.size() != 19 || text[10] != ' ' || !ReadDigits(text, 11, 2, t.hour) || text[13] != ':' ||
      !ReadDigits(text, 14, 2, t.minute) || text[16] != ':' || !ReadDigits(text, 17, 2, t.second))
    return false;
  if (!t.IsValid()) return false;
  out = t;
  return true;
}

DateTime FileTimeFromUnix(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec & ~1};
}

DateTime LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string WithCenturyPrefix(std::string_view twoDigitYearText) {
  int yy = static_cast<int>(LeadingInteger(twoDigitYearText.substr(0, 2)));
  return (CenturyOfTwoDigitYear(yy) == 1900 ? "19" : "20") + std::string(twoDigitYearText);
}

std::string FormatYyMmDd(const DateTime& t) { return Format("%02d/%02d/%02d", t.year % 100, t.month, t.day); }

std::string FormatYyMmDdHhNnSs(const DateTime& t) {
  return Format("%02d/%02d/%02d %02d:%02d:%02d", t.year % 100, t.month, t.day, t.hour, t.minute, t.second);
}

std::string FormatYyyyMmDdHhNnSs(const DateTime& t) {
  return Format("%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string FormatYyMmDdDashHhNn(const DateTime& t) {
  return Format("%02d-%02d-%02d %02d:%02d", t.year % 100, t.month, t.day, t.hour, t.minute);
}

}  // namespace tessik

#pragma once
// A local date and time as the host's file dates and log lines carry them.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace tessik {

struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  // yyyymmddhhnnss as one number: orders date-times and compares them exactly.
  constexpr int64_t Key() const {
    return ((((int64_t{year} * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
  }
  friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.Key() == b.Key(); }
  friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.Key() <=> b.Key(); }

  bool IsValid() const;
};

constexpr DateTime MakeDateTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime{y, mo, d, h, mi, s};
}

// Reads the fixed form "yyyy/mm/dd hh:nn:ss" (also "yyyy/mm/dd", midnight).
// False when the text has another form or its digits form no valid date and time.
bool ParseDateTime(std::string_view text, DateTime& out);

// A file time as the host's file system keeps it: local time, truncated to an
// even second.
DateTime FileTimeFromUnix(std::time_t seconds);

// The current local time.
DateTime LocalNow();

// "yy/mm/dd", "yy/mm/dd hh:nn:ss", "yyyy/mm/dd hh:nn:ss", "yy-mm-dd hh:nn".
std::string FormatYyMmDd(const DateTime& t);
std::string FormatYyMmDdHhNnSs(const DateTime& t);
std::string FormatYyyyMmDdHhNnSs(const DateTime& t);
std::string FormatYyMmDdDashHhNn(const DateTime& t);

// The century rule for a two-digit year: above 86 is 19yy, else 20yy.
constexpr int CenturyOfTwoDigitYear(int yy) { return yy > 86 ? 1900 : 2000; }

// A text that starts with a two-digit year ("yy/mm/dd ...") with "19" or
// "20" in front, so that 99/12/31 sorts before 00/01/01.
std::string WithCenturyPrefix(std::string_view twoDigitYearText);

}  // namespace tessik

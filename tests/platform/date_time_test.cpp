#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace tessik {
namespace {

TEST(DateTime, ParsesTheFixedFormAndRejectsImpossibleDates) {
  DateTime t;
  ASSERT_TRUE(ParseDateTime("1997/01/23 12:34:00", t));
  EXPECT_EQ(t, MakeDateTime(1997, 1, 23, 12, 34, 0));
  EXPECT_TRUE(ParseDateTime("2000/02/29 00:00:00", t));
  for (const char* bad : {"1997/13/01 00:00:00", "1999/02/29 00:00:00", "1997/01/32 00:00:00", "1997/01/01 24:00:00",
                          "1997/01/01 00:60:00", "1997-01-01 00:00:00", "1997/01/01 00:00", "2100/02/29 00:00:00", "",
                          "1997", "1997/01", "1997/01/0"})
    EXPECT_FALSE(ParseDateTime(bad, t)) << bad;
}

TEST(DateTime, FormatsTheProgramsDateForms) {
  DateTime t = MakeDateTime(2001, 2, 3, 4, 5, 6);
  EXPECT_EQ(FormatYyMmDd(t), "01/02/03");
  EXPECT_EQ(FormatYyMmDdHhNnSs(t), "01/02/03 04:05:06");
  EXPECT_EQ(FormatYyyyMmDdHhNnSs(t), "2001/02/03 04:05:06");
  EXPECT_EQ(FormatYyMmDdDashHhNn(t), "01-02-03 04:05");
  EXPECT_LT(MakeDateTime(1999, 12, 31, 23, 59, 59), MakeDateTime(2000, 1, 1));
}

TEST(DateTime, FileTimesHaveEvenSeconds) {
  DateTime t = FileTimeFromUnix(1000000001);
  EXPECT_EQ(t.second % 2, 0);
  EXPECT_EQ(CenturyOfTwoDigitYear(87), 1900);
  EXPECT_EQ(CenturyOfTwoDigitYear(86), 2000);
}

}  // namespace
}  // namespace tessik

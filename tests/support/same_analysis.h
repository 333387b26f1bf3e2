#pragma once
// Two analyses of one log agree in every figure and, where both keep them,
// in every article record.

#include <gtest/gtest.h>

#include <string>

#include "roomlogs/log_analysis.h"

namespace tessik::testing {

inline void ExpectSameAnalysis(const LogAnalysis& a, const LogAnalysis& expected, const std::string& where) {
  EXPECT_EQ(a.LineCount, expected.LineCount) << where;
  EXPECT_EQ(a.ArticleCount, expected.ArticleCount) << where;
  EXPECT_EQ(a.LowestNumber, expected.LowestNumber) << where;
  EXPECT_EQ(a.HighestNumber, expected.HighestNumber) << where;
  EXPECT_EQ(a.EarliestDate, expected.EarliestDate) << where;
  EXPECT_EQ(a.LatestDate, expected.LatestDate) << where;
  EXPECT_EQ(a.FirstHeaderBytes, expected.FirstHeaderBytes) << where;
  EXPECT_EQ(a.ArticleBytes, expected.ArticleBytes) << where;
  EXPECT_EQ(a.Irregular, expected.Irregular) << where;
  ASSERT_EQ(a.Articles.size(), expected.Articles.size()) << where;
  for (size_t i = 0; i < a.Articles.size(); ++i) {
    EXPECT_EQ(a.Articles[i].Number, expected.Articles[i].Number) << where << " " << i;
    EXPECT_EQ(a.Articles[i].Date, expected.Articles[i].Date) << where << " " << i;
    EXPECT_EQ(a.Articles[i].Size, expected.Articles[i].Size) << where << " " << i;
  }
}

}  // namespace tessik::testing

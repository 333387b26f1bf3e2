#include "reports/gain.h"

#include <gtest/gtest.h>

#include "reports/report_headings.h"
#include "text/codec.h"

namespace tessik {
namespace {

TEST(Gain, KilobytesAndTheClusterMark) {
  struct Case {
    int64_t size, retained, cluster;
    const char* gain;
  } cases[] = {
      {10000, 10000, 4096, "0"},
      {10000, 9000, 4096, "1KB"},   // 2 clusters either way
      {10000, 5000, 4096, "*5KB"},  // 2 clusters down to 1
      {5000, 4200, 4096, "1KB"},
      {5000, 4000, 4096, "*1KB"},
      {5000, 4096 - 1, 32768, "1KB"},
      {1024 + 100, 100, 32768, "2KB"},            // exactly 1024 bytes give 2
      {100, 200, 32768, "1KB"},                   // a shortfall of 1 to 1023 bytes
      {100, 1124, 32768, "0KB"},                  // a shortfall of exactly 1024 bytes
      {int64_t{3} << 31, 0, 4096, "*6291457KB"},  // a log past 2 GiB
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGain(c.size, c.retained, c.cluster), c.gain) << c.size;
}

TEST(ReportHeadings, HaveTheirByteLengths) {
  EXPECT_EQ(CompactionHeadingLine().size(), 77u);
  EXPECT_EQ(CompactionHeadingLine().substr(54, 12), Sjis("最終ｺﾝﾊﾟｸﾄ化"));
  EXPECT_EQ(DetailHeadingLine().size(), 102u);
  EXPECT_EQ(DetailHeadingLine().substr(92, 4), "Size");
}

}  // namespace
}  // namespace tessik

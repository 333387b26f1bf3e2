#include "platform/mapped_file.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>

#include "platform/read_only_file.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

// A stretch from the middle of a file shows its bytes, zeros after the end
// of the file, and keeps what is written to it from the file.
TEST(MappedStretch, ShowsTheFileAndWritesNothingToIt) {
  testing::TempDir dir;
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>('a' + i % 26);
  testing::WriteBytes(dir / "log", bytes);
  ReadOnlyFile file(dir / "log");
  for (const int64_t offset : {int64_t{0}, int64_t{4096}, int64_t{5000}}) {
    const auto stretch = file.Map(offset, bytes.size() - static_cast<size_t>(offset));
    ASSERT_NE(stretch, nullptr);
    EXPECT_EQ(std::string(stretch->data(), stretch->size()), bytes.substr(static_cast<size_t>(offset)));
    EXPECT_EQ(stretch->data()[stretch->size() + MappedStretch::kSlackAfter - 1], 0);
    stretch->data()[0] = '!';
    stretch->data()[stretch->size()] = '!';
    (void)stretch->data()[-1];
    EXPECT_FALSE(stretch->Shortened());
  }
  EXPECT_EQ(file.ReadAt(0, bytes.size()), bytes);
  EXPECT_EQ(file.Map(0, 0), nullptr);
}

// The handler takes only the bus errors of shortened stretches: any other
// ends the process as before, or stays ignored where it was ignored.
TEST(MappedStretchDeathTest, OtherBusErrorsGoWhereTheyWentBefore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose handler is not installed yet
  testing::TempDir dir;
  testing::WriteBytes(dir / "log", std::string(100, 'x'));
  EXPECT_DEATH(
      {
        ReadOnlyFile file(dir / "log");
        const auto stretch = file.Map(0, 100);
        raise(SIGBUS);
      },
      "");
  EXPECT_EXIT(
      {
        signal(SIGBUS, SIG_IGN);
        ReadOnlyFile file(dir / "log");
        const auto stretch = file.Map(0, 100);
        raise(SIGBUS);
        std::exit(stretch != nullptr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tessik

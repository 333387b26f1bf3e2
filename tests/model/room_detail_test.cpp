// The detail of one log that the host changes while it is read, and of a
// large log read with many more jobs than cores.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "fixtures/large_log_writer.h"
#include "model/room_detail_command.h"
#include "platform/work_in_order.h"
#include "roomlogs/log_analysis.h"
#include "support/log_changes.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

constexpr int64_t kLogBytes = int64_t{10} << 20;  // read in parts

class ChangingLogDetail : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteLargeLog(input_.path, kLogBytes, 1);
    fixtures::WriteLargeLog(dir_ / "other.LOG", 1 << 20, 2);
    other_ = testing::ReadBytes(dir_ / "other.LOG");
    run_.jobs = 2;
  }

  testing::TempDir dir_;
  RoomDetailInput input_{dir_ / "MES_01.LOG", "room", "99/01/01", LogPlace::kForum};
  std::string other_;
  CollectionRun run_;
};

// Appended to in the middle: the report (size, estimate) is that of the log
// as it is now, read again.
TEST_F(ChangingLogDetail, ALogChangedOnceShowsTheStateRead) {
  RoomDetail changed;
  {
    testing::ChangeInMidRead mid(input_.path, kLogBytes / 4, 1, [&] { testing::AppendBytes(input_.path, other_); });
    changed = AnalyseRoomDetail(LocalFileSystem(), input_, {}, run_);
    ASSERT_EQ(mid.Changes(), 1);
  }
  EXPECT_EQ(changed.reportLines, AnalyseRoomDetail(LocalFileSystem(), input_, {}, run_).reportLines);
}

TEST_F(ChangingLogDetail, ALogCutShortOnEveryReadingIsAnError) {
  testing::ChangeInMidRead mid(input_.path, kLogBytes / 8, 1000, [&] {
    testing::CutShort(input_.path, static_cast<int64_t>(std::filesystem::file_size(input_.path)) - 1000);
  });
  EXPECT_THROW(AnalyseRoomDetail(LocalFileSystem(), input_, {}, run_), LogChanged);
}

// 256 jobs on a log of many shares: no more parts than cores.
TEST_F(ChangingLogDetail, ManyJobsMakeNoMorePartsThanCores) {
  fixtures::WriteLargeLog(input_.path, int64_t{40} << 20, 3);
  std::mutex mutex;
  std::set<std::thread::id> readers;
  SetLogReadHookForTesting([&](const std::string&, int64_t) {
    std::lock_guard lock(mutex);
    readers.insert(std::this_thread::get_id());
  });
  CollectionRun many;
  many.jobs = 256;
  const RoomDetail detail = AnalyseRoomDetail(LocalFileSystem(), input_, {}, many);
  SetLogReadHookForTesting({});
  EXPECT_GE(readers.size(), 1u);
  EXPECT_LE(readers.size(), DefaultJobs());
  EXPECT_EQ(detail.reportLines, AnalyseRoomDetail(LocalFileSystem(), input_).reportLines);
}

}  // namespace
}  // namespace tessik

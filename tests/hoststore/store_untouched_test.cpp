#include <sys/stat.h>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "hoststore/forum_scan.h"
#include "hoststore/log_folder.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::TempDir;
using testing::WriteBytes;

struct FileState {
  std::string bytes;
  int64_t modifiedNs = 0;
  bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> Snapshot(const std::string& root) {
  std::map<std::string, FileState> states;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    struct stat st {};
    ::stat(entry.path().c_str(), &st);
    FileState state;
    state.modifiedNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    if (entry.is_regular_file()) state.bytes = testing::ReadBytes(entry.path().string());
    states[entry.path().string()] = state;
  }
  return states;
}

TEST(HostStore, ReadingTheStoreLeavesEveryFileAsItWas) {
  TempDir dir;
  std::string log = dir / "log/";
  WriteBytes(dir / "host/Global.Dat", std::string("\1\2", 2) + static_cast<char>(log.size()) + log,
             MakeDateTime(1998, 3, 4, 5, 6, 8));
  WriteBytes(dir / "host/FLIST.DAT", "FXY name\r\n", MakeDateTime(1999, 1, 2));
  WriteBytes(dir / "log/FXY/MES_01.LOG", "- MES(01):room 98/01/02 -\r\n", MakeDateTime(2001, 2, 3));
  WriteBytes(dir / "log/FXY/MES.LOG", "index\r\n", MakeDateTime(2001, 2, 3));
  WriteBytes(dir / "log/PATIO/p/MES_01.LOG", "x\r\n", MakeDateTime(2002, 2, 3));
  auto before = Snapshot(dir.path());

  testing::FakePlatform fake(dir / "c/");
  LogFolderResult result = ReadLogFolder(fake.Get(), dir / "host/");
  ASSERT_EQ(result.logFolder, log);
  EXPECT_EQ(ScanForums(LocalFileSystem(), result.logFolder, dir / "host/", true).size(), 2u);

  EXPECT_EQ(Snapshot(dir.path()), before);
}

}  // namespace
}  // namespace tessik

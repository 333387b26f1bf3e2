#include "hoststore/log_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/errors.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::FakePlatform;
using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

// Global.Dat: two bytes of no meaning, the length byte, the path.
std::string GlobalDat(unsigned char length, std::string_view path, std::string_view head = "\x7F\x01") {
  return std::string(head) + static_cast<char>(length) + std::string(path);
}

TEST(ReadLogFolder, ReadsTheStoredPathByItsLengthByte) {
  TempDir dir;
  MakeFolder(dir / "c/LOGS/TARV");
  FakePlatform fake(dir / "c/");
  const std::string expected = dir / "c/LOGS/TARV/";
  const std::string native = dir / "c/LOGS/TARV";
  const std::string file = dir / "host/Global.Dat";
  struct Case {
    const char* what;
    std::string bytes;
    std::string folder;
  } cases[] = {
      {"twelve bytes without separator", GlobalDat(12, "C:\\LOGS\\TARV"), expected},
      {"already with separator", GlobalDat(13, "C:\\LOGS\\TARV\\"), expected},
      {"zero byte inside", GlobalDat(20, std::string("C:\\LOGS\\TARV\0\\XYZ\\ABC", 20)), expected},
      {"bytes 0, 1 and after 3+L ignored", GlobalDat(12, "C:\\LOGS\\TARVEL\\MORE", std::string_view("\xFF\x00", 2)),
       expected},
      {"shorter than 3+L", GlobalDat(40, "C:\\LOGS\\TARV"), expected},
      {"a path of this machine", GlobalDat(static_cast<unsigned char>(native.size()), native), expected},
      {"empty path", GlobalDat(0, "C:\\LOGS\\TARV"), ""},
      {"zero byte first", GlobalDat(12, std::string("\0:\\LOGS\\TARV", 12)), ""},
      {"fewer than 3 bytes", "\x7F\x01", ""},
      {"a folder that is not there", GlobalDat(10, "C:\\NOWHERE"), ""},
      {"a folder of this machine that is not there",
       GlobalDat(static_cast<unsigned char>(native.size() + 1), native + "X"), ""},
      {"a file of this machine", GlobalDat(static_cast<unsigned char>(file.size()), file), ""},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "host/Global.Dat", c.bytes);
    LogFolderResult result = ReadLogFolder(fake.Get(), dir / "host/");
    EXPECT_EQ(result.logFolder, c.folder) << c.what;
    EXPECT_FALSE(result.globalDatMissing) << c.what;
  }
  EXPECT_TRUE(fake.notifier.messages.empty());
  EXPECT_TRUE(fake.notifier.beeps.empty());
}

TEST(ReadLogFolder, FindsGlobalDatWithoutRegardToCase) {
  TempDir dir;
  MakeFolder(dir / "log");
  FakePlatform fake(dir / "c/");
  std::string log = dir / "log/";
  WriteBytes(dir / "host/GLOBAL.DAT", GlobalDat(static_cast<unsigned char>(log.size()), log));
  EXPECT_EQ(ReadLogFolder(fake.Get(), dir / "host/").logFolder, log);
}

TEST(ReadLogFolder, MissingGlobalDatBeepsAndTellsTheUser) {
  TempDir dir;
  MakeFolder(dir / "host");
  FakePlatform fake(dir / "c/");
  LogFolderResult result = ReadLogFolder(fake.Get(), dir / "host/");
  EXPECT_TRUE(result.globalDatMissing);
  EXPECT_EQ(result.logFolder, "");
  EXPECT_EQ(fake.notifier.beeps, std::vector<Sound>{Sound::Default});
  EXPECT_EQ(fake.notifier.messages,
            std::vector<std::string>{Sjis("指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません")});
}

// A Global.Dat that is there and cannot be read is no missing file: the
// error names it and the system's reason, and nothing is shown or sounded.
TEST(ReadLogFolder, UnreadableGlobalDatIsAnErrorNamingIt) {
  TempDir dir;
  MakeFolder(dir / "host");
  std::filesystem::create_symlink("/proc/self/mem", dir / "host/Global.Dat");  // opens, but cannot be read
  FakePlatform fake(dir / "c/");
  try {
    ReadLogFolder(fake.Get(), dir / "host/");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.what(), Sjis("Global.Datを読み込めません: ") + FileErrorText(EIO, dir / "host/Global.Dat"));
  }
  EXPECT_TRUE(fake.notifier.messages.empty());
  EXPECT_TRUE(fake.notifier.beeps.empty());
}

TEST(ReadLogFolder, NoHostFolderReadsNothingAndSaysNothing) {
  FakePlatform fake("/nowhere/");
  LogFolderResult result = ReadLogFolder(fake.Get(), "");
  EXPECT_EQ(result.logFolder, "");
  EXPECT_FALSE(result.globalDatMissing);
  EXPECT_TRUE(fake.notifier.messages.empty());
}

TEST(ReadLogFolder, StoredTextTakesAtMost255Bytes) {
  std::string bytes = GlobalDat(255, std::string(300, 'A'));
  EXPECT_EQ(StoredLogFolderText(bytes), std::string(255, 'A'));
}

TEST(ReadLogFolder, HostPathGetsADoubleByteAwareSeparatorBeforeMapping) {
  testing::RecordingPaths paths;
  EXPECT_EQ(LogFolderFromStoredText(paths, Sjis("C:\\ソ")), "/mapped/" + Sjis("C:\\ソ\\") + "/");
  EXPECT_EQ(LogFolderFromStoredText(paths, "C:\\LOG\\"), "/mapped/C:\\LOG\\/");
  EXPECT_EQ(LogFolderFromStoredText(paths, "/srv/log"), "/mapped//srv/log/");
  EXPECT_EQ(paths.given, (std::vector<std::string>{Sjis("C:\\ソ\\"), "C:\\LOG\\", "/srv/log"}));
}

}  // namespace
}  // namespace tessik

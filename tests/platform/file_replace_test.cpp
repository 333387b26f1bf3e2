#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/errors.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

using testing::NamesIn;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

mode_t Umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

TEST(ReplaceFile, NewAndOldFilesWithTheirModes) {
  TempDir dir;
  ReplaceFile(dir / "new.txt", "new\r\n");
  EXPECT_EQ(ReadBytes(dir / "new.txt"), "new\r\n");
  EXPECT_EQ(ModeOf(dir / "new.txt"), 0666 & ~Umask());

  WriteBytes(dir / "old.txt", "an older and longer file\r\n");
  ::chmod((dir / "old.txt").c_str(), 0604);
  ReplaceFile(dir / "old.txt", "short");
  EXPECT_EQ(ReadBytes(dir / "old.txt"), "short");
  EXPECT_EQ(ModeOf(dir / "old.txt"), 0604u);
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"new.txt", "old.txt"}));
}

// A link keeps pointing at its file, which is replaced beside itself; a link
// to nothing creates the file it names.
TEST(ReplaceFile, ThroughLinks) {
  TempDir dir;
  testing::MakeFolder(dir / "target");
  WriteBytes(dir / "target/file.txt", "old");
  ASSERT_EQ(::symlink("target/file.txt", (dir / "link").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "link").c_str(), (dir / "link2").c_str()), 0);
  ReplaceFile(dir / "link2", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2"));
  EXPECT_EQ(ReadBytes(dir / "target/file.txt"), "new");
  EXPECT_EQ(NamesIn(dir / "target"), std::vector<std::string>{"file.txt"});

  ASSERT_EQ(::symlink("target/made.txt", (dir / "dangling").c_str()), 0);
  ReplaceFile(dir / "dangling", "made");
  EXPECT_EQ(ReadBytes(dir / "target/made.txt"), "made");
  EXPECT_EQ(FollowLinks(dir / "link2"), dir / "target/file.txt");
  EXPECT_EQ(FollowLinks(dir / "target/file.txt"), dir / "target/file.txt");
}

// Other names of the file keep the old bytes, unless asked to see the new.
TEST(ReplaceFile, HardLinksSplitOrKept) {
  TempDir dir;
  WriteBytes(dir / "a", "old");
  ASSERT_EQ(::link((dir / "a").c_str(), (dir / "b").c_str()), 0);
  ReplaceFile(dir / "a", "split");
  EXPECT_EQ(ReadBytes(dir / "b"), "old");

  WriteBytes(dir / "c", "an old and longer text");
  ASSERT_EQ(::link((dir / "c").c_str(), (dir / "d").c_str()), 0);
  ReplaceFile(dir / "c", "kept", HardLinks::kKeep);
  EXPECT_EQ(ReadBytes(dir / "d"), "kept");
}

// A write that fails half-way (the file may not grow past 100 bytes, as on
// a full disk) leaves the old file as it was and nothing beside it; with
// hard links kept, the old bytes are written back.
TEST(ReplaceFile, FailedWriteKeepsTheOldFileAndLeavesNoOther) {
  TempDir dir;
  const std::string old = "the old file\r\n";
  const std::string large(4000, 'n');
  for (HardLinks links : {HardLinks::kSplit, HardLinks::kKeep}) {
    WriteBytes(dir / "file.txt", old);
    if (links == HardLinks::kKeep) {
      ASSERT_EQ(::link((dir / "file.txt").c_str(), (dir / "other").c_str()), 0);
    }
    const std::string error = testing::ErrorInChild([&] { ReplaceFile(dir / "file.txt", large, links); }, 100);
    EXPECT_NE(error.find(dir / "file.txt"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir / "file.txt"), old);
    const std::string error2 = testing::ErrorInChild([&] { ReplaceFile(dir / "new.txt", large); }, 100);
    EXPECT_NE(error2.find(dir / "new.txt"), std::string::npos) << error2;
    EXPECT_EQ(NamesIn(dir.path()), links == HardLinks::kKeep ? (std::vector<std::string>{"file.txt", "other"})
                                                             : std::vector<std::string>{"file.txt"});
  }
}

TEST(ReplaceFile, FolderOrMissingFolderFails) {
  TempDir dir;
  testing::MakeFolder(dir / "folder");
  EXPECT_THROW(ReplaceFile(dir / "folder", "x"), Error);
  EXPECT_THROW(ReplaceFile(dir / "missing/file.txt", "x"), Error);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"folder"});
}

// Devices and pipes are written as they are, never replaced.
bool IsDevice(const char* path) {
  struct stat st {};
  return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

TEST(ReplaceFile, DevicesAndPipesWrittenDirectly) {
  if (IsDevice("/dev/null")) ReplaceFile("/dev/null", "nothing");
  if (IsDevice("/dev/full")) {
    try {
      ReplaceFile("/dev/full", "no room");
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos);
    }
  }
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadBytes(dir / "pipe"); });
  ReplaceFile(dir / "pipe", "through the pipe");
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"pipe"});
}

// A file that could not be opened for writing is not replaced either, though
// its folder lets a new file in. (Root may write any file: as root the test
// runs as the user nobody, in a child process.)
TEST(ReplaceFile, FileThatCannotBeWrittenIsNotReplaced) {
  TempDir dir;
  WriteBytes(dir / "file.txt", "old");
  ::chmod((dir / "file.txt").c_str(), 0444);
  ::chmod(dir.path().c_str(), 0777);
  const std::string error = testing::ErrorInChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return;
    ReplaceFile(dir / "file.txt", "new");
  });
  EXPECT_NE(error.find(dir / "file.txt"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(dir / "file.txt"), "old");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"file.txt"});
}

// The check says what ReplaceFile would meet, and leaves no file behind.
TEST(CheckReplaceable, AnswersAsTheWriteWould) {
  TempDir dir;
  WriteBytes(dir / "old.txt", "old");
  testing::MakeFolder(dir / "folder");
  ASSERT_EQ(::symlink("old.txt", (dir / "link").c_str()), 0);
  struct Case {
    std::string path;
    bool writable;
    bool replaces = false;
  };
  const std::string longName(250, 'n');
  for (const Case& c :
       {Case{dir / "new.txt", true}, Case{dir / "old.txt", true, true}, Case{dir / "link", true, true},
        Case{dir / "folder", false}, Case{dir / "missing/new.txt", false}, Case{dir / "old.txt/new.txt", false},
        // The temporary name is longer than the name itself.
        Case{dir / longName, false}}) {
    bool threw = false;
    try {
      EXPECT_EQ(CheckReplaceable(c.path), c.replaces) << c.path;
    } catch (const Error& e) {
      threw = true;
      EXPECT_NE(std::string(e.what()).find(dir.path()), std::string::npos) << e.what();
    }
    EXPECT_EQ(threw, !c.writable) << c.path;
  }
  EXPECT_EQ(ReadBytes(dir / "old.txt"), "old");
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"folder", "link", "old.txt"}));
}

TEST(CheckReplaceable, FileOrFolderThatCannotBeWritten) {
  TempDir dir;
  WriteBytes(dir / "open/file.txt", "old");
  WriteBytes(dir / "closed/file.txt", "old");
  ::chmod((dir / "open/file.txt").c_str(), 0444);
  ::chmod((dir / "open").c_str(), 0777);
  ::chmod((dir / "closed").c_str(), 0555);
  ::chmod(dir.path().c_str(), 0777);
  for (const std::string& path : {dir / "open/file.txt", dir / "closed/new.txt"}) {
    const std::string error = testing::ErrorInChild([&] {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return;
      CheckReplaceable(path);
    });
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  ::chmod((dir / "closed").c_str(), 0755);
  EXPECT_EQ(NamesIn(dir / "closed"), std::vector<std::string>{"file.txt"});
}

}  // namespace
}  // namespace tessik

#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/errors.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(Settings, MissingFileGivesTheDefaults) {
  TempDir dir;
  AppSettings settings = ReadSettings(dir / "Tessik.INI");
  EXPECT_EQ(settings.top, 0);
  EXPECT_EQ(settings.left, 0);
  EXPECT_EQ(settings.personal, "");
}

TEST(Settings, WritesBothSectionsInShiftJisWithCrLfAndReadsThemBack) {
  TempDir dir;
  AppSettings written{.top = -20, .left = 1300, .personal = Sjis("D:\\ログ")};
  WriteSettings(dir / "Tessik.INI", written);
  EXPECT_EQ(ReadBytes(dir / "Tessik.INI"),
            "[POS]\r\nTOP=-20\r\nLEFT=1300\r\n\r\n[LOGFOLDER]\r\nPERSONAL=" + Sjis("D:\\ログ") + "\r\n");
  AppSettings read = ReadSettings(dir / "Tessik.INI");
  EXPECT_EQ(read.top, -20);
  EXPECT_EQ(read.left, 1300);
  EXPECT_EQ(read.personal, written.personal);
}

TEST(Settings, ValueThatIsNotAnIntegerGivesTheDefault) {
  struct Case {
    std::string value;
    int64_t top;
  } cases[] = {
      {"15", 15}, {" 15 ", 15}, {"-3", -3},
      {"+7", 7},  {"abc", 0},   {"12abc", 0},
      {"", 0},    {"0x10", 0},  {"99999999999999999999", 0},
  };
  TempDir dir;
  for (const auto& c : cases) {
    WriteBytes(dir / "Tessik.INI", "[POS]\r\nTOP=" + c.value + "\r\nLEFT=4\r\n");
    AppSettings settings = ReadSettings(dir / "Tessik.INI");
    EXPECT_EQ(settings.top, c.top) << c.value;
    EXPECT_EQ(settings.left, 4);
  }
}

TEST(Settings, NamesAreFoundWithoutRegardToCaseAndOtherKeysAreKept) {
  TempDir dir;
  WriteBytes(dir / "Tessik.INI", "[pos]\nTop = 5\nWIDTH=100\n\n[Other]\nA=1\n[logfolder]\npersonal=\"C:\\My Logs\"\n");
  AppSettings settings = ReadSettings(dir / "Tessik.INI");
  EXPECT_EQ(settings.top, 5);
  EXPECT_EQ(settings.left, 0);
  EXPECT_EQ(settings.personal, "C:\\My Logs");

  WriteSettings(dir / "Tessik.INI", {.top = 1, .left = 2, .personal = "E:\\LOG"});
  EXPECT_EQ(ReadBytes(dir / "Tessik.INI"),
            "[pos]\r\nTOP=1\r\nWIDTH=100\r\nLEFT=2\r\n\r\n[Other]\r\nA=1\r\n[logfolder]\r\nPERSONAL=E:\\LOG\r\n");
}

TEST(Settings, APersonalFolderReadsBackAsTyped) {
  // Reading trims blanks and takes away quotes around a value, so such a text
  // is written in quotes; a line break or a zero byte cannot be stored.
  struct Case {
    std::string typed, stored, read;
  } cases[] = {
      {"C:\\LOG\\", "C:\\LOG\\", "C:\\LOG\\"},
      {" C:\\LOG ", "\" C:\\LOG \"", " C:\\LOG "},
      {"\"C:\\LOG\"", "\"\"C:\\LOG\"\"", "\"C:\\LOG\""},
      {"'x'", "\"'x'\"", "'x'"},
      {"\"half", "\"half", "\"half"},
      {"a\r\nb", "ab", "ab"},
      {std::string("C:\\A\0B", 6), "C:\\A", "C:\\A"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    WriteSettings(dir / "Tessik.INI", {.top = 0, .left = 0, .personal = c.typed});
    EXPECT_EQ(ReadBytes(dir / "Tessik.INI"),
              "[POS]\r\nTOP=0\r\nLEFT=0\r\n\r\n[LOGFOLDER]\r\nPERSONAL=" + c.stored + "\r\n")
        << c.typed;
    EXPECT_EQ(ReadSettings(dir / "Tessik.INI").personal, c.read) << c.typed;
  }
}

TEST(Settings, FailedWriteThrowsAndLeavesNoTemporaryFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Tessik.INI/occupied");  // a folder where the file would go
  try {
    WriteSettings(dir / "Tessik.INI", {});
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), dir / "Tessik.INI" + Sjis(" に書き込めません"));
  }
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// Dotfile managers keep the settings file elsewhere and link to it: the file
// linked to is written, and the link stays; so do the file's mode and its
// other names.
TEST(Settings, WrittenThroughLinksWithModeAndOtherNamesKept) {
  TempDir dir;
  testing::MakeFolder(dir / "dotfiles");
  WriteBytes(dir / "dotfiles/Tessik.INI", "[POS]\r\nTOP=1\r\n");
  ::chmod((dir / "dotfiles/Tessik.INI").c_str(), 0640);
  ASSERT_EQ(::symlink("dotfiles/Tessik.INI", (dir / "Tessik.INI").c_str()), 0);
  ASSERT_EQ(::link((dir / "dotfiles/Tessik.INI").c_str(), (dir / "backup.INI").c_str()), 0);
  WriteSettings(dir / "Tessik.INI", {.top = 7, .left = 8, .personal = ""});
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "Tessik.INI"));
  const std::string written = "[POS]\r\nTOP=7\r\nLEFT=8\r\n\r\n[LOGFOLDER]\r\nPERSONAL=\r\n";
  EXPECT_EQ(ReadBytes(dir / "dotfiles/Tessik.INI"), written);
  EXPECT_EQ(ReadBytes(dir / "backup.INI"), written);
  struct stat st {};
  ::stat((dir / "dotfiles/Tessik.INI").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A read-only settings file cannot be written (whoever runs the program), a
// write that fails half-way leaves the old file, and either way the message
// names the file.
TEST(Settings, ReadOnlyOrFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string old = "[POS]\r\nTOP=1\r\n[OTHER]\r\n" + std::string(500, 'x') + "\r\n";
  const std::string message = dir / "Tessik.INI" + Sjis(" に書き込めません");
  WriteBytes(dir / "Tessik.INI", old);
  ::chmod((dir / "Tessik.INI").c_str(), 0444);
  try {
    WriteSettings(dir / "Tessik.INI", {});
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
  ::chmod((dir / "Tessik.INI").c_str(), 0644);
  EXPECT_EQ(testing::ErrorInChild([&] { WriteSettings(dir / "Tessik.INI", {}); }, 100), message);
  EXPECT_EQ(ReadBytes(dir / "Tessik.INI"), old);
  EXPECT_EQ(testing::NamesIn(dir.path()), std::vector<std::string>{"Tessik.INI"});
}

// A zero byte in the file is a byte like any other: the lines after it are
// written back as they were.
TEST(Settings, BytesAfterAZeroByteAreKept) {
  TempDir dir;
  const std::string other("[OTHER]\r\nA=1\0tail\r\nB=2\r\n", 24);
  WriteBytes(dir / "Tessik.INI", other);
  WriteSettings(dir / "Tessik.INI", {.top = 3, .left = 4, .personal = "P"});
  EXPECT_EQ(ReadBytes(dir / "Tessik.INI"), other + "\r\n[POS]\r\nTOP=3\r\nLEFT=4\r\n\r\n[LOGFOLDER]\r\nPERSONAL=P\r\n");
  EXPECT_EQ(ReadSettings(dir / "Tessik.INI").top, 3);
}

// A zero byte ends a value, so a value read, written and read again is the same.
TEST(Settings, AZeroByteEndsAValue) {
  TempDir dir;
  WriteBytes(dir / "Tessik.INI", std::string("[LOGFOLDER]\r\nPERSONAL=C:\\L \0\0tail\"\r\n", 36));
  const AppSettings read = ReadSettings(dir / "Tessik.INI");
  EXPECT_EQ(read.personal, "C:\\L");
  WriteSettings(dir / "Tessik.INI", read);
  EXPECT_EQ(ReadSettings(dir / "Tessik.INI").personal, "C:\\L");
}

TEST(Settings, LivesBesideTheExecutableOrInTheConfigurationFolder) {
  TempDir dir;
  EXPECT_EQ(SettingsFilePath(dir.path()), dir / "Tessik.INI");
  std::string previous = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  EXPECT_EQ(SettingsFilePath(dir / "no-such-folder"), dir / "config/Tessik/Tessik.INI");
  ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);

  WriteSettings(dir / "config/Tessik/Tessik.INI", {.top = 3, .left = 0, .personal = ""});
  EXPECT_EQ(ReadSettings(dir / "config/Tessik/Tessik.INI").top, 3);
}

}  // namespace
}  // namespace tessik

#include "platform/wine/shortcut_file.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <random>

#include "platform/read_only_file.h"
#include "platform/wine/wine_unicode.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::TempDir;
using testing::WriteBytes;

const std::string kData = TESSIK_TEST_DATA "/lnk/";

struct RealShortcut {
  const char* file;
  int codePage;        // the one the file was written in
  const char* target;  // UTF-8
};

const RealShortcut kRealShortcuts[] = {
    {"windows/01-ms-shllink-example_c-test-a-txt.lnk", 1252, "C:\\test\\a.txt"},
    {"windows/02-winxp-startmenu_wordpad.lnk", 1252, "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"},
    {"windows/03-vista-startmenu_windows-update_d-drive.lnk", 1252, "D:\\Windows\\System32\\wuapp.exe"},
    {"windows/04-win-startmenu_powershell-x86_envblock.lnk", 1252,
     "C:\\Windows\\SysWOW64\\WindowsPowerShell\\v1.0\\powershell.exe"},
    {"windows/05-no-linkinfo_idlist-only_program-files.lnk", 1252, "C:\\Program Files\\xt\\xt.exe"},
    {"windows/06-ansi-cp1251_cyrillic-user-folder.lnk", 1251,
     "C:\\Users\\Дима\\Desktop\\PixelMod\\Mod for Pixelmon\\Error Fix.bat"},
    {"windows/07-ansi-cp936_chinese-file-name.lnk", 936,
     "C:\\Youdao\\ShoppingAssistant\\ie\\4.4\\播放器正在加载（拦截请允许）.exe"},
    {"windows/08-winxp-unc-share_cp1252-accents.lnk", 1252,
     "\\\\ALS-FICHIERS3\\QUALITÉ\\Archives\\Méthodologie WAS\\Norme de développement JAVA.doc"},
    {"windows/09-unicode-linkinfo_unc-chinese-file.lnk", 1252, "\\\\ޓ\\C\\relay\\说明.txt"},
    {"windows/10-msi-advertised_darwin-no-file-target.lnk", 1252, ""},
    {"wine/wine8-ja_JP-IShellLinkA_tarvello.lnk", 932, "C:\\Program Files\\Tarvello\\Tarvello.exe"},
};

// UTF-8 text in another code page's bytes.
std::string Encode(std::string_view utf8, int codePage) {
  std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open(name.c_str(), "UTF-8");
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size(), outLeft = out.size();
  char* outPtr = out.data();
  iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

TEST(ShortcutFile, ReadsTheTargetsOfRealShortcutsInTheirCodePages) {
  for (const auto& s : kRealShortcuts) EXPECT_EQ(ReadShortcutTarget(kData + s.file, s.codePage), s.target) << s.file;
}

TEST(ShortcutFile, ResolvesAsAJapaneseMachineReadsThem) {
  LnkShortcutResolver resolver;
  for (const auto& s : kRealShortcuts) {
    std::string target = resolver.Resolve(kData + s.file);
    std::string_view file = s.file;
    if (file.find("/06-") != std::string_view::npos || file.find("/08-") != std::string_view::npos) {
      // ANSI bytes that happen to form CP932 text come through as they are
      // (in 06 the "\" after the folder name becomes the second byte of a character).
      EXPECT_EQ(target, Encode(s.target, s.codePage)) << file;
    } else if (file.find("/07-") != std::string_view::npos) {
      EXPECT_EQ(target.substr(0, 35), "C:\\Youdao\\ShoppingAssistant\\ie\\4.4\\");
      EXPECT_EQ(target.substr(target.size() - 4), ".exe");
    } else {
      EXPECT_EQ(target, Utf8ToCp932(s.target)) << file;  // 09: characters CP932 lacks read "?"
    }
  }
}

// The offsets at which a shortcut file's sections begin and end.
std::vector<size_t> SectionBoundaries(std::string_view lnk) {
  auto u16 = [&](size_t p) { return p + 2 <= lnk.size() ? uint8_t(lnk[p]) | uint8_t(lnk[p + 1]) << 8 : 0; };
  auto u32 = [&](size_t p) { return p + 4 <= lnk.size() ? uint32_t(u16(p)) | uint32_t(u16(p + 2)) << 16 : 0u; };
  uint32_t flags = u32(20);
  std::vector<size_t> at = {0, 4, 20, 76};
  size_t pos = 76;
  if (flags & 0x01) {
    size_t end = pos + 2 + u16(pos);
    for (size_t item = pos + 2; item < end && u16(item) > 0; item += u16(item)) at.push_back(item);
    pos = end;
    at.push_back(pos);
  }
  if (flags & 0x02) {
    at.push_back(pos + 0x1C);
    pos += u32(pos);
    at.push_back(pos);
  }
  for (uint32_t stringFlag : {0x04u, 0x08u, 0x10u, 0x20u, 0x40u}) {
    if (!(flags & stringFlag)) continue;
    pos += 2 + u16(pos) * ((flags & 0x80) ? 2 : 1);
    at.push_back(pos);
  }
  while (pos < lnk.size() && u32(pos) >= 4) {
    pos += u32(pos);
    at.push_back(pos);
  }
  at.push_back(lnk.size());
  return at;
}

TEST(ShortcutFile, AFileCutAtASectionBoundaryGivesItsTargetOrNothing) {
  TempDir dir;
  for (const auto& s : kRealShortcuts) {
    std::string bytes = ReadWholeFile(kData + s.file);
    for (size_t boundary : SectionBoundaries(bytes)) {
      for (size_t length : {boundary - 1, boundary, boundary + 1}) {
        if (length > bytes.size()) continue;
        WriteBytes(dir / "cut.lnk", bytes.substr(0, length));
        std::string target = ReadShortcutTarget(dir / "cut.lnk", s.codePage);
        EXPECT_TRUE(target.empty() || target == s.target) << s.file << " cut at " << length << ": " << target;
      }
    }
  }
}

TEST(ShortcutFile, RandomAndDamagedBytesNeverCrash) {
  TempDir dir;
  std::mt19937 random(20261212);
  std::vector<std::string> originals;
  for (const auto& s : kRealShortcuts) originals.push_back(ReadWholeFile(kData + s.file));
  for (int round = 0; round < 400; ++round) {
    std::string bytes;
    if (round % 4 == 0) {
      bytes.resize(random() % 700);
      for (auto& b : bytes) b = static_cast<char>(random());
      if (bytes.size() >= 20 && round % 8 == 0) bytes.replace(0, 20, originals[0].substr(0, 20));  // a valid header
    } else {
      bytes = originals[random() % originals.size()];
      for (int flips = 1 + random() % 8; flips > 0; --flips)
        bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    WriteBytes(dir / "damaged.lnk", bytes);
    ReadShortcutTarget(dir / "damaged.lnk");
  }
  EXPECT_EQ(ReadShortcutTarget(dir / "missing.lnk"), "");
  EXPECT_EQ(ReadShortcutTarget(dir.path()), "");  // a folder
}

// A small shortcut as a Japanese machine writes one.
std::string Le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

std::string ShortcutHeader(uint32_t flags) {
  std::string header = Le32(0x4C) + std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
  header += Le32(flags) + Le32(0x20) + std::string(24, '\0') + Le32(0) + Le32(0) + Le32(1) + Le16(0);
  return header + std::string(10, '\0');
}

std::string LinkInfo(const std::string& localBasePath, const std::string& commonPathSuffix = "") {
  std::string volume = Le32(0x11) + Le32(3) + Le32(0x1234) + Le32(0x10) + std::string(1, '\0');
  uint32_t base = 0x1C + volume.size(), suffix = base + localBasePath.size() + 1;
  std::string body = volume + localBasePath + '\0' + commonPathSuffix + '\0';
  return Le32(0x1C + body.size()) + Le32(0x1C) + Le32(1) + Le32(0x1C) + Le32(base) + Le32(0) + Le32(suffix) + body;
}

std::string FileEntry(const std::string& cp932ShortName, std::u16string_view longName) {
  std::string item = std::string(1, '\x31') + '\0' + Le32(0) + Le32(0) + Le16(0x10) + cp932ShortName + '\0';
  if (item.size() % 2) item += '\0';
  if (!longName.empty()) {
    size_t blockStart = item.size() + 2;
    std::string block = Le16(9) + Le32(0xBEEF0004) + Le32(0) + Le32(0) + Le16(0x2E) + std::string(18, '\0') + Le16(0) +
                        std::string(8, '\0');
    for (char16_t c : longName) block += Le16(c);
    block += Le16(0) + Le16(blockStart);
    item += Le16(block.size() + 2) + block;
  }
  return Le16(item.size() + 2) + item;
}

std::string IdList(const std::vector<std::string>& entries) {
  std::string items =
      Le16(20) + "\x1F\x50" + std::string("\xE0\x4F\xD0\x20\xEA\x3A\x69\x10\xA2\xD8\x08\x00\x2B\x30\x30\x9D", 16);
  items += Le16(25) + "/C:\\" + std::string(19, '\0');
  for (const auto& entry : entries) items += entry;
  items += Le16(0);
  return Le16(items.size()) + items;
}

TEST(ShortcutFile, ReadsJapanesePathsFromTheLinkInfoAndTheIdList) {
  TempDir dir;
  LnkShortcutResolver resolver;
  const std::string target = Sjis("C:\\Program Files\\表ソ～\\Tarvello.exe");
  WriteBytes(dir / "info.lnk", ShortcutHeader(0x02 | 0x80) + LinkInfo(target) + Le32(0));
  EXPECT_EQ(resolver.Resolve(dir / "info.lnk"), target);
  EXPECT_EQ(ReadShortcutTarget(dir / "info.lnk"), "C:\\Program Files\\表ソ～\\Tarvello.exe");

  WriteBytes(dir / "ids.lnk",
             ShortcutHeader(0x01 | 0x80) +
                 IdList({FileEntry(Sjis("日本語~1"), u"日本語のフォルダ"), FileEntry(Sjis("表ソ"), u""),
                         FileEntry("TARVEL~1.EXE", u"Tarvello 97.exe")}) +
                 Le32(0));
  EXPECT_EQ(resolver.Resolve(dir / "ids.lnk"), Sjis("C:\\日本語のフォルダ\\表ソ\\Tarvello 97.exe"));
}

TEST(ShortcutFile, JoinsTheLocalBasePathAndTheSuffixByCharacterNotByByte) {
  TempDir dir;
  struct Case {
    const char* base;
    const char* suffix;
    const char* target;
  };
  // 表 ends with the byte of "\", which is no separator there.
  for (const Case& c : {Case{"C:\\Program Files\\", "表\\Tarvello.exe", "C:\\Program Files\\表\\Tarvello.exe"},
                        Case{"C:\\Program Files\\表", "Tarvello.exe", "C:\\Program Files\\表\\Tarvello.exe"},
                        Case{"C:\\Program Files\\表", "", "C:\\Program Files\\表"}}) {
    WriteBytes(dir / "info.lnk", ShortcutHeader(0x02) + LinkInfo(Sjis(c.base), Sjis(c.suffix)) + Le32(0));
    EXPECT_EQ(ReadShortcutTarget(dir / "info.lnk"), c.target) << c.base << " + " << c.suffix;
  }
}

TEST(ShortcutFile, APathEndingInALeadByteReadsTheSameEveryTime) {
  TempDir dir;
  LnkShortcutResolver resolver;
  WriteBytes(dir / "info.lnk", ShortcutHeader(0x02) + LinkInfo(Sjis("C:\\表") + "\x81") + "\x5C\x5C\x5C" + Le32(0));
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(ReadShortcutTarget(dir / "info.lnk"), "C:\\表\uFFFD");
    EXPECT_EQ(resolver.Resolve(dir / "info.lnk"), Sjis("C:\\表") + "?");
  }
}

TEST(ShortcutFile, LinkInformationThatClaimsWhatItDoesNotHoldGivesNothing) {
  TempDir dir;
  const std::string path = "C:\\Tarvello\\Tarvello.exe";
  const std::string info = LinkInfo(path);
  const size_t baseOffset = 0x1C + 0x11;
  struct Damage {
    const char* what;
    std::vector<std::pair<size_t, uint32_t>> fields;  // offset within the link information, value
  };
  const Damage damages[] = {
      {"its size ends inside the local base path", {{0x00, uint32_t(baseOffset + 5)}}},
      {"its size reaches past the end of the file", {{0x00, uint32_t(info.size() + 64)}}},
      {"its header is longer than itself", {{0x04, uint32_t(info.size() + 1)}}},
      {"the local base path lies outside it", {{0x10, uint32_t(info.size())}}},
      {"the suffix lies outside it", {{0x18, 0xFFFFFFF0}}},
      {"the network link lies outside it", {{0x08, 0x3}, {0x14, uint32_t(info.size() - 4)}}},
  };
  // The bytes after the link information hold a path's end and its zero, as
  // a file's next section might.
  const std::string after = "\\more.exe" + std::string(1, '\0') + Le32(0);
  for (const auto& d : damages) {
    std::string damaged = info;
    for (auto [field, value] : d.fields) damaged.replace(field, 4, Le32(value));
    WriteBytes(dir / "damaged.lnk", ShortcutHeader(0x02) + damaged + after);
    EXPECT_EQ(ReadShortcutTarget(dir / "damaged.lnk"), "") << d.what;
  }
  WriteBytes(dir / "sound.lnk", ShortcutHeader(0x02) + info + after);
  EXPECT_EQ(ReadShortcutTarget(dir / "sound.lnk"), path);
}

}  // namespace
}  // namespace tessik

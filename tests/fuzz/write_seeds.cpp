// fuzz-seeds FOLDER: writes the seed inputs of every fuzz target into
// FOLDER/<reader>/, made with the fixture builders and taken from the test
// data, each small. The repository keeps what it wrote in tests/fuzz/corpus;
// run it again when a reader's format grows.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/fixture_files.h"
#include "fixtures/log_builder.h"
#include "fixtures/log_line_builders.h"
#include "fixtures/room_log_generator.h"
#include "fixtures/store_builder.h"
#include "fixtures/wine_prefix_writer.h"
#include "platform/read_only_file.h"
#include "text/codec.h"

namespace tessik::fuzz {
namespace {

using namespace fixtures;
using namespace std::string_literals;
namespace fs = std::filesystem;

class Seeds {
 public:
  explicit Seeds(std::string folder) : folder_(std::move(folder)) {}
  void Add(const std::string& reader, const std::string& name, std::string_view bytes) {
    WriteFile(folder_ + "/" + reader + "/seed-" + name, bytes);
  }

 private:
  std::string folder_;
};

// Parts of a multi-part input, separated as fuzz_support's Parts() reads them.
std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "\x1F" : "") + parts[i];
  return out;
}

std::vector<std::pair<std::string, std::string>> RoomLogs() {
  RoomLogPlan plain{.room = 1, .name = Sjis("雑談の部屋"), .articles = 3, .maxBodyLines = 3};
  RoomLogPlan flawed = plain;
  flawed.articles = 5;
  flawed.sessions = 2;
  flawed.duplicates = 1;
  flawed.disorder = 1;
  RoomLogPlan fullYear = plain;
  fullYear.header = RoomHeaderForm::FourDigitYear;
  fullYear.firstNumber = 99998;  // numbers wrap after 99999
  RoomLogPlan patio = plain;
  patio.header = RoomHeaderForm::Patio;
  patio.name = Sjis("ひだまり");

  LogArticle open{.number = 7, .body = {"body"}, .endLine = false};
  LogArticle shortForm{.number = 12, .body = {Sjis("本文")}, .shortHeader = true};
  LogBuilder damaged;
  damaged.RoomHeader(2, "Damaged", MakeDateTime(1999, 12, 31))
      .Article(shortForm)
      .Line("( 5)   99/13/01 12:34")  // a date line of no date, outside an article
      .Article(open);
  LogBuilder lfOnly(LineEnd::Lf);
  lfOnly.RoomHeader(3, "LF only", MakeDateTime(2000, 1, 1)).Article(LogArticle{.number = 1});
  LogBuilder endOfFile;
  endOfFile.RoomHeader(4, "Ends early", MakeDateTime(1998, 2, 3)).Article(LogArticle{.number = 2}).EndOfFile();
  endOfFile.Article(LogArticle{.number = 3});

  return {{"compacted", GenerateRoomLog(plain).bytes},
          {"duplicates-disorder", GenerateRoomLog(flawed).bytes},
          {"full-year-wrapping", GenerateRoomLog(fullYear).bytes},
          {"patio", GenerateRoomLog(patio).bytes},
          {"damaged-open-end", damaged.Bytes()},
          {"lf-only", lfOnly.Bytes()},
          {"end-of-file-byte", endOfFile.Bytes()}};
}

void WriteRoomLogSeeds(Seeds& seeds) {
  for (const auto& [name, bytes] : RoomLogs()) {
    seeds.Add("article_scan", name, bytes);
    seeds.Add("room_header", name, bytes);
    seeds.Add("log_lines", name, "\x5A\xA5" + bytes);  // two bytes that choose the reader's calls
  }
  const DateTime date = MakeDateTime(1997, 1, 23, 12, 34);
  const std::pair<const char*, std::string> lines[] = {
      {"room-header", RoomHeaderLine(1, Sjis("雑談の部屋"), date)},
      {"room-header-full-year", RoomHeaderLineFullYear(12, "General room", date)},
      {"patio-header", PatioHeaderLine(Sjis("ひだまり"), date)},
      {"article-header", ArticleHeaderLine(123, "ABC12345", Sjis("たろう"), Sjis("題名"), 45)},
      {"article-header-long-handle", ArticleHeaderLine(7, "********", "a handle that runs on", "title")},
      {"short-article-header", ShortArticleHeaderLine(12, "XYZ00001", "handle", "title")},
      {"article-date", ArticleDateLine(date)},
      {"end-line", std::string(kEndLine)},
  };
  for (const auto& [name, line] : lines) seeds.Add("line_recognisers", name, line);
}

void WriteForumFileSeeds(Seeds& seeds) {
  const std::string mesLog = MesLogBytes({{.number = 1, .name = Sjis("雑談の部屋"), .articles = 120},
                                          {.number = 7, .name = "Room seven", .articles = 3, .unread = 1},
                                          {.number = 12, .name = Sjis("表ソ"), .latest = 2}});
  const std::string arlist = ArlistBytes({{"AR_00001.LOG", Sjis("過去ログ 1997年")}, {"ar_00012.log", "Old"}});
  seeds.Add("room_index", "mes-log", mesLog);
  seeds.Add("room_index", "arlist", arlist);
  seeds.Add("room_index", "both", mesLog + arlist);
  seeds.Add("text_lines", "mes-log", mesLog);

  std::vector<std::string> flist = DefaultFlistLines();
  flist.push_back(Sjis("ＦＸＹＺフォーラム（FXYZ） nifty:FXYZ"));
  flist.push_back(Sjis("FBOOK 本と読書 Nifty:FBOOK"));
  flist.push_back("(A) the shortest GoCommand");
  seeds.Add("flist", "forums", TextFileBytes(flist));
  seeds.Add("text_lines", "flist-mixed-line-ends", "one\r\ntwo\nthree\rfour\r\n\r\nfive\0after the end"s);

  seeds.Add("global_dat", "host-path", GlobalDatBytes("C:\\Program Files\\Tarvello\\LOG\\"));
  seeds.Add("global_dat", "short-name-no-separator", GlobalDatBytes("c:\\progra~1\\tarvello\\log"));
  seeds.Add("global_dat", "native-path", GlobalDatBytes("/tmp/"));
  seeds.Add("global_dat", "zero-inside",
            std::string("\x01\x02\x10"
                        "C:\\LOG\0\\more",
                        15));

  seeds.Add("settings", "typical", "[POS]\r\nTOP=108\r\nLEFT=242\r\n\r\n[LOGFOLDER]\r\nPERSONAL=C:\\LOG\\\r\n");
  seeds.Add("settings", "other-sections",
            "; kept\r\n[Other]\r\nkey=value\r\n[pos]\r\n top = -5 \r\nleft=x\r\n[LogFolder]\r\nPersonal=\"" +
                Sjis("D:\\表ソ\\") + "\"\r\n");
}

void WriteHostSeeds(Seeds& seeds, const std::string& testData, const std::string& scratch) {
  const WinePrefix prefix = WriteWinePrefix(scratch + "/prefix/");
  seeds.Add("wine_registry", "user-reg", ReadWholeFile(prefix.root + "user.reg"));
  seeds.Add("wine_registry", "system-reg", ReadWholeFile(prefix.root + "system.reg"));
  std::string copies;
  for (int i = 0; i < 16; ++i) copies += "%A%";
  seeds.Add("wine_registry", "expansion-copies",
            "WINE REGISTRY Version 2\n[Environment] 1\n\"A\"=str(2):\"" + copies +
                "\"\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\User Shell Folders] 1\n"
                "\"Programs\"=str(2):\"%A%\"\n");
  seeds.Add(
      "wine_registry", "hex-and-escapes",
      "WINE REGISTRY Version 2\r\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\r\n"
      "[Software\\\\Test] 1\r\n@=hex(2):25,00,41,00,25,00,\\\r\n  00,00\r\n\"v\"=\"caf\\xe9 \\x8868\\x30bd\\\"\"\r\n"
      "\"d\"=dword:00000001\r\n[Environment] 1\r\n\"A\"=str(2):\"%SystemRoot%\\\\x\"\r\n");

  for (const auto& entry : fs::recursive_directory_iterator(testData + "/lnk"))
    if (entry.is_regular_file()) seeds.Add("shortcut", entry.path().filename().string(), ReadWholeFile(entry.path()));

  const std::pair<const char*, const char*> paths[] = {
      {"host-folder", "C:\\Program Files\\Tarvello\\"},
      {"numbered-short-names", "c:\\PROGRA~1\\TARVELLO\\Global.Dat"},
      {"wine-short-name", "C:\\PROG~FBU\\Tarvello\\LOG\\FXYZ"},
      {"short-name-with-extension", "C:\\LONGFO~1.TEX\\"},
      {"dots", "C:\\..\\..\\windows\\.\\system32\\"},
      {"drive-alone", "C:"},
      {"native", "/tmp/"},
      {"network", "\\\\server\\share\\x"},
  };
  for (const auto& [name, path] : paths) seeds.Add("wine_paths", name, path);
  seeds.Add("wine_paths", "cp932-name", Sjis("C:\\表ソ\\"));
  seeds.Add("short_names", "numbered",
            TextFileBytes({"PROGRA~2", "Common Files", "PROGRA", "Program Files", "Program Files (x86)",
                           "Programming notes.txt", "TARVEL~1", Sjis("日本語のフォルダ"), "Microsoft.NET"}));
  seeds.Add("short_names", "wine", TextFileBytes({"PROG~5P2", "Program Files", "Program Files (x86)", "a.b.long ext"}));
  seeds.Add("short_names", "cp932", TextFileBytes({Sjis("日本語~1"), Sjis("日本語のフォルダ"), Sjis("表ソ.txt")}));

  const std::vector<std::string> installLog = {
      "*** Installation Started 97/04/01 10:00 ***", "[Files]", "0=C:\\Program Files\\Tarvello\\Tarvello.exe",
      "10=C:\\Program Files\\Tarvello\\Tarvello.exe", "4=C:\\WINDOWS\\unvise.exe"};
  const std::string clsid = "{12345678-1234-1234-1234-123456789ABC}";
  const std::string server = "C:\\PROGRA~1\\TARVELLO\\TARVELLO.EXE /automation";
  const std::string uninstall = "C:\\WINDOWS\\unvise.exe /u C:\\Program Files\\Tarvello\\INSTALL.LOG";
  const std::string programs = "C:\\users\\taro\\Start Menu\\Programs";
  const std::string target = "C:\\Program Files\\Tarvello\\Tarvello.exe";
  seeds.Add("host_folder", "automation",
            Joined({clsid, server, uninstall, TextFileBytes(installLog), programs, target}));
  seeds.Add("host_folder", "uninstall", Joined({"", "", uninstall, TextFileBytes(installLog), programs, target}));
  seeds.Add("host_folder", "shortcut", Joined({"", "", "", "", programs, target}));
}

void WriteTextSeeds(Seeds& seeds) {
  const std::pair<const char*, std::string> texts[] = {
      {"path", Sjis("C:\\Program Files\\表ソ\\ﾃｽﾄ\\TARVELLO\\0=x")},
      {"invalid", "\x81\x0A\xFF\x80\xA0\xFD\x82"},
      {"utf8", "\xE8\xA1\xA8\xE3\x82\xBD \xF0\x9F\x8C\x8E caf\xC3\xA9"},
      {"utf8-invalid", "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE3\x82"},
      {"utf16le", std::string("\x68\x88\xBD\x30\x3C\xD8\x0E\xDF\x00\xD8\x41\x00", 12)},
  };
  for (const auto& [name, text] : texts) {
    seeds.Add("cp932", name, text);
    seeds.Add("unicode", name, text);
  }
}

}  // namespace
}  // namespace tessik::fuzz

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
    return 2;
  }
  using namespace tessik::fuzz;
  namespace fs = std::filesystem;
  Seeds seeds(argv[1]);
  const std::string scratch = (fs::temp_directory_path() / ("tessik-seeds-" + std::to_string(::getpid()))).string();
  WriteRoomLogSeeds(seeds);
  WriteForumFileSeeds(seeds);
  WriteHostSeeds(seeds, TESSIK_TEST_DATA_FOLDER, scratch);
  WriteTextSeeds(seeds);
  fs::remove_all(scratch);
  return 0;
}

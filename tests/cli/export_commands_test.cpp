// tessik-cli's --format, run as a process on the demo store and a forum whose
// names are not Shift-JIS: every CSV and JSON export is read back (libcsv,
// nlohmann-json) and compared, row by row, with the text report of the same
// command line; the SVG map is drawn by rsvg-convert and its totals compared
// with the JSON of the same rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "cli_process.h"
#include "fixtures/demo_store.h"
#include "fixtures/log_builder.h"
#include "fixtures/store_builder.h"
#include "support/csv_reader.h"
#include "support/report_columns.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

using Json = nlohmann::json;
using testing::CsvRecords;
using testing::ReadBytes;
using testing::ShownDate;
using testing::ShownGain;
using testing::ShownStamp;
using testing::Trimmed;
using Words = std::vector<std::string>;

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

const Words kRoomColumns = {"forum", "file", "room", "lastCompaction", "updated", "sizeBytes"};
const Words kDetailColumns = {"forum",         "file",      "room",         "lastCompaction", "updated",  "sizeBytes",
                              "retainedBytes", "gainBytes", "gainClusters", "clusterSize",    "irregular"};

Words With(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
  return lines;
}

// A name as an export shows it (UTF-8) against the bytes a text report shows
// (CP932, perhaps cut): each U+FFFD of the export stands for one byte that is
// not Shift-JIS, and the text holds the first bytes of the name.
void ExpectSameName(const std::string& textCp932, const std::string& exportUtf8) {
  std::string marked = exportUtf8;
  for (size_t at = marked.find(kReplacement); at != std::string::npos; at = marked.find(kReplacement, at))
    marked.replace(at, kReplacement.size(), "\x01");
  std::string name = Utf8ToCp932(marked);
  ASSERT_LE(textCp932.size(), name.size()) << exportUtf8;
  for (size_t i = 0; i < textCp932.size(); ++i) {
    if (name[i] == '\x01') continue;
    ASSERT_EQ(textCp932[i], name[i]) << "byte " << i << " of " << exportUtf8;
  }
}

// The six fields every export has, the same in its CSV record and its JSON.
void ExpectSameLog(const std::vector<std::string>& csv, const Json& log, size_t columns) {
  ASSERT_EQ(csv.size(), columns);
  EXPECT_EQ(csv[0], log["forum"]);
  EXPECT_EQ(csv[1], log["file"]);
  EXPECT_EQ(csv[2], log["room"]);
  EXPECT_EQ(csv[3], log["lastCompaction"].is_null() ? "" : log["lastCompaction"].get<std::string>());
  EXPECT_EQ(csv[4], log["updated"]);
  EXPECT_EQ(std::stoll(csv[5]), log["sizeBytes"].get<int64_t>());
}

// The PNG's width and height from its IHDR chunk.
std::pair<int, int> PngSize(const std::string& png) {
  auto at = [&png](size_t i) { return static_cast<int>(static_cast<unsigned char>(png.at(i))); };
  auto number = [&at](size_t i) { return (at(i) << 24) | (at(i + 1) << 16) | (at(i + 2) << 8) | at(i + 3); };
  EXPECT_EQ(png.substr(1, 3), "PNG");
  return {number(16), number(20)};
}

class ExportCommandsTest : public ::testing::Test {
 protected:
  ExportCommandsTest() : demo(fixtures::BuildDemoStore(dir / "demo")) {
    // FBAD: an index name with a byte that is not Shift-JIS, an index name
    // longer than the room list's 41 bytes whose cut falls inside a
    // double-byte character, and a room header name that ends in half a
    // character.
    fixtures::StoreBuilder store(demo.hostFolder, demo.logFolder);
    std::string forum = store.AddForum("FBAD");
    store.WriteMesLog(forum, {{.number = 1, .name = kBrokenIndexName}, {.number = 2, .name = kLongIndexName}});
    for (int room = 1; room <= 3; ++room) {
      fixtures::LogBuilder log;
      log.RoomHeader(room, room == 3 ? kBrokenHeaderName : std::string("x"), MakeDateTime(1998, 4, room));
      fixtures::LogArticle article{.number = 1, .body = {std::string(3000, 'a')}};
      log.Article(article).Article(article);
      store.WriteLog(forum, "MES_0" + std::to_string(room) + ".LOG", log.Bytes(), MakeDateTime(1999, 5, room, 6, 7));
    }
  }

  ProcessResult Cli(Words words) {
    words.insert(words.begin(), {"--host", demo.hostFolder, "--now", "2026/12/13 00:52:44", "--cluster-size", "4096"});
    return RunCli(dir, words, demo.prefix);
  }

  // The text report as saved with -o (CP932 lines); standard output shows the
  // same lines in UTF-8.
  std::vector<std::string> TextReport(const Words& words) {
    ProcessResult shown = Cli(words);
    ProcessResult saved = Cli(With(words, {"-o", dir / "report.txt"}));
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(saved.status, 0) << saved.err;
    std::vector<std::string> lines = CrLfLines(ReadBytes(dir / "report.txt"));
    std::string utf8;
    for (const auto& line : lines) utf8 += Cp932ToUtf8(line) + "\n";
    EXPECT_EQ(shown.out, utf8);
    return lines;
  }

  // An export on standard output; with -o the file holds the same bytes and
  // standard output stays empty.
  std::string Export(const Words& words, const std::string& form) {
    const std::string file = dir / ("export." + form);
    ProcessResult shown = Cli(With(words, {"--format", form}));
    ProcessResult saved = Cli(With(words, {"--format=" + form, "-o", file}));
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(ReadBytes(file), shown.out);
    EXPECT_TRUE(IsValidUtf8(shown.out));
    return shown.out;
  }

  CsvRecords Csv(const Words& words) {
    std::string bytes = Export(words, "csv");
    CsvRecords records;
    std::string error;
    EXPECT_TRUE(testing::ReadCsv(bytes, records, error)) << error;
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_EQ(Count(bytes, "\n"), Count(bytes, "\r\n"));
    return records;
  }

  Json JsonOf(const Words& words) {
    Json json = Json::parse(Export(words, "json"), nullptr, false);
    EXPECT_FALSE(json.is_discarded());
    EXPECT_EQ(json["generated"], "2026-12-13T00:52:44");
    return json;
  }

  // The size of each log on disk, by "FORUM\FILE" (UTF-8, ASCII letters
  // upper-cased), as the exports name them.
  std::map<std::string, int64_t> SizesOnDisk() const {
    std::map<std::string, int64_t> sizes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(demo.logFolder)) {
      if (!entry.is_regular_file()) continue;
      std::string relative = std::filesystem::relative(entry.path(), demo.logFolder).string();
      for (char& c : relative)
        if (c == '/') c = '\\';
      sizes[UpperAscii(relative)] = static_cast<int64_t>(entry.file_size());
    }
    return sizes;
  }

  int64_t SizeOnDisk(const Json& log) const {
    auto sizes = SizesOnDisk();
    auto found = sizes.find(UpperAscii(log["forum"].get<std::string>() + "\\" + log["file"].get<std::string>()));
    return found == sizes.end() ? -1 : found->second;
  }

  // The room list: the forum's line, the heading, one line per log.
  void CompareRoomList(const Words& words, const std::string& forum) {
    SCOPED_TRACE(::testing::PrintToString(words));
    std::vector<std::string> lines = TextReport(words);
    CsvRecords csv = Csv(words);
    Json json = JsonOf(words);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], Sjis(forum));
    EXPECT_EQ(json["forums"], Json::array({forum}));
    ASSERT_EQ(csv.size(), lines.size() - 1);
    ASSERT_EQ(json["logs"].size(), lines.size() - 2);
    EXPECT_EQ(csv[0], kRoomColumns);
    for (size_t i = 2; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      const auto& record = csv[i - 1];
      const Json& log = json["logs"][i - 2];
      SCOPED_TRACE(line);
      ExpectSameLog(record, log, kRoomColumns.size());
      EXPECT_EQ(record[0], forum);
      EXPECT_EQ(Sjis(record[1]), Trimmed(line.substr(0, 12)));
      ExpectSameName(Trimmed(line.substr(13, 41)), record[2]);
      EXPECT_EQ(ShownDate(record[3]), Trimmed(line.substr(line.size() - 20, 8)));
      EXPECT_EQ(ShownDate(record[4].substr(0, 10)), line.substr(line.size() - 8));
      EXPECT_EQ(log["sizeBytes"].get<int64_t>(), SizeOnDisk(log));
    }
  }

  // The checked forums: the stamp, then per forum an empty line, its folder,
  // the heading and its logs; then an empty line and the end line.
  void CompareCheckedForums(const Words& words) {
    SCOPED_TRACE(::testing::PrintToString(words));
    std::vector<std::string> lines = TextReport(words);
    CsvRecords csv = Csv(words);
    Json json = JsonOf(words);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], Sjis("+++ 2026/12/13 00:52:44 現在 の状況 +++"));
    EXPECT_EQ(lines.back(), " -- end -- ");
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv[0], kRoomColumns);

    size_t record = 1, forumCount = 0;
    for (size_t at = 1; at + 2 < lines.size();) {
      ASSERT_EQ(lines[at], "");
      const std::string folder = lines[at + 1];
      ASSERT_LT(forumCount, json["forums"].size());
      EXPECT_EQ(Sjis(json["forums"][forumCount++].get<std::string>()), folder);
      for (at += 3; at < lines.size() && !lines[at].empty(); ++at, ++record) {
        const std::string& line = lines[at];
        SCOPED_TRACE(line);
        ASSERT_LT(record, csv.size());
        const Json& log = json["logs"][record - 1];
        ExpectSameLog(csv[record], log, kRoomColumns.size());
        EXPECT_EQ(Sjis(csv[record][0]), folder);
        EXPECT_EQ(Sjis(csv[record][1]), Trimmed(line.substr(0, 12)));
        ExpectSameName(Trimmed(line.substr(13, line.size() - 13 - 21)), csv[record][2]);
        EXPECT_EQ(ShownDate(csv[record][3]), Trimmed(line.substr(line.size() - 20, 8)));
        EXPECT_EQ(ShownDate(csv[record][4].substr(0, 10)), line.substr(line.size() - 8));
        EXPECT_EQ(log["sizeBytes"].get<int64_t>(), SizeOnDisk(log));
      }
    }
    EXPECT_EQ(forumCount, json["forums"].size());
    EXPECT_EQ(record, csv.size());
    EXPECT_EQ(json["logs"].size(), csv.size() - 1);
  }

  // A detail list: the caption line, the heading, one line per row.
  void CompareDetails(const Words& words, UpdateStampForm form) {
    SCOPED_TRACE(::testing::PrintToString(words));
    std::vector<std::string> lines = TextReport(words);
    CsvRecords csv = Csv(words);
    Json json = JsonOf(words);
    ASSERT_GE(lines.size(), 2u);
    ASSERT_EQ(csv.size(), lines.size() - 1);
    ASSERT_EQ(json["logs"].size(), lines.size() - 2);
    EXPECT_EQ(csv[0], kDetailColumns);

    // The caption names the forums the list covers, each followed by a blank
    // in the list under conditions.
    std::string caption;
    for (const auto& forum : json["forums"])
      caption += Sjis(forum.get<std::string>()) + (form == UpdateStampForm::kSlashesToTheSecond ? " " : "");
    EXPECT_EQ(lines[0].substr(0, caption.size() + 17), caption + " -26-12-13 00:52-");

    const size_t stampLength = form == UpdateStampForm::kDashesToTheMinute ? 14 : 17;
    for (size_t i = 2; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i]);
      testing::DetailLine line = testing::ParseDetailLine(lines[i], stampLength);
      const auto& record = csv[i - 1];
      const Json& log = json["logs"][i - 2];
      ExpectSameLog(record, log, kDetailColumns.size());
      EXPECT_EQ(std::stoll(record[6]), log["retainedBytes"].get<int64_t>());
      EXPECT_EQ(std::stoll(record[7]), log["gainBytes"].get<int64_t>());
      EXPECT_EQ(std::stoll(record[8]), log["gainClusters"].get<int64_t>());
      EXPECT_EQ(std::stoll(record[9]), log["clusterSize"].get<int64_t>());
      EXPECT_EQ(record[10], log["irregular"].get<bool>() ? "true" : "false");

      const int64_t size = std::stoll(record[5]), retained = std::stoll(record[6]);
      std::string file = Sjis(record[1]);
      EXPECT_EQ(line.label, form == UpdateStampForm::kDashesToTheMinute
                                ? file
                                : testing::WithoutPatio(Sjis(record[0])) + " " + file);
      ExpectSameName(line.room, record[2]);
      EXPECT_EQ(line.compaction, ShownDate(record[3]));
      EXPECT_EQ(line.stamp, ShownStamp(record[4], form));
      EXPECT_EQ(line.size, size);
      EXPECT_EQ(line.gain, ShownGain(std::stoll(record[7]), std::stoll(record[8])));
      EXPECT_EQ(std::stoll(record[7]), size - retained);
      EXPECT_EQ(std::stoll(record[9]), 4096);
      EXPECT_EQ(std::stoll(record[8]), size / 4096 - retained / 4096);
    }
  }

  testing::TempDir dir;
  fixtures::DemoStore demo;
  const std::string kBrokenIndexName = Sjis("壊れた") + "\xFF" + Sjis("名前");
  const std::string kLongIndexName = "AB" + Sjis("あいうえおかきくけこさしすせそたちつてとなにぬ");
  const std::string kBrokenHeaderName = Sjis("見出し") + "\x82";
};

TEST_F(ExportCommandsTest, RoomListsInTheirSortedOrder) {
  CompareRoomList({"rooms", "FTARV", "--sort", "compaction", "--descending"}, "FTARV");
  CompareRoomList({"rooms", "fcook"}, "FCOOK");
  CompareRoomList({"rooms", "PATIO/ひだまり", "--descending"}, "PATIO\\ひだまり");
  CompareRoomList({"rooms", "FBAD"}, "FBAD");
}

TEST_F(ExportCommandsTest, CheckedForumsReport) {
  CompareCheckedForums({"compaction-report", "--all", "--descending"});
  CompareCheckedForums({"compaction-report", "FBAD", "FTARV"});
}

TEST_F(ExportCommandsTest, DetailsOfOneForum) {
  CompareDetails({"details", "FTARV", "--room-sort", "compaction", "--sort", "update", "--descending"},
                 UpdateStampForm::kDashesToTheMinute);
  CompareDetails({"details", "FBAD", "--sort", "room"}, UpdateStampForm::kDashesToTheMinute);
  CompareDetails({"details", "PATIO/ひだまり"}, UpdateStampForm::kDashesToTheMinute);
}

TEST_F(ExportCommandsTest, DetailsByConditions) {
  CompareDetails({"details-by-conditions", "--all", "--min-size-kb", "0", "--sort", "gain", "--descending"},
                 UpdateStampForm::kSlashesToTheSecond);
  CompareDetails({"details-by-conditions", "FBAD", "PATIO/Garden", "--min-gain", "1", "--sort", "compaction"},
                 UpdateStampForm::kSlashesToTheSecond);
  // Nothing passes: the text's two heading lines, the CSV's header record,
  // the JSON's empty list of logs.
  CompareDetails({"details-by-conditions", "--all", "--min-gain", "999999999"}, UpdateStampForm::kSlashesToTheSecond);
}

// The names keep every character they have, whole, with U+FFFD for each
// byte that is not Shift-JIS; the room list's text cuts at 41 bytes, its
// exports do not.
TEST_F(ExportCommandsTest, NamesThatAreNotShiftJis) {
  Json json = JsonOf({"rooms", "FBAD"});
  ASSERT_EQ(json["logs"].size(), 3u);
  EXPECT_EQ(json["logs"][0]["room"], "壊れた" + kReplacement + "名前");
  EXPECT_EQ(json["logs"][1]["room"], Cp932ToUtf8(kLongIndexName));
  EXPECT_EQ(json["logs"][2]["room"], ">見出し" + kReplacement);
  CsvRecords csv = Csv({"rooms", "FBAD"});
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[1][2], "壊れた" + kReplacement + "名前");
  EXPECT_EQ(csv[2][2], Cp932ToUtf8(kLongIndexName));

  json = JsonOf({"details", "FBAD"});
  ASSERT_EQ(json["logs"].size(), 3u);
  EXPECT_EQ(json["logs"][0]["room"], "壊れた" + kReplacement + "名前");
  EXPECT_EQ(json["logs"][2]["room"], ">見出し" + kReplacement);
}

// Names that could act on a terminal or a spreadsheet, and a zero byte in a
// room name, through every form of the four commands. On a terminal the text
// shows each control character as "\xHH", and its -o file holds the bytes;
// the CSV holds no control byte but the CR LF after each record and no cell a
// spreadsheet takes for a formula; the JSON holds the names exactly. Every
// form holds the same rows, and a name ends at its zero byte in each.
TEST_F(ExportCommandsTest, NamesThatCouldActOnATerminalOrASpreadsheet) {
  const std::string patioName = "x\x1B]0;PWNED\x07\x1B[2J";
  const std::string patioWord = "PATIO/x\\x1B]0;PWNED\\x07\\x1B[2J";  // as typed, with its escapes
  const std::string patioFolder = "PATIO\\" + patioName;
  const std::string formula = "=HYPERLINK(\"http://evil.example/\",\"x\")";
  fixtures::StoreBuilder store(demo.hostFolder, demo.logFolder);
  const std::string forum = store.AddForum("FEVIL");
  store.WriteMesLog(
      forum, {{.number = 1, .name = formula}, {.number = 2, .name = "@SUM(1+1)"}, {.number = 3, .name = "\t-1"}});
  store.WriteArlist(forum, {{.fileName = "AR_00001.LOG", .title = "-2+3"}});
  auto writeLog = [&](const std::string& folder, const std::string& name, int room, const std::string& header) {
    fixtures::LogBuilder log;
    log.RoomHeader(room, header, MakeDateTime(1998, 4, room));
    fixtures::LogArticle article{.number = 1, .body = {std::string(3000, 'a')}};
    log.Article(article).Article(article);
    store.WriteLog(folder, name, log.Bytes(), MakeDateTime(1999, 5, room, 6, 7));
  };
  for (int room = 1; room <= 3; ++room) writeLog(forum, "MES_0" + std::to_string(room) + ".LOG", room, "x");
  writeLog(forum, "MES_04.LOG", 4, std::string("ab\0cd", 5));
  writeLog(forum, "MES_05.LOG", 5, "\x1B]0;PWNED\x07");
  writeLog(forum, "AR_00001.LOG", 6, "x");
  writeLog(store.AddPatio(patioName), "MES_01.LOG", 1, "y");

  // Each log's room name: as the text report shows it (CP932, without its
  // padding), in the JSON and in the CSV.
  struct Room {
    std::string text, json, csv;
  };
  const std::map<std::string, Room> rooms = {
      {"FEVIL MES_01.LOG", {formula, formula, "'" + formula}},
      {"FEVIL MES_02.LOG", {"@SUM(1+1)", "@SUM(1+1)", "'@SUM(1+1)"}},
      {"FEVIL MES_03.LOG", {"\t-1", "\t-1", "\\x09-1"}},
      {"FEVIL MES_04.LOG", {">ab", ">ab", ">ab"}},
      {"FEVIL MES_05.LOG", {">\x1B]0;PWNED\x07", ">\x1B]0;PWNED\x07", ">\\x1B]0;PWNED\\x07"}},
      {"FEVIL AR_00001.LOG", {"-2+3", "-2+3", "'-2+3"}},
      {patioFolder + " MES_01.LOG", {">y", ">y", ">y"}},
  };
  const std::string csvPatio = "PATIO\\x\\x1B]0;PWNED\\x07\\x1B[2J";

  // The log of a text line, "forum file": the forum is `folder`, or the part
  // of the line's label before its file; the room name lies after the file,
  // at `roomColumn` unless the file pushes it further.
  struct Row {
    std::string log, room;
  };
  auto textRow = [&](std::string folder, const std::string& line, size_t roomColumn, size_t roomWidth) {
    size_t file = 0;
    if (!line.starts_with("MES_") && !line.starts_with("AR_")) {
      file = std::min(line.find(" MES_"), line.find(" AR_")) + 1;
      const std::string labelForum = line.substr(0, file - 1);
      folder = labelForum == "FEVIL" ? labelForum : "PATIO\\" + labelForum;
    }
    const std::string name = line.substr(file, line.find(' ', file) - file);
    const size_t roomAt = std::max(roomColumn, file + name.size() + 1);
    return Row{folder + " " + name, Trimmed(line.substr(roomAt, roomWidth))};
  };

  struct Command {
    Words words;
    enum { kRoomList, kCheckedForums, kDetails, kDetailsByConditions } kind;
  };
  const std::vector<Command> commands = {
      {{"rooms", "FEVIL"}, Command::kRoomList},
      {{"compaction-report", "FEVIL", patioWord}, Command::kCheckedForums},
      {{"details", "FEVIL"}, Command::kDetails},
      {{"details-by-conditions", "FEVIL", patioWord, "--min-size-kb", "0"}, Command::kDetailsByConditions},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(::testing::PrintToString(command.words));
    ProcessResult shown = Cli(command.words);
    ProcessResult saved = Cli(With(command.words, {"-o", dir / "report.txt"}));
    ASSERT_EQ(shown.status, 0) << shown.err;
    ASSERT_EQ(saved.status, 0) << saved.err;
    const std::vector<std::string> lines = CrLfLines(ReadBytes(dir / "report.txt"));
    std::string terminal;
    for (const auto& line : lines) terminal += Cp932ToTerminalText(line, UnknownBytes::kReplaced) + "\n";
    EXPECT_EQ(shown.out, terminal);
    EXPECT_EQ(shown.out.find_first_of(std::string("\0\x01\x07\x1B\r\t\x7F", 7)), std::string::npos);

    std::vector<Row> text;
    switch (command.kind) {
      case Command::kRoomList:
        for (size_t i = 2; i < lines.size(); ++i) text.push_back(textRow("FEVIL", lines[i], 13, 41));
        break;
      case Command::kCheckedForums:
        for (size_t at = 1; at + 2 < lines.size();) {
          const std::string folder = lines[at + 1];
          for (at += 3; at < lines.size() && !lines[at].empty(); ++at)
            text.push_back(textRow(folder, lines[at], 13, lines[at].size() - 13 - 21));
        }
        break;
      case Command::kDetails:
        for (size_t i = 2; i < lines.size(); ++i) text.push_back(textRow("FEVIL", lines[i], 22, 41));
        break;
      case Command::kDetailsByConditions:
        for (size_t i = 2; i < lines.size(); ++i) text.push_back(textRow("", lines[i], 22, 41));
        break;
    }

    const std::string csvBytes = Export(command.words, "csv");
    for (size_t i = 0; i < csvBytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(csvBytes[i]);
      if (byte == '\r' && csvBytes[i + 1] == '\n')
        ++i;
      else
        ASSERT_TRUE(byte >= 0x20 && byte != 0x7F) << "byte " << i << ": " << int(byte);
    }
    CsvRecords csv;
    std::string error;
    ASSERT_TRUE(testing::ReadCsv(csvBytes, csv, error)) << error;
    const Json json = JsonOf(command.words);

    ASSERT_EQ(csv.size(), text.size() + 1);
    ASSERT_EQ(json["logs"].size(), text.size());
    EXPECT_EQ(text.size(), command.kind == Command::kRoomList || command.kind == Command::kDetails ? 6u : 7u);
    for (size_t i = 0; i < text.size(); ++i) {
      SCOPED_TRACE(text[i].log);
      const Json& log = json["logs"][i];
      const std::string jsonForum = log["forum"];
      EXPECT_EQ(csv[i + 1][0], jsonForum == patioFolder ? csvPatio : jsonForum);
      EXPECT_EQ(Utf8ToCp932(jsonForum) + " " + log["file"].get<std::string>(), text[i].log);
      EXPECT_EQ(csv[i + 1][1], log["file"]);
      ASSERT_EQ(rooms.count(text[i].log), 1u);
      const Room& room = rooms.at(text[i].log);
      EXPECT_EQ(text[i].room, room.text);
      EXPECT_EQ(log["room"], room.json);
      EXPECT_EQ(csv[i + 1][2], room.csv);
    }
  }
}

// The map of a detail list, from the same rows as its JSON: its totals in the
// header line, one tip per log that frees a cluster, drawn by rsvg-convert at
// the size asked for.
TEST_F(ExportCommandsTest, SpaceMapAsSvg) {
  const Words words = {"details-by-conditions", "--all", "--min-size-kb", "0"};
  Json json = JsonOf(words);
  int64_t freed = 0;
  size_t withGain = 0;
  for (const auto& log : json["logs"])
    if (log["gainClusters"].get<int64_t>() > 0) {
      freed += log["gainClusters"].get<int64_t>() * log["clusterSize"].get<int64_t>();
      ++withGain;
    }
  ASSERT_GT(withGain, 2u);

  std::string svg = Export(With(words, {"--size", "640x480"}), "svg");
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_NE(svg.find(" width=\"640\" height=\"480\" "), std::string::npos);
  auto thousands = [](int64_t n) {
    std::string digits = std::to_string(n), text;
    for (size_t i = 0; i < digits.size(); ++i)
      text += (i && (digits.size() - i) % 3 == 0 ? "," : "") + digits.substr(i, 1);
    return text;
  };
  EXPECT_NE(svg.find("合計 " + thousands(freed) + " Byte   ﾛｸﾞ " + std::to_string(json["logs"].size()) +
                     " 件 (うち解放あり " + std::to_string(withGain) + " 件)"),
            std::string::npos);
  EXPECT_EQ(Count(svg, "<title>"), withGain);

  ASSERT_EQ(std::system(("rsvg-convert -o '" + dir / "map.png" + "' '" + dir / "export.svg" + "'").c_str()), 0);
  EXPECT_EQ(PngSize(ReadBytes(dir / "map.png")), std::make_pair(640, 480));

  svg = Export({"details", "FTARV"}, "svg");
  EXPECT_NE(svg.find(" width=\"1200\" height=\"800\" "), std::string::npos);
  EXPECT_NE(svg.find("ﾌｧｲﾙ名: MES_05.LOG"), std::string::npos);
}

// Usage errors exit with 2, say what is wrong, and write no file.
TEST_F(ExportCommandsTest, FormsAndSizesThatAreNotOffered) {
  struct Case {
    Words words;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"rooms", "FTARV", "--format", "svg"}, "--format svg"},
      {{"compaction-report", "--all", "--format=svg"}, "--format svg"},
      {{"rooms", "FTARV", "--format", "xml"}, "text, csv, json のどれか"},
      {{"details", "FTARV", "--format", "tsv"}, "text, csv, json, svg のどれか"},
      {{"details", "FTARV", "--format"}, "--format に値がありません"},
      {{"details", "FTARV", "--size", "640x480"}, "--size は --format svg と"},
      {{"details", "FTARV", "--format", "csv", "--size", "640x480"}, "--size は --format svg と"},
      {{"forums", "--format", "csv"}, "知らない引数です: --format"},
      {{"detail", "FTARV", "MES_01.LOG", "--format", "json"}, "知らない引数です: --format"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    ProcessResult run = Cli(With(c.words, {"-o", dir / "never.txt"}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "never.txt"));
  }

  for (const char* size : {"0x480", "640x0", "20001x10", "10x20001", "640", "640x", "x480", "-640x480", "+640x480",
                           "6.4x480", "640x480x2", "640 x480", "99999999999x1"}) {
    ProcessResult run = Cli({"details", "FTARV", "--format", "svg", "--size", size, "-o", dir / "never.svg"});
    EXPECT_EQ(run.status, 2) << size;
    EXPECT_NE(run.err.find("--size は 幅x高さ"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "never.svg")) << size;
  }
  for (const char* size : {"1x1", "20000x1", "1X20000"}) {
    ProcessResult run = Cli({"details", "FTARV", "--format", "svg", "--size", size});
    EXPECT_EQ(run.status, 0) << size << run.err;
    EXPECT_TRUE(run.out.ends_with("</svg>\n")) << size;
  }
}

TEST_F(ExportCommandsTest, HelpNamesTheForms) {
  ProcessResult help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"rooms FORUM [--sort file|compaction] [--descending] [--format text|csv|json] [-o FILE]",
                           "[--format text|csv|json|svg] [--size WxH] [-o FILE]", "既定 1200x800", "1 から 20000"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace tessik

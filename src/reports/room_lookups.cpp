#include "reports/room_lookups.h"

#include "roomlogs/room_header.h"
#include "roomlogs/room_index.h"
#include "text/codec.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

bool HeaderNamesARoom(std::string_view header) {
  size_t mes = header.find("MES(");
  return mes != std::string_view::npos && mes > 0;
}

}  // namespace

std::string FindIndexRoomName(const std::vector<std::string>& indexLines, std::string_view fileName) {
  for (std::string_view line : IndexLinesOf(indexLines))
    if (IndexLineNamesRoom(line, fileName)) return IndexLineRoomName(line);
  return {};
}

std::string FindArlistTitle(const std::vector<std::string>& arlistLines, std::string_view fileName) {
  for (const auto& line : arlistLines) {
    auto entry = ParseArlistLine(line);
    if (entry && UpperAscii(entry->fileName) == UpperAscii(fileName)) return std::string(entry->title);
  }
  return {};
}

namespace {

// The names found so far for a list of files: each file takes the name of
// the first line that names it, and reading stops when every file has one.
class FirstNames {
 public:
  explicit FirstNames(size_t count) : names_(count), named_(count, false), left_(count) {}
  bool Named(size_t i) const { return named_[i]; }
  void Name(size_t i, std::string name) {
    names_[i] = std::move(name);
    named_[i] = true;
    --left_;
  }
  bool AllNamed() const { return left_ == 0; }
  std::vector<std::string> Names() && { return std::move(names_); }

 private:
  std::vector<std::string> names_;
  std::vector<bool> named_;
  size_t left_;
};

}  // namespace

std::vector<std::string> FindIndexRoomNames(const FileSystem& fs, const std::string& forumFolder,
                                            const std::vector<std::string>& fileNames) {
  FirstNames found(fileNames.size());
  IndexLineFilter filter;
  ForEachForumListLine(fs, forumFolder, "MES.LOG", [&](std::string_view line) {
    if (found.AllNamed()) return false;
    if (!filter.IsIndexLine(line)) return true;
    for (size_t i = 0; i < fileNames.size(); ++i)
      if (!found.Named(i) && IndexLineNamesRoom(line, fileNames[i])) found.Name(i, IndexLineRoomName(line));
    return true;
  });
  return std::move(found).Names();
}

std::vector<std::string> FindArlistTitles(const FileSystem& fs, const std::string& forumFolder,
                                          const std::vector<std::string>& fileNames) {
  FirstNames found(fileNames.size());
  std::vector<std::string> upper;
  for (const std::string& name : fileNames) upper.push_back(UpperAscii(name));
  ForEachForumListLine(fs, forumFolder, "ARLIST.DAT", [&](std::string_view line) {
    if (found.AllNamed()) return false;
    auto entry = ParseArlistLine(line);
    if (!entry) return true;
    const std::string archive = UpperAscii(entry->fileName);
    for (size_t i = 0; i < upper.size(); ++i)
      if (!found.Named(i) && upper[i] == archive) found.Name(i, std::string(entry->title));
    return true;
  });
  return std::move(found).Names();
}

std::string BulkRoomName(std::string_view name, std::string_view header) {
  if (!name.empty()) return std::string(name.substr(0, 40));
  if (!header.empty() && HeaderNamesARoom(header)) return ">" + RoomNameFromHeader(header);
  return " ";
}

std::string ReportRoomColumn(std::string_view fileName, std::string_view name, std::string_view header) {
  std::string upper = UpperAscii(fileName);
  if (name.empty() && (header.empty() || !HeaderNamesARoom(header)))
    return Format("%-12s ", upper.c_str()) + std::string(41, ' ');
  std::string room = BulkRoomName(name, header);
  return Format("%-12s %-40s ", upper.c_str(), room.c_str());
}

std::string CompactionColumn(std::string_view header) {
  static const std::string unknown = UnknownCompactionDate() + "  ";
  if (header.empty()) return unknown;
  return CompactionDateOf(header);
}

}  // namespace tessik

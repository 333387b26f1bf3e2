// The room header of a log written from the input, in a forum folder and in a
// PATIO folder: the header found is the first line that the recognisers take
// for one (the PATIO form only in a PATIO), and the room list's row for the
// log carries its name and compaction date.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/file_system.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/room_header.h"
#include "roomlogs/room_list.h"

namespace tessik::fuzz {
namespace {

std::string_view FirstHeader(const std::vector<ModelLine>& lines, bool inPatio) {
  for (const ModelLine& line : lines)
    if (IsRoomHeaderLine(line.text) || IsRoomHeaderLineFullYear(line.text) || (inPatio && IsPatioHeaderLine(line.text)))
      return line.text;
  return {};
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::vector<ModelLine> lines = ModelLogLines(bytes);
  for (bool inPatio : {false, true}) {
    const std::string folder = inPatio ? "PATIO/ALICE/" : "FORUM/";
    const std::string path = WriteScratchFile(folder + "MES_01.LOG", bytes);
    const LogPlace place = inPatio ? LogPlace::kPatio : LogPlace::kForum;
    const std::string header = FindRoomHeader(path, place);
    Check(header == FirstHeader(lines, inPatio), "the room header is the first header line of the log");

    const std::vector<RoomLogEntry> rows = ListRoomLogFiles(LocalFileSystem(), ScratchFolder() + folder, place);
    Check(rows.size() == 1 && rows[0].FileName == "MES_01.LOG", "the log has one row");
    Check(rows[0].LastCompaction == (header.empty() ? UnknownCompactionDate() : CompactionDateOf(header)),
          "the row carries the header's compaction date");
    Check(rows[0].RoomName == (header.empty() ? "" : ">" + RoomNameFromHeader(header)),
          "the row carries the header's room name");
  }
  return 0;
}

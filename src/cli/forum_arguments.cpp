#include "cli/forum_arguments.h"

#include "cli/store_model.h"
#include "platform/errors.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

bool StartsWithPatioFolder(std::string_view text) {
  return text.size() > 6 && EqualsNoCase(text.substr(0, 5), "PATIO") && (text[5] == '/' || text[5] == '\\');
}

// "PATIO/NAME" and "PATIO\NAME" alike as "PATIO", `separator` and the name.
std::string WithPatioSeparator(std::string text, char separator) {
  if (StartsWithPatioFolder(text)) text.replace(0, 6, std::string("PATIO") + separator);
  return text;
}

// The entry's folder as the disk spells it ("PATIO/" and the name for a
// PATIO); empty when the entry was not read from the disk.
std::string DiskText(const ForumEntry& entry) {
  if (entry.DiskFolder.empty() || !IsPatio(entry)) return entry.DiskFolder;
  return "PATIO/" + std::string(BaseName(entry.DiskFolder));
}

// A word read both ways: as the folder's name on disk, which tells apart
// names that show the same, and as the program shows it (CP932). Each way
// takes the word as typed and with its "\xHH" escapes turned into bytes.
struct ForumWord {
  std::vector<std::string> disk;
  std::vector<std::string> shown;
};

ForumWord ReadForumWord(const std::string& utf8Word) {
  return {.disk = {WithPatioSeparator(utf8Word, '/'), WithPatioSeparator(DecodeByteEscapes(utf8Word), '/')},
          .shown = {WithPatioSeparator(Utf8ToCp932(utf8Word), '\\'),
                    WithPatioSeparator(EscapedUtf8ToCp932(utf8Word), '\\')}};
}

bool AnyEquals(const std::vector<std::string>& candidates, const std::string& text, bool ignoringCase) {
  if (text.empty()) return false;
  for (const auto& candidate : candidates)
    if (ignoringCase ? EqualsNoCase(candidate, text) : candidate == text) return true;
  return false;
}

}  // namespace

// An exact spelling wins over one in another letter case, and the name on
// disk over the name shown.
size_t FindForumArgument(const ForumList& forums, const std::string& utf8Word) {
  ForumWord word = ReadForumWord(utf8Word);
  const std::vector<ForumEntry>& entries = forums.Entries();
  for (bool ignoringCase : {false, true}) {
    for (size_t row = 0; row < entries.size(); ++row)
      if (AnyEquals(word.disk, DiskText(entries[row]), ignoringCase)) return row;
    for (size_t row = 0; row < entries.size(); ++row)
      if (AnyEquals(word.shown, RelativeFolder(entries[row]), ignoringCase)) return row;
  }
  throw Error(Sjis("フォーラム／PATIOが見つかりません: ") + word.shown.back());
}

std::unique_ptr<ProgramModel> OpenForum(const CommandContext& context, const std::string& utf8Word, RoomSortKey key,
                                        SortDirection direction) {
  auto model = OpenStore(context);
  model->SetRoomSort(key, direction);
  model->SelectForum(FindForumArgument(model->Forums(), utf8Word));
  return model;
}

// The file's name on disk first, as for a forum.
void SelectRoomArgument(ProgramModel& model, const std::string& utf8Word) {
  std::string diskName = DecodeByteEscapes(utf8Word);
  std::string fileName = UpperAscii(EscapedUtf8ToCp932(utf8Word));
  const std::vector<RoomLogEntry>& rooms = model.Rooms().Rows();
  auto select = [&model](size_t row) { model.SelectRoom(row); };
  for (size_t row = 0; row < rooms.size(); ++row)
    if (BaseName(rooms[row].Path) == diskName) return select(row);
  for (size_t row = 0; row < rooms.size(); ++row)
    if (rooms[row].FileName == fileName) return select(row);
  throw Error(Sjis("会議室ログが見つかりません: ") + model.CurrentForum() + "\\" + fileName);
}

void CheckForumArguments(ProgramModel& model, const std::vector<std::string>& words, bool all) {
  model.CheckAllForums(all);
  for (const auto& word : words) model.SetForumChecked(FindForumArgument(model.Forums(), word), true);
}

}  // namespace tessik

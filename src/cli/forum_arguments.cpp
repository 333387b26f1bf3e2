#include "cli/forum_arguments.h"

#include "cli/store_model.h"
#include "platform/errors.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

std::string FolderText(const std::string& utf8Word) {
  std::string text = Utf8ToCp932(utf8Word);
  if (text.size() > 6 && EqualsNoCase(text.substr(0, 5), "PATIO") && text[5] == '/') text[5] = '\\';
  return text;
}

}  // namespace

size_t FindForumArgument(const ForumList& forums, const std::string& utf8Word) {
  std::string wanted = FolderText(utf8Word);
  const std::vector<ForumEntry>& entries = forums.Entries();
  for (size_t row = 0; row < entries.size(); ++row)
    if (RelativeFolder(entries[row]) == wanted) return row;
  for (size_t row = 0; row < entries.size(); ++row)
    if (EqualsNoCase(RelativeFolder(entries[row]), wanted)) return row;
  throw Error(Sjis("フォーラム／PATIOが見つかりません: ") + wanted);
}

std::unique_ptr<ProgramModel> OpenForum(const CommandContext& context, const std::string& utf8Word, RoomSortKey key,
                                        SortDirection direction) {
  auto model = OpenStore(context);
  model->SetRoomSort(key, direction);
  model->SelectForum(FindForumArgument(model->Forums(), utf8Word));
  return model;
}

void SelectRoomArgument(ProgramModel& model, const std::string& utf8Word) {
  std::string fileName = UpperAscii(Utf8ToCp932(utf8Word));
  const std::vector<RoomLogEntry>& rooms = model.Rooms().Rows();
  for (size_t row = 0; row < rooms.size(); ++row)
    if (rooms[row].FileName == fileName) {
      model.SelectRoom(row);
      return;
    }
  throw Error(Sjis("会議室ログが見つかりません: ") + model.CurrentForum() + "\\" + fileName);
}

void CheckForumArguments(ProgramModel& model, const std::vector<std::string>& words, bool all) {
  model.CheckAllForums(all);
  for (const auto& word : words) model.SetForumChecked(FindForumArgument(model.Forums(), word), true);
}

}  // namespace tessik

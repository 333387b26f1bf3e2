#include "cli/forum_arguments.h"

#include <cerrno>

#include "cli/cli_options.h"
#include "hoststore/forum_scan.h"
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

std::vector<ForumEntry> LoadForums(const CommandContext& context, const StoreFolders& folders, bool ascending) {
  return ScanForums(context.platform.files, folders.logFolder, folders.hostFolder, ascending);
}

ForumEntry& FindForumArgument(std::vector<ForumEntry>& forums, const std::string& utf8Word) {
  std::string wanted = FolderText(utf8Word);
  for (auto& forum : forums)
    if (RelativeFolder(forum) == wanted) return forum;
  for (auto& forum : forums)
    if (EqualsNoCase(RelativeFolder(forum), wanted)) return forum;
  throw Error(Sjis("フォーラム／PATIOが見つかりません: ") + wanted);
}

std::string ForumFolder(const CommandContext& context, const StoreFolders& folders, const ForumEntry& forum) {
  std::string folder = context.platform.files.Resolve(folders.logFolder, RelativeFolder(forum));
  if (folder.empty()) ThrowFileError(ENOENT, folders.logFolder + Cp932ToUtf8(RelativeFolder(forum)));
  return AsFolder(folder);
}

SelectedForum SelectForum(const CommandContext& context, const std::string& utf8Word, RoomSortKey key,
                          SortDirection direction) {
  StoreFolders folders = FindStoreFolders(context);
  auto forums = LoadForums(context, folders);
  const ForumEntry& forum = FindForumArgument(forums, utf8Word);
  return {RelativeFolder(forum),
          BuildRoomList(context.platform.files, ForumFolder(context, folders, forum), key, direction)};
}

void CheckForumArguments(std::vector<ForumEntry>& forums, const std::vector<std::string>& words, bool all) {
  for (auto& forum : forums) forum.Checked = all;
  for (const auto& word : words) FindForumArgument(forums, word).Checked = true;
}

}  // namespace tessik

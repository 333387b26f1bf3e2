#include "cli/subcommands.h"

namespace tessik {

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> kTable = {
      {"forums", "[--descending]", "フォーラムとPATIOの一覧 (GoCommand と名称)", RunForumsCommand},
      {"rooms", "FORUM [--sort file|compaction] [--descending] [--format text|csv|json] [-o FILE]",
       "会議室ログの一覧 (ｺﾝﾊﾟｸﾄ化日と最終更新日)", RunRoomsCommand},
      {"detail", "FORUM FILE", "一つの会議室ログの詳細情報", RunDetailCommand},
      {"compaction-report", "(FORUM...|--all) [--descending] [--format text|csv|json] [-o FILE]",
       "チェックしたフォーラムの会議室ログのｺﾝﾊﾟｸﾄ化日の一覧", RunCompactionReportCommand},
      {"details",
       "FORUM [--room-sort file|compaction] [--room-descending] [--sort KEY] [--descending] "
       "[--format text|csv|json|svg] [--size WxH] [-o FILE]",
       "フォーラムの全ログの詳細情報一覧 (KEY: file room compaction update size gain)", RunDetailsCommand},
      {"details-by-conditions",
       "(FORUM...|--all) [--min-gain BYTES] [--updated-since yyyy/mm/dd] [--min-size-kb KB] [--sort KEY] "
       "[--descending] [--format text|csv|json|svg] [--size WxH] [-o FILE]",
       "条件を満たすログファイルの詳細情報一覧", RunDetailsByConditionsCommand},
  };
  return kTable;
}

const Subcommand* FindSubcommand(std::string_view name) {
  for (const auto& subcommand : Subcommands())
    if (subcommand.name == name) return &subcommand;
  return nullptr;
}

}  // namespace tessik

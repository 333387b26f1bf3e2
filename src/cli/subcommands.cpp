#include "cli/subcommands.h"

namespace tessik {

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> kTable = {
      {"forums", "[--descending]", "フォーラムとPATIOの一覧 (GoCommand と名称)", RunForumsCommand},
  };
  return kTable;
}

const Subcommand* FindSubcommand(std::string_view name) {
  for (const auto& subcommand : Subcommands())
    if (subcommand.name == name) return &subcommand;
  return nullptr;
}

}  // namespace tessik

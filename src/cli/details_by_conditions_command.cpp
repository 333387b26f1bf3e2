// tessik-cli details-by-conditions (FORUM...|--all) [--min-gain BYTES]
// [--updated-since yyyy/mm/dd] [--min-size-kb KB] [--sort KEY] [--descending]
// [--format text|csv|json|svg [--size WxH]] [-o FILE]: the detail list of
// every room log of the checked forums that meets the conditions, saved as
// the detail list window saves it, exported, or drawn as the space map.

#include <limits>

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/formatted_reports.h"
#include "cli/forum_arguments.h"
#include "cli/output_form.h"
#include "cli/sort_arguments.h"
#include "cli/store_model.h"
#include "cli/subcommands.h"
#include "model/detail_list_commands.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

int64_t ReadInteger(ArgumentReader& reader, std::string_view option, const std::string& text) {
  long long value = 0;
  if (!ParseInteger(text, value)) reader.Fail(std::string(option) + " は整数です: " + text);
  return value;
}

}  // namespace

int RunDetailsByConditionsCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "details-by-conditions");
  bool all = reader.Flag("--all");
  DetailConditions conditions;
  if (auto gain = reader.Value("--min-gain")) {
    conditions.gainEnabled = true;
    conditions.minGainBytes = ReadInteger(reader, "--min-gain", *gain);
  }
  if (auto since = reader.Value("--updated-since")) {
    conditions.dateEnabled = true;
    if (!ParseDateTime(*since, conditions.updatedSince) || since->size() != 10)
      reader.Fail("--updated-since は yyyy/mm/dd です: " + *since);
  }
  if (auto size = reader.Value("--min-size-kb")) {
    conditions.sizeEnabled = true;
    int64_t kilobytes = ReadInteger(reader, "--min-size-kb", *size);
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1024;
    if (kilobytes > kLimit || kilobytes < -kLimit) reader.Fail("--min-size-kb が大きすぎます: " + *size);
    conditions.minSizeBytes = kilobytes * 1024;
  }
  std::optional<DetailOrderKey> key = ReadDetailSortKey(reader);
  SortDirection direction = ReadDirection(reader, "--descending");
  OutputForm output = ReadOutputForm(reader, SpaceMapOffer::kSpaceMap);
  auto words = reader.Positionals();
  if (words.empty() && !all) reader.Fail("フォーラムか --all を指定してください");

  auto model = OpenStore(context);
  CheckForumArguments(*model, words, all);
  if (!GoesAhead(CheckDetailsByConditions(*model))) return 0;
  if (!GoesAhead(CheckConditionChosen(conditions.AnyEnabled()))) return 0;
  DetailCollection collection = CollectCheckedForumDetails(
      context.platform.files, DetailsByConditionsInputOf(*model, conditions), TerminalProgress(), context.run);
  DetailList list;
  list.SetCaption(collection.caption);
  list.AddRows(std::move(collection.rows));
  OrderAsShown(list, key, direction);
  EmitDetailList(context, list, collection.forums, output);
  return 0;
}

}  // namespace tessik

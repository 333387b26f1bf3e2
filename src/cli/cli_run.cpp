#include "cli/cli_run.h"

#include <exception>
#include <memory>

#include "cache/analysis_cache.h"
#include "cli/cli_platform.h"
#include "cli/output_form.h"
#include "cli/subcommands.h"
#include "platform/cancellation.h"
#include "platform/errors.h"
#include "platform/work_in_order.h"
#include "reports/report_messages.h"
#include "tessik_version.h"
#include "text/codec.h"

namespace tessik {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;
constexpr int kInterrupted = 130;  // 128 + SIGINT, as a shell reports it

int RunSubcommand(const Subcommand& subcommand, const CliOptions& options, std::ostream& out, std::ostream& err,
                  std::stop_token stop) {
  auto platform = MakeCommandPlatform(options);
  CollectionRun run;
  run.jobs = options.jobs.value_or(DefaultJobs());
  if (!options.noCache) run.cachePath = DefaultAnalysisCachePath();
  run.stop = std::move(stop);
  run.cacheNotice = [&err](const std::string& notice) {
    err << "tessik-cli: " << Cp932ToTerminalText(notice, UnknownBytes::kEscaped) << "\n";
  };
  // A log left out of a collection is told as an error is, and fails the
  // command once its report is out.
  bool logLeftOut = false;
  run.logLeftOut = [&err, &logLeftOut](const std::string& text) {
    err << "tessik-cli: " << Cp932ToTerminalText(text, UnknownBytes::kEscaped) << "\n";
    logLeftOut = true;
  };
  int status = subcommand.run({options, options.arguments, platform->Get(), out, run});
  out.flush();
  if (!out) throw Error(Sjis("出力に書き込めません"));
  return logLeftOut && status == kSuccess ? kFailure : status;
}

}  // namespace

std::string UsageText() {
  std::string text =
      "使い方: tessik-cli [オプション] <サブコマンド> [引数]\n"
      "\n"
      "サブコマンド:\n";
  for (const auto& subcommand : Subcommands()) {
    std::string line = "  " + std::string(subcommand.name) + " " + std::string(subcommand.synopsis);
    text += line + "\n      " + std::string(subcommand.summary) + "\n";
  }
  text += "\n" + OutputFormUsage();
  text +=
      "\n"
      "オプション (どこに置いてもかまいません):\n"
      "  --host DIR            Tarvello 97本体フォルダ (Global.Dat と FLIST.DAT のあるフォルダ)\n"
      "  --log-folder DIR      ログフォルダ (指定しなければ Global.Dat の共有ログフォルダ)\n"
      "  --cluster-size N      クラスタサイズ (バイト)\n"
      "  --now \"yyyy/mm/dd hh:nn:ss\"  現在日時として使う日時\n"
      "  -o FILE               出力先のファイル\n"
      "  --jobs N              ログを読むスレッドの数 (既定: CPUのコア数)\n"
      "  --no-cache            解析結果のキャッシュを使わずにすべてのログを読む\n"
      "  --help                この説明\n"
      "  --version             版\n";
  return text;
}

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, std::stop_token stop) {
  try {
    CliOptions options = ParseCommandLine(words);
    if (options.help) {
      out << UsageText();
      return kSuccess;
    }
    if (options.version) {
      out << "tessik-cli " TESSIK_VERSION "\n";
      return kSuccess;
    }
    if (options.subcommand.empty()) throw UsageError("サブコマンドがありません");
    const Subcommand* subcommand = FindSubcommand(options.subcommand);
    if (!subcommand) throw UsageError("知らないサブコマンドです: " + options.subcommand);
    return RunSubcommand(*subcommand, options, out, err, std::move(stop));
  } catch (const UsageError& e) {
    err << "tessik-cli: " << e.what() << "\n\n" << UsageText();
    return kUsage;
  } catch (const Error& e) {
    err << "tessik-cli: " << Cp932ToTerminalText(e.what(), UnknownBytes::kEscaped) << "\n";
    return kFailure;
  } catch (const AlreadyReported&) {
    return kFailure;
  } catch (const Cancelled&) {
    err << "tessik-cli: " << Cp932ToUtf8(CancelledMessage()) << "\n";
    return kInterrupted;
  } catch (const std::exception& e) {
    err << "tessik-cli: " << e.what() << "\n";
    return kFailure;
  }
}

}  // namespace tessik

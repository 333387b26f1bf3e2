#include "cli/cli_options.h"

#include <string_view>

#include "text/text_compare.h"

namespace tessik {
namespace {

enum class Option { Host, LogFolder, ClusterSize, Now, Output, Jobs, NoCache, Help, Version, None };

// More threads than this only wait on the disk.
constexpr long long kMostJobs = 256;

Option OptionNamed(std::string_view name) {
  if (name == "--host") return Option::Host;
  if (name == "--log-folder") return Option::LogFolder;
  if (name == "--cluster-size") return Option::ClusterSize;
  if (name == "--now") return Option::Now;
  if (name == "-o" || name == "--output") return Option::Output;
  if (name == "--jobs" || name == "-j") return Option::Jobs;
  if (name == "--no-cache") return Option::NoCache;
  if (name == "--help" || name == "-h") return Option::Help;
  if (name == "--version") return Option::Version;
  return Option::None;
}

bool TakesValue(Option option) {
  return option != Option::Help && option != Option::Version && option != Option::NoCache && option != Option::None;
}

void Apply(CliOptions& options, Option option, const std::string& name, const std::string& value) {
  switch (option) {
    case Option::Host: options.hostFolder = value; break;
    case Option::LogFolder: options.logFolder = value; break;
    case Option::ClusterSize: {
      long long size = 0;
      if (!ParseInteger(value, size) || size <= 0) throw UsageError(name + " には正の整数を指定してください: " + value);
      options.clusterSize = size;
      break;
    }
    case Option::Now: {
      DateTime now;
      if (!ParseDateTime(value, now))
        throw UsageError(name + " には \"yyyy/mm/dd hh:nn:ss\" を指定してください: " + value);
      options.now = now;
      break;
    }
    case Option::Output: options.outputPath = value; break;
    case Option::Jobs: {
      long long jobs = 0;
      if (!ParseInteger(value, jobs) || jobs < 1 || jobs > kMostJobs)
        throw UsageError(name + " には 1 から " + std::to_string(kMostJobs) +
                         " までの整数を指定してください: " + value);
      options.jobs = static_cast<unsigned>(jobs);
      break;
    }
    case Option::NoCache: options.noCache = true; break;
    case Option::Help: options.help = true; break;
    case Option::Version: options.version = true; break;
    case Option::None: break;
  }
}

}  // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& words) {
  CliOptions options;
  bool optionsEnded = false;
  auto keep = [&options](const std::string& word, bool isOption) {
    if (options.subcommand.empty() && !isOption)
      options.subcommand = word;
    else
      options.arguments.push_back(word);
  };
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word.size() < 2 || word.front() != '-') {
      keep(word, false);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    size_t equals = word.find('=');
    std::string name = word.substr(0, equals);
    Option option = OptionNamed(name);
    if (option == Option::None) {
      keep(word, true);  // the subcommand's own option
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!TakesValue(option)) throw UsageError(name + " は値をとりません");
      value = word.substr(equals + 1);
    } else if (TakesValue(option)) {
      if (i + 1 >= words.size()) throw UsageError(name + " には値が必要です");
      value = words[++i];
    }
    Apply(options, option, name, value);
  }
  return options;
}

}  // namespace tessik

#include "cli_process.h"

#include <sys/wait.h>

#include <cstdlib>

namespace tessik {
namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ProcessResult RunCli(const testing::TempDir& dir, const std::vector<std::string>& words,
                     const std::string& winePrefix) {
  std::string prefix = winePrefix.empty() ? dir / "no-wine-prefix" : winePrefix;
  // The cache of analyses in the scratch folder, never the user's.
  std::string command =
      "WINEPREFIX=" + Quoted(prefix) + " XDG_CACHE_HOME=" + Quoted(dir / "cache") + " " + Quoted(TESSIK_CLI_PATH);
  for (const auto& word : words) command += " " + Quoted(word);
  command += " >" + Quoted(dir / "stdout") + " 2>" + Quoted(dir / "stderr") + " </dev/null";
  int raw = std::system(command.c_str());
  ProcessResult run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = testing::ReadBytes(dir / "stdout");
  run.err = testing::ReadBytes(dir / "stderr");
  return run;
}

}  // namespace tessik

#include "cli/command_output.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/cancellation.h"
#include "platform/errors.h"
#include "reports/report_file.h"
#include "text/codec.h"

namespace tessik {

void EmitLines(const CommandContext& context, const std::vector<std::string>& cp932Lines, UnknownBytes unknown) {
  ThrowIfStopped(context.run.stop);  // stopped: the -o file stays as it was
  if (context.options.outputPath) {
    WriteReportFile(*context.options.outputPath, cp932Lines);
    return;
  }
  for (const auto& line : cp932Lines) context.out << Cp932ToTerminalText(line, unknown) << '\n';
}

void EmitBytes(const CommandContext& context, const std::string& bytes) {
  ThrowIfStopped(context.run.stop);
  if (context.options.outputPath) {
    WriteFileBytes(*context.options.outputPath, bytes);
    return;
  }
  context.out << bytes;
}

bool GoesAhead(const CommandCheck& check) {
  if (check.goAhead) return true;
  if (!check.message.text.empty()) throw Error(check.message.text);
  return false;
}

ProgressCallback TerminalProgress() {
  if (!isatty(STDERR_FILENO)) return {};
  // Redrawn at most ten times a second, and cleared after the last log.
  auto last = std::make_shared<std::chrono::steady_clock::time_point>();
  return [last](const Progress& progress) {
    auto now = std::chrono::steady_clock::now();
    bool final = progress.done + 1 >= progress.total;
    if (!final && now - *last < std::chrono::milliseconds(100)) return;
    *last = now;
    std::string status = Cp932ToTerminalText(progress.status, UnknownBytes::kReplaced);
    std::fprintf(stderr, "\r\033[K%zu/%zu %s", progress.done + 1, progress.total, status.c_str());
    if (final) std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  };
}

}  // namespace tessik

// How fast the article scan reads a large room log, measured beside `wc -l` on
// the same file in the same run, and how much memory one scan needs.
//
// The log is generated once and kept in the build folder (bench-data/); its
// size in MiB can be set with TESSIK_BENCH_LOG_MIB (default 1024, about a
// million articles). The file is read once before measuring, so every figure
// is taken with the file in the page cache.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/large_log_writer.h"
#include "platform/read_only_file.h"
#include "roomlogs/log_analysis.h"

extern char** environ;

namespace tessik {
namespace {

constexpr uint64_t kSeed = 1;
constexpr int64_t kMiB = int64_t{1} << 20;

int64_t LogMiB() {
  const char* text = std::getenv("TESSIK_BENCH_LOG_MIB");
  const long mib = text ? std::strtol(text, nullptr, 10) : 0;
  return mib > 0 ? mib : 1024;
}

int64_t FileBytes(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

// The generated log, written on first use; a half-written file never takes
// its place.
std::string LargeLog() {
  static const std::string path = [] {
    const int64_t bytes = LogMiB() * kMiB;
    std::filesystem::create_directories(TESSIK_BENCH_DATA);
    const std::string name = std::string(TESSIK_BENCH_DATA) + "/large-" + std::to_string(LogMiB()) + "MiB.log";
    if (FileBytes(name) < bytes) {
      std::fprintf(stderr, "Writing %s ...\n", name.c_str());
      const std::string part = name + ".part";
      fixtures::WriteLargeLog(part, bytes, kSeed);
      std::filesystem::rename(part, name);
    }
    return name;
  }();
  return path;
}

void WarmCache(const std::string& path) {
  ReadOnlyFile file(path);
  std::unique_ptr<char[]> buffer(new char[kMiB]);
  while (file.Read(buffer.get(), kMiB) > 0) {
  }
}

// Runs a program; its exit status (-1 when it could not run) and, when asked
// for, what it wrote to its standard output.
int Run(const std::vector<std::string>& argv, std::string* output = nullptr) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  if (output && ::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    ::close(pipeEnds[1]);
    char chunk[4096];
    for (ssize_t n; !failed && (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) output->append(chunk, n);
    ::close(pipeEnds[0]);
  }
  if (failed) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program that measures one scan's peak memory lies beside this one.
std::string PeakMemoryProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "scan_peak_memory").string();
}

void BM_ScanArticles(benchmark::State& state) {
  const std::string path = LargeLog();
  const int64_t bytes = FileBytes(path);
  size_t articles = 0;
  for (auto _ : state) {
    LogAnalysis analysis;
    ScanArticles(path, analysis);
    articles = analysis.Articles.size();
    benchmark::DoNotOptimize(analysis.ArticleBytes);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["articles"] = static_cast<double>(articles);
}

void BM_WcLines(benchmark::State& state) {
  const std::string path = LargeLog();
  const int64_t bytes = FileBytes(path);
  for (auto _ : state) {
    if (Run({"wc", "-l", path}) != 0) {
      state.SkipWithError("wc -l failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_ScanPeakMemory(benchmark::State& state) {
  const std::string path = LargeLog();
  long peakKib = 0, beforeKib = 0, articles = 0;
  for (auto _ : state) {
    std::string output;
    if (Run({PeakMemoryProgram(), path}, &output) != 0 ||
        std::sscanf(output.c_str(), "peak_rss_kib=%ld before_kib=%ld articles=%ld", &peakKib, &beforeKib, &articles) !=
            3) {
      state.SkipWithError("scan_peak_memory failed");
      break;
    }
  }
  state.counters["log_MiB"] = static_cast<double>(FileBytes(path)) / kMiB;
  state.counters["articles"] = static_cast<double>(articles);
  state.counters["peak_MiB"] = peakKib / 1024.0;
  state.counters["start_MiB"] = beforeKib / 1024.0;
}

BENCHMARK(BM_ScanArticles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ScanPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Prints the usual table and keeps each benchmark's counters for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        for (const auto& [name, counter] : run.counters) counters_[run.run_name.function_name][name] = counter.value;
  }

  double Counter(const std::string& benchmark, const std::string& name) const {
    auto b = counters_.find(benchmark);
    if (b == counters_.end()) return 0;
    auto c = b->second.find(name);
    return c == b->second.end() ? 0 : c->second;
  }

 private:
  std::map<std::string, std::map<std::string, double>> counters_;
};

void PrintSummary(const SummaryReporter& r) {
  const double scan = r.Counter("BM_ScanArticles", "bytes_per_second") / 1e9;
  const double wc = r.Counter("BM_WcLines", "bytes_per_second") / 1e9;
  std::printf("\n");
  if (scan > 0) std::printf("scan       %6.2f GB/s\n", scan);
  if (wc > 0) std::printf("wc -l      %6.2f GB/s\n", wc);
  if (scan > 0 && wc > 0) std::printf("scan/wc -l %6.0f %%\n", 100 * scan / wc);
  const double peak = r.Counter("BM_ScanPeakMemory", "peak_MiB");
  if (peak > 0)
    std::printf("peak memory of one scan: %.1f MiB (%.0f MiB log, %.0f articles)\n", peak,
                r.Counter("BM_ScanPeakMemory", "log_MiB"), r.Counter("BM_ScanPeakMemory", "articles"));
}

}  // namespace
}  // namespace tessik

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tessik::WarmCache(tessik::LargeLog());
  tessik::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessik::PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}

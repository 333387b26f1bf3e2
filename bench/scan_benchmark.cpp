// How fast the article scan reads large room logs, and how fast the whole
// `tessik-cli detail` command is, each beside `wc -l` on the same file in the
// same run; and how much memory the readers need for files that once took
// memory by their size. Figures are ratios to `wc -l` taken in one run, and
// peak memory; nothing here is a pass or fail on time.
//
// The logs are generated once and kept in the build folder (bench-data/):
//   long   a log of about 60-byte lines, TESSIK_BENCH_LOG_MIB MiB (default 1024)
//   short  logs of short lines (bodies of 30 to 76 bytes, about 47 bytes a
//          line), 512 MiB and 1 GiB, each in a log folder for the command
//   a log of 3 GiB without a line end (sparse), and a forum whose MES.LOG
//   holds 1 GiB of index lines, for the peak memory.
// Every file is read once before it is measured, so every figure is taken
// with the file in the page cache. TESSIK_BENCH_PAIRS sets how many times the
// command and `wc -l` run in turn (default 10).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/large_index_writer.h"
#include "fixtures/large_log_writer.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/read_only_file.h"
#include "roomlogs/detail_report.h"
#include "roomlogs/log_analysis.h"
#include "roomlogs/room_list.h"
#include "text/codec.h"

extern char** environ;

namespace tessik {
namespace {

constexpr uint64_t kSeed = 1;
constexpr int64_t kMiB = int64_t{1} << 20;
constexpr char kForum[] = "FBENCH";
constexpr char kLogName[] = "MES_01.LOG";

int64_t EnvNumber(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  const long long value = text ? std::strtoll(text, nullptr, 10) : 0;
  return value > 0 ? value : fallback;
}

int64_t FileBytes(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

void WarmCache(const std::string& path) {
  ReadOnlyFile file(path);
  std::unique_ptr<char[]> buffer(new char[kMiB]);
  while (file.Read(buffer.get(), kMiB) > 0) {
  }
}

// A file made by `write` under `name` in bench-data, once; a half-written
// file never takes its place.
template <typename Write>
std::string BenchFile(const std::string& name, int64_t bytes, Write write) {
  const std::string path = std::string(TESSIK_BENCH_DATA) + "/" + name;
  if (FileBytes(path) < bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::fprintf(stderr, "Writing %s ...\n", path.c_str());
    const std::string part = path + ".part";
    write(part, bytes);
    std::filesystem::rename(part, path);
  }
  return path;
}

// The logs measured for speed, by the benchmarks' argument.
enum LogKind { kLongLines, kShortLines512, kShortLines1024 };

struct BenchLog {
  std::string label;
  std::string logFolder;  // ending "/": the log folder that holds the forum with the log
  std::string path;
};

const BenchLog& LogOf(int kind) {
  static std::map<int, BenchLog> logs;
  auto found = logs.find(kind);
  if (found != logs.end()) return found->second;
  BenchLog log;
  if (kind == kLongLines) {
    const int64_t mib = EnvNumber("TESSIK_BENCH_LOG_MIB", 1024);
    log.label = "long lines, " + std::to_string(mib) + " MiB";
    log.path = BenchFile("large-" + std::to_string(mib) + "MiB.log", mib * kMiB,
                         [](const std::string& path, int64_t bytes) { fixtures::WriteLargeLog(path, bytes, kSeed); });
  } else {
    const int64_t mib = kind == kShortLines512 ? 512 : 1024;
    const std::string folder = "short-" + std::to_string(mib) + "MiB/";
    log.label = "short lines, " + std::to_string(mib) + " MiB";
    log.logFolder = std::string(TESSIK_BENCH_DATA) + "/" + folder;
    log.path = BenchFile(folder + kForum + "/" + kLogName, mib * kMiB, [](const std::string& path, int64_t bytes) {
      fixtures::WriteLargeLog(path, bytes, kSeed, fixtures::kShortLineLog);
    });
  }
  WarmCache(log.path);
  return logs.emplace(kind, log).first->second;
}

// Runs a program; its exit status (-1 when it could not run), and what it
// wrote to its standard output.
int Run(const std::vector<std::string>& argv, std::string& output) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  if (::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  output.clear();
  char chunk[4096];
  for (ssize_t n; !failed && (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
    output.append(chunk, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  if (failed) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Seconds one run of the program takes, start to exit; negative when it failed.
double TimedRun(const std::vector<std::string>& argv, std::string& output) {
  const auto start = std::chrono::steady_clock::now();
  const int status = Run(argv, output);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0 ? seconds : -1;
}

// Programs that lie beside this one.
std::string Beside(const char* program) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What `tessik-cli detail` prints for the log, made here from a scan with the
// portable kernel and small reads: the command's output must be these bytes.
std::string ExpectedDetailOutput(const BenchLog& log) {
  const FileSystem& fs = LocalFileSystem();
  for (const RoomLogEntry& room : BuildRoomList(fs, log.logFolder + kForum + "/", LogPlace::kForum,
                                                RoomSortKey::FileName, SortDirection::kAscending)) {
    if (room.FileName != kLogName) continue;
    LogAnalysis analysis;
    analysis.FilePath = room.Path;
    analysis.ClusterSize = ClusterSizeOf(fs, room.Path);
    const auto entry = fs.Stat(room.Path);
    analysis.FileSize = entry->size;
    analysis.TimeStamp = entry->modified;
    ScanArticles(room.Path, analysis, {.bufferSize = 64 << 10, .kernel = log_lines_detail::LineScanKernel::Portable});
    std::vector<std::string> lines = {" " + DiskNameToCp932(analysis.FilePath), " " + room.RoomName};
    for (std::string& line : DetailReportLines(analysis, room.LastCompaction)) lines.push_back(std::move(line));
    std::string output;
    for (const std::string& line : lines) output += Cp932ToUtf8(line) + "\n";
    return output;
  }
  return {};
}

void BM_ScanArticles(benchmark::State& state) {
  const BenchLog& log = LogOf(static_cast<int>(state.range(0)));
  size_t articles = 0;
  for (auto _ : state) {
    LogAnalysis analysis;
    ScanArticles(log.path, analysis);
    articles = analysis.Articles.size();
    benchmark::DoNotOptimize(analysis.ArticleBytes);
  }
  state.SetLabel(log.label);
  state.SetBytesProcessed(state.iterations() * FileBytes(log.path));
  state.counters["articles"] = static_cast<double>(articles);
}

void BM_WcLines(benchmark::State& state) {
  const BenchLog& log = LogOf(static_cast<int>(state.range(0)));
  std::string output;
  for (auto _ : state) {
    if (Run({"wc", "-l", log.path}, output) != 0) {
      state.SkipWithError("wc -l failed");
      break;
    }
  }
  state.SetLabel(log.label);
  state.SetBytesProcessed(state.iterations() * FileBytes(log.path));
}

// The whole command and `wc -l`, run in turn, pair by pair: the speed of the
// command as a share of the speed of `wc -l` is the median of the pairs'
// ratios, which holds when the machine's speed drifts during the run. The
// command's output is compared, byte for byte, with the portable scan's. The
// command keeps no analysis between runs (--no-cache): each run reads the log.
void BM_DetailCommandVsWc(benchmark::State& state) {
  const BenchLog& log = LogOf(static_cast<int>(state.range(0)));
  const std::vector<std::string> detail = {
      Beside("tessik-cli"), "--no-cache", "--log-folder", log.logFolder, "detail", kForum, kLogName};
  const std::vector<std::string> wc = {"wc", "-l", log.path};
  const std::string expected = ExpectedDetailOutput(log);
  std::vector<double> detailSeconds, wcSeconds, speeds;
  std::string output, wcOutput;
  for (auto _ : state) {
    // Which goes first changes from pair to pair.
    const bool wcFirst = detailSeconds.size() % 2 == 1;
    const double wcFirstTime = wcFirst ? TimedRun(wc, wcOutput) : 0;
    const double detailTime = TimedRun(detail, output);
    const double wcTime = wcFirst ? wcFirstTime : TimedRun(wc, wcOutput);
    if (detailTime < 0 || wcTime < 0) {
      state.SkipWithError("a command failed");
      break;
    }
    if (output != expected) {
      state.SkipWithError("the command's output differs from the portable scan's");
      break;
    }
    state.SetIterationTime(detailTime);
    detailSeconds.push_back(detailTime);
    wcSeconds.push_back(wcTime);
    speeds.push_back(wcTime / detailTime);
  }
  state.SetLabel(log.label);
  state.counters["detail_ms"] = Median(detailSeconds) * 1e3;
  state.counters["wc_ms"] = Median(wcSeconds) * 1e3;
  state.counters["speed_vs_wc"] = Median(speeds);
  state.counters["speed_min"] = speeds.empty() ? 0 : *std::min_element(speeds.begin(), speeds.end());
  state.counters["speed_max"] = speeds.empty() ? 0 : *std::max_element(speeds.begin(), speeds.end());
}

// The files of the peak-memory runs, by the benchmark's argument.
enum MemoryCase { kScanLongLines, kScanWithoutLineEnds, kRoomsWithLargeIndex };

void BM_PeakMemory(benchmark::State& state) {
  const int memoryCase = static_cast<int>(state.range(0));
  std::vector<std::string> argv = {Beside("scan_peak_memory")};
  std::string file, label;
  if (memoryCase == kScanLongLines) {
    file = LogOf(kLongLines).path;
    argv.insert(argv.end(), {"scan", file});
    label = "scan, " + LogOf(kLongLines).label;
  } else if (memoryCase == kScanWithoutLineEnds) {
    // 3 GiB of zero bytes: one line, never a CR.
    file = BenchFile("no-line-ends/FBENCH/MES_01.LOG", int64_t{3} << 30, [](const std::string& path, int64_t bytes) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::ftruncate(fd, bytes) != 0) ThrowFileError(errno, path);
      ::close(fd);
    });
    argv.insert(argv.end(), {"scan", file});
    label = "scan, 3 GiB log without line ends";
  } else {
    const std::string folder = std::string(TESSIK_BENCH_DATA) + "/large-index/FBENCH/";
    BenchFile("large-index/FBENCH/MES_01.LOG", 1,
              [](const std::string& path, int64_t) { fixtures::WriteLargeLog(path, 1 << 20, kSeed); });
    file = BenchFile("large-index/FBENCH/MES.LOG", 1 << 30, fixtures::WriteLargeRoomIndex);
    argv.insert(argv.end(), {"rooms", folder});
    label = "room list, 1 GiB MES.LOG";
  }
  WarmCache(file);
  long peakKib = 0, beforeKib = 0;
  for (auto _ : state) {
    std::string output;
    if (Run(argv, output) != 0 ||
        std::sscanf(output.c_str(), "peak_rss_kib=%ld before_kib=%ld", &peakKib, &beforeKib) != 2) {
      state.SkipWithError("scan_peak_memory failed");
      break;
    }
  }
  state.SetLabel(label);
  state.counters["file_MiB"] = static_cast<double>(FileBytes(file)) / kMiB;
  state.counters["peak_MiB"] = peakKib / 1024.0;
  state.counters["start_MiB"] = beforeKib / 1024.0;
}

BENCHMARK(BM_ScanArticles)
    ->Arg(kLongLines)
    ->Arg(kShortLines512)
    ->Arg(kShortLines1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_WcLines)
    ->Arg(kLongLines)
    ->Arg(kShortLines512)
    ->Arg(kShortLines1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_DetailCommandVsWc)
    ->Arg(kShortLines512)
    ->Arg(kShortLines1024)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(EnvNumber("TESSIK_BENCH_PAIRS", 10));
BENCHMARK(BM_PeakMemory)
    ->Arg(kScanLongLines)
    ->Arg(kScanWithoutLineEnds)
    ->Arg(kRoomsWithLargeIndex)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Prints the usual table and keeps each run's counters and label for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  struct Result {
    std::string label;
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Result& result = results_[run.run_name.function_name][run.run_name.args];
      result.label = run.report_label;
      for (const auto& [name, counter] : run.counters) result.counters[name] = counter.value;
    }
  }

  // Every run of a benchmark, by its argument.
  const std::map<std::string, Result>& Of(const std::string& benchmark) const {
    static const std::map<std::string, Result> kNone;
    auto found = results_.find(benchmark);
    return found == results_.end() ? kNone : found->second;
  }

 private:
  std::map<std::string, std::map<std::string, Result>> results_;
};

double CounterOf(const std::map<std::string, SummaryReporter::Result>& runs, const std::string& args,
                 const char* name) {
  auto run = runs.find(args);
  if (run == runs.end()) return 0;
  auto counter = run->second.counters.find(name);
  return counter == run->second.counters.end() ? 0 : counter->second;
}

void PrintSummary(const SummaryReporter& r) {
  std::printf("\n");
  const auto& scans = r.Of("BM_ScanArticles");
  const auto& wcs = r.Of("BM_WcLines");
  for (const auto& [args, scan] : scans) {
    const double scanSpeed = CounterOf(scans, args, "bytes_per_second") / 1e9;
    const double wcSpeed = CounterOf(wcs, args, "bytes_per_second") / 1e9;
    std::printf("scan in process, %-22s %6.2f GB/s", (scan.label + ":").c_str(), scanSpeed);
    if (wcSpeed > 0) std::printf(", wc -l %6.2f GB/s, scan/wc -l %5.2fx", wcSpeed, scanSpeed / wcSpeed);
    std::printf("\n");
  }
  for (const auto& [args, run] : r.Of("BM_DetailCommandVsWc"))
    std::printf("tessik-cli detail, %-20s %7.0f ms, wc -l %7.0f ms: %5.2fx the speed of wc -l (pairs %.2f to %.2f)\n",
                (run.label + ":").c_str(), run.counters.at("detail_ms"), run.counters.at("wc_ms"),
                run.counters.at("speed_vs_wc"), run.counters.at("speed_min"), run.counters.at("speed_max"));
  for (const auto& [args, run] : r.Of("BM_PeakMemory"))
    std::printf("peak memory, %-36s %7.1f MiB (file %.0f MiB)\n", (run.label + ":").c_str(),
                run.counters.at("peak_MiB"), run.counters.at("file_MiB"));
}

}  // namespace
}  // namespace tessik

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tessik::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessik::PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}

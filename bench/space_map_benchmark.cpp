// What the space map costs beside the collection that makes its rows: a store
// of 10,000 room logs (50 forums of 100 room logs and 100 archives) is
// collected as "詳細情報の一括表示/保存" collects it, and its rows are laid out,
// painted as the window paints them after a resize (a new layout and every
// rectangle and label that fits), and written as SVG.
//
// The store is generated once and kept in the build folder (bench-data/).
// Runs on Qt's offscreen platform; needs no display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/space_map_view.h"
#include "fixtures/room_log_generator.h"
#include "platform/file_system.h"
#include "reports/detail_collection.h"
#include "spacemap/space_map_page.h"
#include "spacemap/space_map_svg.h"
#include "text/format.h"

namespace tessik {
namespace {

constexpr int kForums = 50;
constexpr int kLogsPerKind = 100;  // room logs, and as many archives, per forum
const DateTime kNow = MakeDateTime(2001, 6, 1);

std::string ForumName(int forum) { return Format("F%04d", forum); }

// A small lived-in log: some articles, fetched a few times, some twice.
std::string LogBytes(int forum, int log) {
  fixtures::RoomLogPlan plan;
  const uint64_t seed = static_cast<uint64_t>(forum) * 1000 + static_cast<uint64_t>(log) + 1;
  plan.room = log % 99 + 1;
  plan.name = Format("Room %d-%d", forum, log);
  plan.compacted = MakeDateTime(1997 + static_cast<int>(seed % 4), static_cast<int>(seed % 12) + 1, 1);
  plan.articles = 5 + static_cast<int>(seed * 7919 % 60);
  plan.sessions = 1 + static_cast<int>(seed % 4);
  plan.duplicates = static_cast<int>(seed * 104729 % 40) % (plan.articles / 2 + 1);
  plan.disorder = static_cast<int>(seed % 3);
  plan.seed = seed;
  return fixtures::GenerateRoomLog(plan).bytes;
}

// The log folder of the store, written on first use; a half-written store
// never takes its place.
std::string StoreLogFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(TESSIK_BENCH_DATA) / "map-store";
    const fs::path done = root / "complete";
    if (!fs::exists(done)) {
      std::fprintf(stderr, "Writing %d room logs under %s ...\n", kForums * kLogsPerKind * 2, root.c_str());
      fs::remove_all(root);
      for (int f = 0; f < kForums; ++f) {
        const fs::path forum = root / "LOG" / ForumName(f);
        fs::create_directories(forum);
        for (int i = 0; i < kLogsPerKind; ++i) {
          std::ofstream(forum / Format("MES_%02d.LOG", i), std::ios::binary) << LogBytes(f, i);
          std::ofstream(forum / Format("AR_%05d.LOG", i), std::ios::binary) << LogBytes(f, kLogsPerKind + i);
        }
      }
      std::ofstream(done) << "ok\n";
    }
    return (root / "LOG").string() + "/";
  }();
  return folder;
}

std::vector<ForumEntry> AllForums() {
  std::vector<ForumEntry> forums;
  for (int f = 0; f < kForums; ++f) forums.push_back({ForumName(f), ForumName(f), true});
  return forums;
}

DetailCollection Collect() {
  DetailConditions everyLog;
  everyLog.sizeEnabled = true;
  everyLog.minSizeBytes = 0;
  return CollectDetailsByConditions(LocalFileSystem(), StoreLogFolder(), AllForums(), everyLog);
}

const std::vector<DetailRow>& Rows() {
  static const std::vector<DetailRow> rows = Collect().rows;
  return rows;
}

void BM_CollectDetails(benchmark::State& state) {
  size_t rows = 0;
  for (auto _ : state) rows = Collect().rows.size();
  state.counters["logs"] = static_cast<double>(rows);
}

void BM_MapLayout(benchmark::State& state) {
  size_t laidOut = 0;
  for (auto _ : state) {
    SpaceMapPage page = PlanSpaceMapPage(Rows(), 1280, 800, kNow);
    laidOut = page.layout.logsWithGain;
    benchmark::DoNotOptimize(page.layout.forums.data());
  }
  state.counters["rectangles"] = static_cast<double>(laidOut);
}

// One resize of the window: the page planned for a new size and painted,
// labels measured once beforehand as the window measures them.
void BM_MapResizeAndPaint(benchmark::State& state) {
  TSpaceMapView view;
  view.SetRows(Rows(), kNow);
  const QSize sizes[] = {{1280, 800}, {1100, 760}, {1600, 1000}, {960, 640}};
  QImage image(QSize(1600, 1000), QImage::Format_RGB32);
  size_t frame = 0;
  for (auto _ : state) {
    QPainter painter(&image);
    view.Render(painter, sizes[frame++ % std::size(sizes)]);
  }
}

void BM_MapSvg(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) bytes = SpaceMapSvg(Rows(), 1280, 800, kNow).size();
  state.counters["svg_KiB"] = static_cast<double>(bytes) / 1024;
}

BENCHMARK(BM_CollectDetails)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MapLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_MapResizeAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_MapSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Prints the usual table and keeps each benchmark's time for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }

  double Milliseconds(const std::string& benchmark) const {
    auto found = milliseconds_.find(benchmark);
    return found == milliseconds_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> milliseconds_;
};

void PrintSummary(const SummaryReporter& r) {
  const double collect = r.Milliseconds("BM_CollectDetails");
  std::printf("\n%zu logs, %zu with a rectangle\n", Rows().size(),
              PlanSpaceMapPage(Rows(), 1280, 800, kNow).layout.logsWithGain);
  if (collect <= 0) return;
  std::printf("collection of the rows    %8.1f ms\n", collect);
  for (const auto& [name, label] :
       {std::pair{"BM_MapLayout", "map layout"}, std::pair{"BM_MapResizeAndPaint", "resize: layout and paint"},
        std::pair{"BM_MapSvg", "SVG"}}) {
    const double ms = r.Milliseconds(name);
    if (ms > 0) std::printf("%-25s %8.1f ms  %5.1f %% of the collection\n", label, ms, 100 * ms / collect);
  }
}

}  // namespace
}  // namespace tessik

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tessik::Rows();  // the store written and read once, so every figure is taken warm
  tessik::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessik::PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}

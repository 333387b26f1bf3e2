#!/usr/bin/env bash
# Measures the article scan: how fast ScanArticles reads large room logs, and
# how fast the whole `tessik-cli detail` command is, each beside `wc -l` on the
# same file in the same run (the command and `wc -l` in turn, pair by pair);
# and the peak memory of the readers of large files (a log without line ends,
# a 1 GiB MES.LOG), each in a fresh process. Builds a Release tree in
# build-bench and runs bench/scan_benchmark.
#
# The first run writes the logs to build-bench/bench-data/ (about 3.5 GiB, and
# a sparse 3 GiB file); TESSIK_BENCH_LOG_MIB=N sets the size of the log of
# 60-byte lines (default 1024), TESSIK_BENCH_PAIRS=N the pairs of runs of the
# command and `wc -l` (default 10). Arguments go to the benchmark (for example
# --benchmark_filter=DetailCommand). JOBS limits the build's parallel jobs.
# Run as root on Debian 12: missing packages are installed first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSIK_BUILD_GUI=OFF -DTESSIK_BUILD_TESTS=OFF -DTESSIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target scan_benchmark --parallel "${JOBS:-$(nproc)}"
build-bench/bin/scan_benchmark "$@"

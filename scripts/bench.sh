#!/usr/bin/env bash
# Measures the article scan: how fast ScanArticles reads a large room log,
# beside `wc -l` on the same file in the same run, and the peak memory of one
# scan. Builds a Release tree in build-bench and runs bench/scan_benchmark.
#
# The first run writes a 1 GiB log (about a million articles) to
# build-bench/bench-data/; TESSIK_BENCH_LOG_MIB=N picks another size. Arguments
# go to the benchmark (for example --benchmark_filter=Scan). JOBS limits the
# build's parallel jobs. Run as root on Debian 12: missing packages are
# installed first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSIK_BUILD_GUI=OFF -DTESSIK_BUILD_TESTS=OFF -DTESSIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target scan_benchmark --parallel "${JOBS:-$(nproc)}"
build-bench/bin/scan_benchmark "$@"

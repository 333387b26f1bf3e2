#!/usr/bin/env bash
# Measures the space map: layout, a resize's layout and paint, and the SVG of
# 10,000 logs, beside the collection of the detail rows they come from.
# Builds a Release tree with the window program in build-bench-map and runs
# bench/space_map_benchmark on Qt's offscreen platform. The first run writes
# the store to build-bench-map/bench-data/. Arguments go to the benchmark;
# JOBS limits the build's parallel jobs. Run as root on Debian 12: missing
# packages are installed first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-bench-map -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSIK_BUILD_GUI=ON -DTESSIK_BUILD_TESTS=OFF -DTESSIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench-map --target space_map_benchmark --parallel "${JOBS:-$(nproc)}"
QT_QPA_PLATFORM=offscreen build-bench-map/bin/space_map_benchmark "$@"

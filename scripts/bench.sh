#!/usr/bin/env bash
# The benchmarks, each reported as a ratio to a peer measured in the same run:
#
#   scan         how fast ScanArticles reads large room logs, and how fast the
#                whole `tessik-cli detail` command is, each beside `wc -l` on
#                the same file (the command and `wc -l` in turn, pair by
#                pair); and the peak memory of the readers of large files (a
#                log without line ends, a 1 GiB MES.LOG), each in a fresh
#                process (bench/scan_benchmark; the first run writes the logs
#                to build-bench/bench-data/, about 3.5 GiB and a sparse 3 GiB
#                file; TESSIK_BENCH_LOG_MIB=N sets the size of the log of
#                60-byte lines (default 1024), TESSIK_BENCH_PAIRS=N the pairs
#                of runs (default 10); arguments go to the benchmark, for
#                example --benchmark_filter=DetailCommand)
#   collections  tessik-cli's details-by-conditions over a store of 1,000 logs
#                of 2 MiB in 20 forums (written once to build-bench/bench-data/):
#                two jobs against one, a run with the cache against one
#                without, the peak memory with two jobs, and every output
#                compared byte for byte
#
# TESSIK_BENCH=scan or TESSIK_BENCH=collections runs only that one (default:
# both); TESSIK_BENCH_REPEAT=N repeats each timed run of the collections N
# times (default 5). Builds a Release tree in build-bench. JOBS limits the
# build's parallel jobs.
# Run as root on Debian 12: missing packages are installed first.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_NUMERIC=C  # times with a decimal point

which="${TESSIK_BENCH:-all}"
repeat="${TESSIK_BENCH_REPEAT:-5}"

scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSIK_BUILD_GUI=OFF -DTESSIK_BUILD_TESTS=OFF -DTESSIK_BUILD_BENCHMARKS=ON >/dev/null

if [ "$which" = all ] || [ "$which" = scan ]; then
  cmake --build build-bench --target scan_benchmark --parallel "${JOBS:-$(nproc)}"
  build-bench/bin/scan_benchmark "$@"
fi

[ "$which" = all ] || [ "$which" = collections ] || exit 0

cmake --build build-bench --target tessik-cli tessik-make-bench-store --parallel "${JOBS:-$(nproc)}"
data=build-bench/bench-data
store="$data/store"
if [ ! -f "$store/.complete" ]; then
  rm -rf "$store"
  echo "Writing the store of 1,000 logs of 2 MiB in 20 forums to $store ..."
  build-bench/bin/tessik-make-bench-store "$store"
  touch "$store/.complete"
fi
host="$store/Tarvello/"
out="$data/collections"
rm -rf "$out"
mkdir -p "$out"
export XDG_CACHE_HOME="$PWD/$out/cache"
command=(build-bench/bin/tessik-cli --host "$host" --now "2001/02/03 04:05:06"
         details-by-conditions --all --min-size-kb 0)

# timed NAME STDOUT OPTIONS...: one run, its standard output in STDOUT;
# prints the seconds it took (to the microsecond: a cached run takes
# hundredths) and its peak memory in KiB.
timed() {
  local name="$1" stdout="$2"
  shift 2
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$out/$name.time" "${command[@]}" "$@" >"$stdout"
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" -v m="$(cat "$out/$name.time")" 'BEGIN { printf "%.4f %s\n", e - s, m }'
}
# run NAME OPTIONS...: the report to standard output (UTF-8, for the
# terminal), kept in $out/NAME.out.
run() {
  local name="$1"
  shift
  timed "$name" "$out/$name.out" "$@"
}
# run_saved NAME OPTIONS...: the report saved with -o $out/NAME.txt, which
# replaces a file only once the new one is on the disk (two fsyncs).
run_saved() {
  local name="$1"
  shift
  timed "$name" /dev/null "$@" -o "$out/$name.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The page cache warm for every run: one untimed read of the whole store,
# saved as the reference for the runs saved with -o.
"${command[@]}" --no-cache --jobs 2 -o "$out/warm.txt" >/dev/null

one=() two=() cached=() saved=() memory=()
# Fills the cache, reading every log: the reference for standard output.
run first-cached --jobs 2 >/dev/null
for i in $(seq "$repeat"); do
  # Each pair in turns, so that a burst of load on the machine hits both.
  read -r t m < <(run one-$i --jobs 1 --no-cache); one+=("$t")
  read -r t m < <(run two-$i --jobs 2 --no-cache); two+=("$t"); memory+=("$m")
  read -r t m < <(run cached-$i --jobs 2); cached+=("$t")
  read -r t m < <(run_saved saved-$i --jobs 2); saved+=("$t")
done

different=0
for file in "$out"/*.out; do
  cmp -s "$file" "$out/first-cached.out" || { echo "DIFFERENT: $file"; different=1; }
done
for file in "$out"/*.txt; do
  cmp -s "$file" "$out/warm.txt" || { echo "DIFFERENT: $file"; different=1; }
done

m_one=$(printf '%s\n' "${one[@]}" | median)
m_two=$(printf '%s\n' "${two[@]}" | median)
m_cached=$(printf '%s\n' "${cached[@]}" | median)
m_saved=$(printf '%s\n' "${saved[@]}" | median)
m_memory=$(printf '%s\n' "${memory[@]}" | sort -n | tail -1)

echo
echo "details-by-conditions --all --min-size-kb 0 on $(find "$store" -name '*.LOG' ! -name MES.LOG | wc -l) logs," \
     "$repeat runs each (seconds, every run):"
echo "  --jobs 1 --no-cache: ${one[*]}"
echo "  --jobs 2 --no-cache: ${two[*]}"
echo "  --jobs 2, cached:    ${cached[*]}"
echo "  the same, with -o:   ${saved[*]}"
awk -v a="$m_one" -v b="$m_two" 'BEGIN { printf "two jobs against one (medians): %.2fx (goal: at least 1.8x)\n", a / b }'
awk -v a="$m_two" -v b="$m_cached" \
    'BEGIN { printf "cached against uncached, two jobs (medians): %.1fx (goal: at least 20x)\n", a / b }'
awk -v a="$m_two" -v b="$m_saved" \
    'BEGIN { printf "the same, the cached run saving its report with -o (medians): %.1fx\n", a / b }'
awk -v k="$m_memory" 'BEGIN { printf "peak memory with two jobs, no cache: %.1f MiB (goal: below 100 MiB)\n", k / 1024 }'
if [ "$different" = 0 ]; then
  echo "outputs: all $(ls "$out"/*.out | wc -l) on standard output and all $(ls "$out"/*.txt | wc -l) saved with -o" \
       "identical byte for byte"
else
  echo "outputs: NOT identical"
  exit 1
fi

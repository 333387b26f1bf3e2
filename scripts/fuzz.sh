#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz, niced and one at a time, each over its
# corpus in tests/fuzz/corpus/<reader>/ with the dictionary tests/fuzz/tessik.dict.
#
#   scripts/fuzz.sh [--no-merge] [TARGET|all] [SECONDS]
#
# TARGET is a reader ("article_scan") or its executable ("fuzz_article_scan");
# "all", the default, runs every target in turn. Each target runs for SECONDS
# (default 60) or TESSIK_FUZZ_RUNS executions (default 10 million), whichever
# comes first. Inputs that reach new code are then merged into the corpus;
# --no-merge leaves the corpus as it is (CI). At the end a table gives, per
# target, the executions and executions per second. A finding (a crash, a
# failed property, a leak, a hang, a sanitizer report) fails the run; its input
# is kept in build-fuzz/findings/ and replays with build-fuzz/bin/fuzz_<reader> FILE.
# Builds the "fuzz" preset first (clang); run as root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

merge=1
if [ "${1:-}" = "--no-merge" ]; then
  merge=0
  shift
fi
target=${1:-all}
seconds=${2:-60}
runs=${TESSIK_FUZZ_RUNS:-10000000}

scripts/install-deps.sh
cmake --preset fuzz -DTESSIK_WERROR=ON >/dev/null
cmake --build --preset fuzz

all=$(cd tests/fuzz/corpus && ls -d -- */ | tr -d /)
if [ "$target" = all ]; then
  readers=$all
else
  readers=${target#fuzz_}
  [ -d "tests/fuzz/corpus/$readers" ] || { echo "No fuzz target $target; there are: $(echo $all)" >&2; exit 2; }
fi

work=build-fuzz/campaign
mkdir -p "$work" build-fuzz/findings
# Leaks count as findings; a slow input (10 s) counts as a hang.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

rows=()
passed=0
failed=0
for reader in $readers; do
  corpus=tests/fuzz/corpus/$reader
  fresh=$work/$reader
  rm -rf "$fresh"
  mkdir -p "$fresh"
  log=$work/$reader.log
  echo "== fuzz_$reader: up to $seconds s or $runs executions"
  status=0
  # New inputs go to the fresh folder; the corpus is only read.
  nice -n 19 "build-fuzz/bin/fuzz_$reader" "$fresh" "$corpus" -dict=tests/fuzz/tessik.dict \
    -max_total_time="$seconds" -runs="$runs" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$reader-" >"$log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    echo "fuzz_$reader FAILED (exit $status); its output:" >&2
    tail -n 60 "$log" >&2
    rows+=("| fuzz_$reader | ${executions:-?} | ${speed:-?} | finding in build-fuzz/findings/ |")
    continue
  fi
  passed=$((passed + 1))
  if [ "$merge" = 1 ] && [ -n "$(ls -A "$fresh")" ]; then
    before=$(ls "$corpus" | wc -l)
    nice -n 19 "build-fuzz/bin/fuzz_$reader" -merge=1 -max_len=8192 "$corpus" "$fresh" >"$work/$reader.merge.log" 2>&1
    echo "   corpus: $before -> $(ls "$corpus" | wc -l) inputs"
  fi
  rows+=("| fuzz_$reader | $executions | $speed | no finding |")
done

echo
echo "| target | executions | exec/s | result |"
echo "|---|---:|---:|---|"
printf '%s\n' "${rows[@]}"
echo
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

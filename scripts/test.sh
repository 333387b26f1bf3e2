#!/usr/bin/env bash
# Builds everything and runs every test. Run as root on a fresh Debian 12.
#
#   scripts/test.sh [default] [sanitize] [fuzz]
#
# Three stages, all of them when none is named:
#   default   the normal build and the whole test suite (CTest)
#   sanitize  the same suite built with AddressSanitizer and
#             UndefinedBehaviorSanitizer (preset "sanitize")
#   fuzz      every fuzz target over its corpus for TESSIK_FUZZ_SECONDS
#             (default 10) each, corpus left as it is (scripts/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(default sanitize fuzz)

scripts/install-deps.sh
for stage in "${stages[@]}"; do
  echo "=== $stage"
  case $stage in
    default)
      cmake --preset default -DTESSIK_BUILD_GUI=ON -DTESSIK_WERROR=ON >/dev/null
      cmake --build --preset default
      QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
      ;;
    sanitize)
      cmake --preset sanitize -DTESSIK_WERROR=ON >/dev/null
      cmake --build --preset sanitize
      ctest --preset sanitize -j "$(nproc)"
      ;;
    fuzz)
      scripts/fuzz.sh --no-merge all "${TESSIK_FUZZ_SECONDS:-10}"
      ;;
    *)
      echo "Unknown stage $stage: default, sanitize or fuzz" >&2
      exit 2
      ;;
  esac
done

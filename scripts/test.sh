#!/usr/bin/env bash
# Builds everything and runs every test. Run as root on a fresh Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default -DTESSIK_BUILD_GUI=ON -DTESSIK_WERROR=ON >/dev/null
cmake --build --preset default
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"

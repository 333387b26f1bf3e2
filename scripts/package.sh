#!/usr/bin/env bash
# Builds the Debian package: a Release build for the prefix /usr in
# build-package/, which CPack packs into build-package/tessik_<version>_<arch>.deb
# (install it with `apt-get install ./build-package/tessik_*.deb`). Arguments
# go to the configure step (for example -DCMAKE_CXX_COMPILER_LAUNCHER=ccache);
# JOBS limits the build's parallel jobs. Run as root on Debian 12: missing
# packages are installed first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTESSIK_BUILD_GUI=ON -DTESSIK_BUILD_TESTS=OFF -DTESSIK_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
rm -f "$build"/tessik_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
ls "$build"/tessik_*.deb

#!/usr/bin/env bash
# Builds the program and runs it. Run as root on a fresh Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

# A demo store, so a newcomer sees every feature work without the host installed.
demo=build/demo
[ -d "$demo" ] || build/bin/tessik-make-demo "$demo"
build/bin/tessik-cli --host "$demo/host" forums

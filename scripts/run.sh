#!/usr/bin/env bash
# Builds the program and runs it. Run as root on a fresh Debian 12.
# Where no Tarvello 97 is installed, the program starts on a demo host.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default -DTESSIK_BUILD_GUI=ON >/dev/null
# Only what runs here: the two programs and the demo builder, not the tests.
cmake --build --preset default --target tessik tessik-cli tessik-make-demo

# A demo store, so a newcomer sees every feature work without the host installed.
demo=build/demo
[ -d "$demo" ] || build/bin/tessik-make-demo "$demo"

# The host is looked for in the Wine prefix ($WINEPREFIX, else ~/.wine); the
# command-line tool's search is the program's own. Without a host there, the
# demo's prefix stands in.
if [ -z "${WINEPREFIX:-}" ] && ! build/bin/tessik-cli forums >/dev/null 2>&1; then
  echo "No Tarvello 97 installation found: the demo host in $demo stands in."
  export WINEPREFIX="$PWD/$demo/wine"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window"
  echo "program build/bin/tessik cannot open. The command-line tool does the same work:"
  echo "  build/bin/tessik-cli --host $demo/host forums"
  echo "  build/bin/tessik-cli --host $demo/host rooms FTARV"
  echo "  build/bin/tessik-cli --host $demo/host detail FTARV MES_01.LOG"
  echo "  build/bin/tessik-cli --host $demo/host details-by-conditions --all --min-gain 32768 --sort gain --descending"
  echo "  build/bin/tessik-cli --help"
  echo "A taste, the demo's forums and the logs most worth compacting:"
  build/bin/tessik-cli --host "$demo/host" forums
  echo
  build/bin/tessik-cli --host "$demo/host" details-by-conditions --all --min-gain 32768 --sort gain --descending
  exit 0
fi

exec build/bin/tessik

#!/usr/bin/env bash
# Pictures of the windows on the demo store, taken under a virtual X display:
# build/screenshots/main-window.png, detail-window.png, detail-list-window.png,
# detail-list-hint.png, condition-dialog.png, detail-list-all.png,
# map-window.png, map-window-tip.png, save-dialog.png, map-save-dialog.png,
# replace-question.png, host-folder-refused.png, folder-browser.png and
# help-viewer.png; and map.svg, the map as the core writes it without Qt, with
# map-svg.png, that file drawn by rsvg-convert.
# Usage: scripts/screenshot.sh [FORUM-ROW]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  scripts/install-deps.sh
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target tessik-screenshot tessik-make-demo

demo="$build/demo"
[ -d "$demo" ] || "$build/bin/tessik-make-demo" "$demo"

# The demo host is found where Wine keeps it.
export WINEPREFIX="$PWD/$demo/wine"

out="$build/screenshots"
mkdir -p "$out"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  "$build/bin/tessik-screenshot" "$demo/host" "$out" "${1:-0}"
rsvg-convert -o "$out/map-svg.png" "$out/map.svg"
echo "Saved $out/main-window.png, detail-window.png, detail-list-window.png, detail-list-hint.png,"
echo "condition-dialog.png, detail-list-all.png, map-window.png, map-window-tip.png, save-dialog.png,"
echo "map-save-dialog.png, replace-question.png, host-folder-refused.png, folder-browser.png,"
echo "help-viewer.png, map.svg and map-svg.png"

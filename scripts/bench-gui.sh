#!/usr/bin/env bash
# The window program's benchmark, on a virtual X display with openbox that it
# starts itself, each figure a ratio to a peer measured in the same run, pair
# by pair (the two in turn, so that a burst of load on the machine hits both):
#
#   start-up     from the start of `tessik` to its main window shown, beside
#                a bare Qt Widgets program showing one Japanese label
#                (bench/bare_window.cpp)
#   collections  on a store of 1,000 logs of 2 MiB in 20 forums whose host is
#                installed in a Wine prefix (written once to
#                build-bench-gui/bench-data/, 2 GiB): the window's collection
#                under conditions (every forum checked, the size condition at
#                its 300 KB) from the Enter that confirms the condition dialog
#                to the detail list shown, beside `tessik-cli
#                details-by-conditions --all --min-size-kb 300`; and the detail
#                list of one forum of 50 logs ("詳細情報一括表示(&D)") beside
#                `tessik-cli details FORUM` (both run from the File menu);
#                each with the cache of analyses
#                filled, and with it emptied before every run
#
# A window counts as shown when it and its frame are mapped, as the window
# manager has them; bench/window_clock.cpp looks every 5 ms, and at once when
# a window is mapped. The program is driven as a user drives it: a click in
# the forum list, Insert, the File menu and the access keys, sent as X key
# events through the XTEST extension. The figures are medians of TESSIK_BENCH_PAIRS (10) pairs.
#
# Builds a Release tree in build-bench-gui (JOBS limits the build's parallel
# jobs). Run as root on Debian 12: missing packages are installed first.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_NUMERIC=C  # times with a decimal point

pairs="${TESSIK_BENCH_PAIRS:-10}"
build=build-bench-gui

scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DTESSIK_BUILD_GUI=ON -DTESSIK_BUILD_TESTS=OFF -DTESSIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target tessik tessik-cli tessik-make-bench-store bare_window window-clock \
  --parallel "${JOBS:-$(nproc)}"
bin="$PWD/$build/bin"
clock="$bin/window-clock"

data="$PWD/$build/bench-data"
store="$data/store"
if [ ! -f "$store/.complete" ]; then
  rm -rf "$store"
  echo "Writing the store of 1,000 logs of 2 MiB in 20 forums, in a Wine prefix, to $store ..."
  "$bin/tessik-make-bench-store" --wine "$store" >/dev/null
  touch "$store/.complete"
fi
out="$data/gui"
rm -rf "$out"
mkdir -p "$out"

# Both programs find the host in the prefix and keep their analyses apart
# from the user's; the window program keeps its settings beside itself.
export WINEPREFIX="$store/wine"
export XDG_CACHE_HOME="$out/cache"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
host="$WINEPREFIX/drive_c/Program Files/Tarvello/"
rm -f "$bin/Tessik.INI"

# The display and its window manager, ended with the script: a display
# number nobody uses, the server kept when its clients come and go; tried
# again when either does not stay up.
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT
start_display() {
  local n
  for _ in $(seq 20); do
    n=$((200 + RANDOM % 700))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox >"$out/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  sleep 1
  if kill -0 "$xvfb" 2>/dev/null && kill -0 "$wm" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
    pids+=("$xvfb" "$wm")
    return 0
  fi
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
  return 1
}
for try in 1 2 3 4 5; do
  start_display && break
  [ "$try" = 5 ] && { echo "no X display with openbox came up" >&2; exit 1; }
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
# ratio A B: A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# report NAME GOAL PROGRAM-TIMES PEER-TIMES: the medians, their ratio and the
# range of the pairs' ratios.
report() {
  local name="$1" goal="$2"
  local -a mine peer
  read -r -a mine <<<"$3"
  read -r -a peer <<<"$4"
  local m p lo hi r i
  m=$(printf '%s\n' "${mine[@]}" | median)
  p=$(printf '%s\n' "${peer[@]}" | median)
  lo="" hi=""
  for i in "${!mine[@]}"; do
    r=$(ratio "${mine[$i]}" "${peer[$i]}")
    [ -z "$lo" ] || awk -v a="$r" -v b="$lo" 'BEGIN { exit !(a < b) }' && lo=$r
    [ -z "$hi" ] || awk -v a="$r" -v b="$hi" 'BEGIN { exit !(a > b) }' && hi=$r
  done
  printf '%-44s %7s ms beside %7s ms: %sx (pairs %s to %s; goal %s)\n' "$name" "$(ms "$m")" "$(ms "$p")" \
    "$(ratio "$m" "$p")" "$lo" "$hi" "$goal"
}

main_title="Tarvello 97のﾛｸﾞのｺﾝﾊﾟｸﾄ化を支援するﾂｰﾙ"
conditions_title="詳細情報一括表示する条件の指定"

# Start-up, the two programs in turn. The page cache is warmed by one start each.
"$clock" start bare-window -- "$bin/bare_window" >/dev/null
"$clock" start "$main_title" -- "$bin/tessik" >/dev/null
bare=() started=()
for i in $(seq "$pairs"); do
  bare+=("$("$clock" start bare-window -- "$bin/bare_window")")
  started+=("$("$clock" start "$main_title" -- "$bin/tessik")")
done

# The collections: one running window program, driven from its keyboard.
"$bin/tessik" >"$out/tessik.log" 2>&1 &
tessik=$!
pids+=("$tessik")
"$clock" wait "$main_title"
window=$(xdotool search --name "^Tarvello 97" | head -1)
# A click in the forum list gives it the focus; Home selects its first forum,
# whose rooms are listed, and Insert checks every forum.
xdotool mousemove --window "$window" 60 160 click 1
sleep 0.3
xdotool key Home
sleep 0.3
xdotool key Insert
sleep 0.3
forum=FBENCH01
all_forums="FBENCH01 FBENCH02 "

cli=("$bin/tessik-cli" --host "$host")
# gui KEY TITLE: the window's command run by KEY, timed until the list TITLE
# shows, then the list closed again.
gui() {
  "$clock" key "$1" "$2"
  xdotool key Escape
  "$clock" gone "$2"
  sleep 0.1
}
# conditions: the condition dialog opened from the File menu, the size
# condition checked the first time; its Enter is timed by gui Return.
checked=0
conditions() {
  xdotool key alt+f
  sleep 0.1
  xdotool key j
  "$clock" wait "$conditions_title"
  if [ "$checked" = 0 ]; then
    xdotool key alt+s
    checked=1
  fi
  sleep 0.1
}
# forum_item: the File menu's third item, the detail list of the forum shown
# ("詳細情報一括表示(&D)" is the same command, but a button's access key
# clicks it a tenth of a second later, as the pressed button is shown).
forum_item() {
  xdotool key alt+f
  sleep 0.1
  xdotool key Down Down
  sleep 0.1
}
empty_cache() { rm -rf "$XDG_CACHE_HOME/Tessik"; }
cli_all() { "$clock" run "$1" -- "${cli[@]}" details-by-conditions --all --min-size-kb 300; }
cli_one() { "$clock" run "$1" -- "${cli[@]}" details "$forum"; }

# One untimed run of each fills the page cache and the cache of analyses.
cli_all "$out/warm.out" >/dev/null
conditions
gui Return "$all_forums" >/dev/null

all_cli=() all_gui=() one_cli=() one_gui=()
for i in $(seq "$pairs"); do
  all_cli+=("$(cli_all "$out/all-$i.out")")
  conditions
  all_gui+=("$(gui Return "$all_forums")")
  one_cli+=("$(cli_one "$out/one-$i.out")")
  forum_item
  one_gui+=("$(gui Return "$forum")")
done
all_cli_fresh=() all_gui_fresh=() one_cli_fresh=() one_gui_fresh=()
for i in $(seq "$pairs"); do
  empty_cache
  all_cli_fresh+=("$(cli_all "$out/all-fresh-$i.out")")
  empty_cache
  conditions
  all_gui_fresh+=("$(gui Return "$all_forums")")
  empty_cache
  one_cli_fresh+=("$(cli_one "$out/one-fresh-$i.out")")
  empty_cache
  forum_item
  one_gui_fresh+=("$(gui Return "$forum")")
done

echo
echo "$pairs pairs each, on $(nproc) cores (seconds, every run):"
echo "  bare window start:           ${bare[*]}"
echo "  tessik start:                ${started[*]}"
echo "  all forums, CLI cached:      ${all_cli[*]}"
echo "  all forums, window cached:   ${all_gui[*]}"
echo "  all forums, CLI fresh:       ${all_cli_fresh[*]}"
echo "  all forums, window fresh:    ${all_gui_fresh[*]}"
echo "  one forum, CLI cached:       ${one_cli[*]}"
echo "  one forum, window cached:    ${one_gui[*]}"
echo "  one forum, CLI fresh:        ${one_cli_fresh[*]}"
echo "  one forum, window fresh:     ${one_gui_fresh[*]}"
echo
report "start-up, main window shown, beside bare Qt" "1.3x" "${started[*]}" "${bare[*]}"
report "1,000 logs under conditions, cached" "1.5x" "${all_gui[*]}" "${all_cli[*]}"
report "1,000 logs under conditions, cache emptied" "1.5x" "${all_gui_fresh[*]}" "${all_cli_fresh[*]}"
report "one forum of 50 logs, cached" "1.5x" "${one_gui[*]}" "${one_cli[*]}"
report "one forum of 50 logs, cache emptied" "1.5x" "${one_gui_fresh[*]}" "${one_cli_fresh[*]}"

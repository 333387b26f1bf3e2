#!/usr/bin/env bash
# Runs the install rules into a scratch prefix and checks the tree a package
# is made of: every file in its usual place, the desktop entry and the
# AppStream data valid, the manual pages readable, both programs' versions,
# and that the installed window program keeps its settings in the user's
# configuration folder although it could write beside itself.
# Usage: install_tree_test.sh BUILD_DIR VERSION APPSTREAM_ID WITH_WINDOW_PROGRAM(ON|OFF) ICON_SIZE...
set -euo pipefail

build=$1 version=$2 appstream_id=$3 window=$4
shift 4
icon_sizes=("$@")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/tessik-cli
  share/man/man1/tessik-cli.1.gz
  share/bash-completion/completions/tessik-cli
)
if [ "$window" = ON ]; then
  expected+=(
    bin/tessik
    share/doc/tessik/Tessik.TXT
    share/man/man1/tessik.1.gz
    share/applications/tessik.desktop
    "share/metainfo/$appstream_id.metainfo.xml"
    share/icons/hicolor/scalable/apps/tessik.svg
  )
  for size in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/tessik.png"); done
fi
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for program in bin/tessik-cli bin/tessik; do
  [ ! -f "$prefix/$program" ] || [ -x "$prefix/$program" ] || fail "not executable: $program"
done
# Nothing beyond the list: a stray file would land in the package unnoticed.
# (A here-string, not a pipe: grep -q leaving early would break the pipe.)
expected_list=$(printf '%s\n' "${expected[@]}")
while IFS= read -r file; do
  grep -qxF -- "$file" <<<"$expected_list" || fail "installed but not expected: $file"
done < <(cd "$prefix" && find . -type f -printf '%P\n' | sort)

# Each picture has the size its folder names (PNG: width and height at bytes 16 to 23).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
if [ "$window" = ON ]; then
  for size in "${icon_sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/tessik.png
    [ ! -f "$png" ] || [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is $(png_size "$png")"
  done
  desktop-file-validate "$prefix/share/applications/tessik.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$prefix/share/metainfo/$appstream_id.metainfo.xml" >"$scratch/appstream.txt" ||
    { cat "$scratch/appstream.txt"; fail "appstreamcli validate"; }
fi

for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

[ "$("$prefix/bin/tessik-cli" --version)" = "tessik-cli $version" ] || fail "tessik-cli --version"
if [ "$window" = ON ]; then
  [ "$("$prefix/bin/tessik" --version)" = "tessik $version" ] || fail "tessik --version"
fi

# The installed window program, started and ended from outside as a session's
# end would: its settings go to $XDG_CONFIG_HOME/Tessik/, not into bin/,
# which this user can write.
if [ "$window" = ON ]; then
  home=$scratch/home
  mkdir -p "$home" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$scratch/runtime WINEPREFIX=$home/no-wine \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/tessik" &
  pid=$!
  # SIGTERM is sent once the program catches it (its bit in SigCgt), so it
  # leaves through its normal exit path and writes the settings.
  for _ in $(seq 600); do
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    (((16#${mask:-0} >> 14) & 1)) && break
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || fail "tessik ended with status $?"
  [ -f "$home/config/Tessik/Tessik.INI" ] || fail "no settings in \$XDG_CONFIG_HOME/Tessik/"
  [ ! -e "$prefix/bin/Tessik.INI" ] || fail "settings written beside the installed executable"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures checks of the installed tree failed"
  exit 1
fi
echo "The installed tree under $prefix is complete and valid."

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# any of them is missing. Run as root on Debian 12.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  clang libfuzzer-14-dev libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libsqlite3-dev
  nlohmann-json3-dev libcsv-dev librsvg2-bin time
  fonts-noto-cjk fonts-ipafont-gothic qt6-translations-l10n
  xvfb xauth openbox xdotool x11-utils libxtst-dev
  desktop-file-utils appstream groff-base bash-completion
  dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

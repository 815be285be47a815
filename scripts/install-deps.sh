#!/usr/bin/env bash
# Installs, with apt-get and only when missing, everything the build, the tests,
# the benchmarks, the fuzz targets (clang and its sanitizer run times) and the
# editor need. Safe to run repeatedly.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-14-dev
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
  libcurl4-openssl-dev ca-certificates libjpeg62-turbo-dev libpng-dev zlib1g-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth
  fonts-wqy-microhei fonts-arphic-uming fonts-noto-cjk fonts-liberation fontconfig libfontconfig-dev
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

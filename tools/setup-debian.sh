#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libfontconfig-dev librsvg2-bin
  fonts-noto-cjk fonts-ipaexfont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool sqlite3
  python3-numpy python3-pil
  clang-14 libclang-rt-14-dev
  lintian appstream desktop-file-utils help2man
  emscripten nodejs chromium fonttools python3-brotli ffmpeg
  firefox-esr webkit2gtk-driver
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

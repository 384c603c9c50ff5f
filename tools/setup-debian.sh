#!/usr/bin/env bash
# Installs the Debian packages that are missing, as root or through sudo.
#   tools/setup-debian.sh play   what building and playing the desktop game needs (tools/play.sh)
#   tools/setup-debian.sh        that and what the tests, the web build and the packages need
set -euo pipefail
# The desktop build: compiler, CMake, SDL2, SQLite, JSON, fontconfig, the SVG rasteriser and
# a Japanese font. No browser, toolchain for the web, or test tool belongs here (CI checks).
play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libfontconfig-dev librsvg2-bin
  fonts-noto-cjk
)
# The tests, the sanitizers, the web build and its browser tests, the package checks.
# One package a line, so additions merge cleanly.
test=(
  fonts-ipaexfont-gothic
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  xvfb
  xauth
  xdotool
  sqlite3
  python3-numpy
  python3-pil
  clang-14
  libclang-rt-14-dev
  lintian
  appstream
  desktop-file-utils
  help2man
  devscripts
  man-db
  iproute2
  emscripten
  nodejs
  chromium
  fonttools
  python3-brotli
  ffmpeg
  firefox-esr
  webkit2gtk-driver
)
case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  all)
    packages=("${play[@]}" "${test[@]}")
    # Debian's nodejs comes without npm; an npm from elsewhere conflicts with Debian's.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  list-play) printf '%s\n' "${play[@]}"; exit 0 ;;
  *) echo "usage: tools/setup-debian.sh [play]" >&2; exit 2 ;;
esac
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

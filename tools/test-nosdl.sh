#!/usr/bin/env bash
# The headless driver without the desktop: a second build with MZ_DESKTOP=OFF (no SDL, no
# fontconfig) builds only the program and plays every script story and the scene check on it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-nosdl
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMZ_WERROR=ON -DMZ_DESKTOP=OFF \
  -DMZ_BENCH=OFF >/dev/null
cmake --build "$build" --target mizunagi
if ldd "$build/mizunagi" | grep -iE 'libSDL|fontconfig'; then
  echo "the build without the desktop links the desktop's libraries"
  exit 1
fi
cd "$build"
ctest --output-on-failure -j "$(nproc)" -R '^(script|sample|check_scenes|nodesktop)\.?'

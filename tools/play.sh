#!/usr/bin/env bash
# Sets up (only what playing needs), builds and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMZ_TESTS=OFF -DMZ_BENCH=OFF >/dev/null
cmake --build build --target mizunagi
exec build/mizunagi "$@"

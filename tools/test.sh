#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMZ_WERROR=ON -DMZ_TESTS=ON -DMZ_BENCH=ON >/dev/null
cmake --build build
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
../tools/test-nosdl.sh  # the driver in a build without the desktop
../tools/test-web.sh   # the browser build and its tests in chromium
../tools/test-package.sh  # the release files: the package installed, played, purged; the web bundle served
../tools/test-reliability.sh  # sanitizers, a kill after every write, the monkey, the fuzzers

#!/usr/bin/env bash
# Builds the game for the browser (Debian's emscripten; no SDL, no SQLite): the players' site in
# build-web/site/ and the test site, the same with the browser tests' hooks, in build-web/site-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
# Debian's Emscripten finds its JavaScript tools among Debian's Node.js modules.
if [ -z "${NODE_PATH:-}" ]; then
  NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep -m1 '/nodejs/acorn$')")
  export NODE_PATH
fi
py=/usr/bin/python3; [ -x "$py" ] || py=python3  # Debian's, which has fonttools
# WebAssembly's own exceptions (no JS trampoline around every call that may throw), -Oz and
# link-time optimisation: the smallest and, at this size, the quickest to start
# (docs/performance.md).
exceptions=-fwasm-exceptions
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMZ_RELEASE_SETTINGS="${MZ_RELEASE_SETTINGS:-$PWD/packaging/release.conf}" \
  -DMZ_DESKTOP=OFF -DMZ_SQLITE=OFF -DMZ_TESTS=OFF -DMZ_BENCH=OFF -DMZ_WERROR=ON \
  -Dnlohmann_json_DIR="$PWD/cmake/web-json" -DMZ_WEB_EXCEPTIONS=$exceptions "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS=-fcoroutines-ts -Wno-deprecated-experimental-coroutine $exceptions -flto" \
  -DCMAKE_EXE_LINKER_FLAGS=-flto >/dev/null
cmake --build build-web
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-web/CMakeCache.txt)
"$py" tools/web/make_site.py "$PWD" build-web build-web/site "$version" build-web/site-test

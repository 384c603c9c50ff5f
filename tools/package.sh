#!/usr/bin/env bash
# Builds the release files into dist/: mizunagi_<version>_amd64.deb, the screenshots its
# metainfo lists, and mizunagi-web-<version>.tar.gz when the web build is there.
#   tools/package.sh [--release]
# The package is built in a folder of its own (BUILD_DIR, default build-package) with fixed
# options: Release, Debian's hardening flags, no tests, benchmarks or development aids.
# --release first checks that the release settings (MZ_RELEASE_SETTINGS, default
# packaging/release.conf) hold no placeholder, and refuses to build while one does.
set -euo pipefail
cd "$(dirname "$0")/.."
release=0
for arg in "$@"; do
  case "$arg" in
    --release) release=1 ;;
    *) echo "usage: tools/package.sh [--release]" >&2; exit 2 ;;
  esac
done
settings=${MZ_RELEASE_SETTINGS:-$PWD/packaging/release.conf}
if [ "$release" -eq 1 ]; then
  cmake -DMZ_RELEASE_SETTINGS="$settings" -P cmake/release.cmake >/dev/null ||
    { echo "package.sh: no release while a setting is a placeholder" >&2; exit 1; }
fi
build=${BUILD_DIR:-build-package}
for tool in help2man dpkg-shlibdeps dpkg-buildflags rsvg-convert cpack; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
done
# The package's dates are the last commit's, so a release rebuilds to the same files.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

# Debian's hardening: stack protector, _FORTIFY_SOURCE, -z relro -z now; stack-clash and
# control-flow protection are added where this dpkg (before 1.22) leaves them out.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
case "$cxxflags" in *-fstack-clash-protection*) ;; *) cxxflags="$cxxflags -fstack-clash-protection" ;; esac
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  case "$cxxflags" in *-fcf-protection*) ;; *) cxxflags="$cxxflags -fcf-protection" ;; esac
  # Debian 12's C start files (crti.o, crtn.o, Scrt1.o) carry no IBT/SHSTK marks, so the
  # linker would drop the program's own: mark it as its code is built.
  ldflags="$ldflags -Wl,-z,ibt -Wl,-z,shstk"
fi
# GCC 12 at -O3 warns of overlapping copies inside libstdc++'s string concatenation, which
# cannot happen (GCC bug 105651); the warning is off for this build only.
case "$($(command -v c++) -dumpversion 2>/dev/null)" in 12*) cxxflags="$cxxflags -Wno-restrict" ;; esac
cmake --fresh -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMZ_WERROR=ON \
  -DMZ_TESTS=OFF -DMZ_BENCH=OFF -DMZ_DEV_AIDS=OFF -DMZ_RELEASE_SETTINGS="$settings" \
  "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build" --target mizunagi mz_package_files
version=$("$build/mizunagi" --version | cut -d' ' -f2)
mkdir -p dist
rm -f dist/mizunagi_*.deb "$build"/cpack/mizunagi_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
cp "$build/cpack/mizunagi_${version}_amd64.deb" dist/
echo "dist/mizunagi_${version}_amd64.deb"

# The screenshots the metainfo points at, to publish beside the web bundle.
mkdir -p dist/screenshots
"$build/mizunagi" --headless --fresh --data-dir "$build/package-shots" --assets "$build/assets" \
  --screen 720x1280 --script - >/dev/null <<SHOTS
frames 1
wait 1
screenshot $PWD/dist/screenshots/title.png
tap TitleMgr PushBtn NEWGAME
wait 1
tap TitleMgr PushBtn S_START
wait 2.8
expect room == A
screenshot $PWD/dist/screenshots/room.png
SHOTS
echo "dist/screenshots/"

# The web bundle: the built site in one folder named after the version, for a static host.
if [ -x tools/build-web.sh ]; then
  MZ_RELEASE_SETTINGS="$settings" tools/build-web.sh
  site=build-web/site
  web_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-web/CMakeCache.txt)
  [ "$web_version" = "$version" ] || { echo "package.sh: the web build says $web_version, not $version" >&2; exit 1; }
  # A new release must replace the players' offline copy: the cache name carries the version.
  grep -q "^const DIGEST = \"$version-" "$site/sw.js" ||
    { echo "package.sh: the service worker's cache name does not carry $version" >&2; exit 1; }
  name=mizunagi-web-$version
  rm -f dist/mizunagi-web-*.tar.gz
  tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
    --transform "s,^\\.,$name," -C "$site" -cf - . | gzip -9n >"dist/$name.tar.gz"
  echo "dist/$name.tar.gz"
fi

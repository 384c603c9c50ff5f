#!/usr/bin/env bash
# Release test: builds the package, checks it with lintian, hardening-check, appstreamcli and
# desktop-file-validate, installs it, plays the installed game, purges it and checks that
# nothing of it is left; then serves the unpacked web bundle and plays a story on it in
# chromium. Needs root or sudo (it installs a package on this machine).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BUILD_DIR:-build-package}
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
tmp=$(mktemp -d)
data=/usr/share/games/mizunagi
hidden=$data.hidden-by-test
cleanup() {
  [ -d "$hidden" ] && $sudo mv "$hidden" "$data"
  if dpkg-query -W -f='${Status}' mizunagi 2>/dev/null | grep -q "ok installed"; then
    $sudo apt-get purge -y -qq mizunagi >/dev/null
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "test-package: $*" >&2; exit 1; }
apt() { $sudo apt-get "$@" >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; fail "apt-get $*"; }; }

tools/package.sh >"$tmp/package.log" 2>&1 || { cat "$tmp/package.log" >&2; fail "tools/package.sh"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=dist/mizunagi_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb for the project version $version"

# Static checks of what is in the package.
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
  *"fonts-noto-cjk | fonts-ipaexfont-gothic"*libsdl2-2.0-0*libsqlite3*) ;;
  *) fail "Depends lacks the font or the libraries: $depends" ;;
esac
ar t "$deb" | grep -qx "data.tar.xz" || fail "the package's files are not compressed with xz"
lintian_rc=0
lintian --pedantic --display-info --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 || lintian_rc=$?
grep -v "root privileges" "$tmp/lintian.log" || true
[ "$lintian_rc" -eq 0 ] || fail "lintian reports errors"
if grep -E "hardening|unneeded-section|unstripped" "$tmp/lintian.log"; then fail "lintian finds the program unhardened"; fi
mkdir "$tmp/deb" && dpkg-deb -x "$deb" "$tmp/deb"
# The program: Debian's hardening on every line, stripped, no compiler notes.
hardening-check "$tmp/deb/usr/games/mizunagi" >"$tmp/hardening.log" 2>&1 || { cat "$tmp/hardening.log" >&2; fail "hardening-check"; }
readelf -S "$tmp/deb/usr/games/mizunagi" | grep -qE "\.comment|\.symtab|\.debug" && fail "the program has .comment, symbols or debug sections"
# The manual page: the three forms, the exit codes, the real data folders, pointers on.
man=$(MANWIDTH=200 man -l "$tmp/deb/usr/share/man/man6/mizunagi.6.gz" 2>/dev/null)
for want in "mizunagi [options]" "mizunagi --headless --script FILE [options]" "mizunagi --check-scenes [options]" \
            "EXIT STATUS" "SEE ALSO" "$data/" "~/.local/share/mizunagi/mizunagi/settings.db"; do
  grep -qF -- "$want" <<<"$man" || fail "the manual page lacks: $want"
done
# The licences: DEP-5 copyright naming both, the notices beside it, and the credits line.
doc=$tmp/deb/usr/share/doc/mizunagi
head -1 "$doc/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not DEP-5"
for license in Expat CC-BY-4.0; do
  grep -q "^License: $license$" "$doc/copyright" || fail "the copyright file does not name $license"
done
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$doc/OFL-1.1.txt" || fail "no font licence in the package"
grep -q "nlohmann" "$doc/THIRD-PARTY.txt" || fail "no third-party notice in the package"
grep -q "MIT・絵と音と文 CC BY 4.0" "$tmp/deb$data/scenes/GameScene.json" ||
  fail "the settings window's credits do not name the licences"
# validate-tree: the metainfo, and the desktop entry and icon it names.
appstreamcli validate-tree --no-net "$tmp/deb" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log" >&2; fail "appstreamcli validate-tree"; }
desktop-file-validate "$tmp/deb/usr/share/applications/mizunagi.desktop" || fail "desktop-file-validate"

if dpkg-query -W -f='${Status}' mizunagi 2>/dev/null | grep -q "ok installed"; then
  echo "test-package: mizunagi was installed here; it is replaced and purged by this test"
  apt purge -y -qq mizunagi
fi
apt install -y -qq --no-install-recommends "./$deb"
dpkg-query -L mizunagi | sort >"$tmp/files"
for f in /usr/games/mizunagi /usr/share/applications/mizunagi.desktop /usr/share/man/man6/mizunagi.6.gz \
         /usr/share/metainfo/jp.mizunagi.ryokan.metainfo.xml /usr/share/doc/mizunagi/copyright \
         /usr/share/icons/hicolor/scalable/apps/mizunagi.svg $data/scenes/GameScene.json; do
  grep -qx "$f" "$tmp/files" || fail "the package lacks $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/mizunagi.png" "$tmp/files" || fail "no ${size}px icon"
done

# The installed game, started by name as a menu would, from folders that hold other assets.
export PATH=/usr/games:$PATH
[ "$(command -v mizunagi)" = /usr/games/mizunagi ] || fail "mizunagi is not /usr/games/mizunagi"
[ "$(cd "$tmp" && mizunagi --version)" = "mizunagi $version" ] || fail "--version does not say $version"
(cd "$root" && mizunagi --check-scenes) || fail "--check-scenes of the installed assets"
(cd "$tmp" && mizunagi --headless --fresh --data-dir "$tmp/data" --script "$root/tests/scripts/playthrough.txt" >"$tmp/story.log") ||
  fail "the playthrough on the installed game: $(tail -5 "$tmp/story.log")"
printf 'frames 1\nwait 1\nscreenshot %s/title.png\n' "$tmp" |
  (cd "$tmp" && mizunagi --headless --fresh --data-dir "$tmp/data2" --script -) >/dev/null || fail "screenshot"
[ "$(head -c 4 "$tmp/title.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "the screenshot is no PNG"
# Without --data-dir the game saves where the manual page and the README say.
printf 'frames 1\nset pref INIT 1\nwait 0.5\n' |
  (cd "$tmp" && env -u XDG_DATA_HOME HOME="$tmp/home" mizunagi --headless --script -) >/dev/null || fail "a run in the home folder"
[ -s "$tmp/home/.local/share/mizunagi/mizunagi/settings.db" ] || fail "no save in ~/.local/share/mizunagi/mizunagi/settings.db"
# Without the installed assets the game must fail: they are the ones it used.
$sudo mv "$data" "$hidden"
if (cd "$tmp" && mizunagi --check-scenes >/dev/null 2>&1); then fail "the game found assets elsewhere"; fi
$sudo mv "$hidden" "$data"

# Purge, then none of its files may be left, nor an empty folder no other package owns.
apt purge -y -qq mizunagi
dpkg-query -W -f='${Status}' mizunagi 2>/dev/null | grep -q "ok installed" && fail "still installed after purge"
while read -r f; do
  if [ -d "$f" ] && [ ! -L "$f" ]; then
    if [ -z "$(ls -A "$f")" ] && ! dpkg-query -S "$f" >/dev/null 2>&1; then fail "empty folder left: $f"; fi
  elif [ -e "$f" ] || [ -L "$f" ]; then
    fail "left after purge: $f"
  fi
done <"$tmp/files"
[ -e "$data" ] && fail "left after purge: $data"
echo "test-package: mizunagi $version built, checked, installed, played and purged"

# The web bundle, unpacked where a static host would have it, and one browser story on it.
if [ -x tools/build-web.sh ]; then
  bundle=dist/mizunagi-web-$version.tar.gz
  [ -f "$bundle" ] || fail "no $bundle"
  outside=$(tar tzf "$bundle" | grep -v "^mizunagi-web-$version/" || true)
  [ -z "$outside" ] || fail "the bundle holds files outside mizunagi-web-$version/: $outside"
  mkdir "$tmp/web" && tar xzf "$bundle" -C "$tmp/web"
  site=$tmp/web/mizunagi-web-$version
  for f in LICENSE.txt licenses/CC-BY-4.0.txt licenses/OFL-1.1.txt licenses/THIRD-PARTY.txt; do
    [ -s "$site/$f" ] || fail "the bundle lacks $f"
  done
  grep -q "Emscripten" "$site/licenses/THIRD-PARTY.txt" || fail "the bundle's notice does not list Emscripten's runtime"
  # The manifest a browser's full install dialog wants: an id, a maskable icon, screenshots.
  /usr/bin/python3 - "$site" <<'PY' || fail "the bundle's manifest lacks an id, a maskable icon or screenshots"
import json, os, sys
from PIL import Image
site = sys.argv[1]
m = json.load(open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8"))
def fits(entry):
    with Image.open(os.path.join(site, entry["src"])) as im:
        return "%dx%d" % im.size == entry["sizes"]
ok = bool(m.get("id")) and any("maskable" in i.get("purpose", "") and fits(i) for i in m["icons"])
shots = m.get("screenshots", [])
ok = ok and shots and all(fits(s) and s.get("form_factor") and s.get("label") for s in shots)
sys.exit(0 if ok else 1)
PY
  # The README's way to try the bundle, as written (another port, a temporary home).
  steps=$(sed -n '/^mkdir -p ~\/www/,/^```/p' README.md | grep -v '^```' | grep -v '^#' | sed "s/0\.1\.0/$version/g")
  [ "$(grep -c . <<<"$steps")" -eq 2 ] || fail "the README's hosting steps are not the two lines this test follows"
  port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  steps=${steps//8080/$port}
  mkdir "$tmp/readme-home"
  (cd "$root" && HOME="$tmp/readme-home" bash -euo pipefail -c "$(head -1 <<<"$steps")") || fail "the README's unpack step"
  HOME="$tmp/readme-home" bash -c "exec $(tail -1 <<<"$steps")" >"$tmp/readme-server.log" 2>&1 &
  server=$!
  served=0
  for _ in $(seq 50); do
    if /usr/bin/python3 - "$port" <<'PY' 2>/dev/null; then served=1; break; fi
import sys, urllib.request
base = "http://127.0.0.1:%s/" % sys.argv[1]
page = urllib.request.urlopen(base).read().decode()
wasm = urllib.request.urlopen(base + "game.wasm")
sys.exit(0 if "<html" in page.lower() and wasm.headers["Content-Type"] == "application/wasm" else 1)
PY
    sleep 0.1
  done
  listening=$(ss -Hltn "sport = :$port" | awk '{print $4}')
  kill "$server"; wait "$server" 2>/dev/null || true
  [ "$served" -eq 1 ] || fail "the README's try-it server did not serve the page and game.wasm: $(cat "$tmp/readme-server.log")"
  [ "$listening" = "127.0.0.1:$port" ] || fail "the README's try-it server listens on $listening, not 127.0.0.1 only"
  # Every font subset keeps its licence fields (name IDs 13 and 14).
  /usr/bin/python3 - "$site" <<'PY' || fail "a font of the bundle lost its licence fields"
import glob, os, sys
from fontTools.ttLib import TTFont
fonts = glob.glob(os.path.join(sys.argv[1], "**", "*.woff2"), recursive=True)
def kept(f):
    names = TTFont(f)["name"]
    return names.getDebugName(13) and "OFL" in (names.getDebugName(14) or "")
sys.exit(0 if fonts and all(kept(f) for f in fonts) else 1)
PY
  if [ ! -d tests/web/node_modules ]; then
    command -v npm >/dev/null || apt install -y -qq --no-install-recommends npm
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  fi
  node tests/package/web_bundle.mjs "$tmp/web/mizunagi-web-$version" "$version" "$build/package-web" ||
    fail "the web bundle (screenshot in $build/package-web/)"
fi

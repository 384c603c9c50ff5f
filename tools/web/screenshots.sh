#!/usr/bin/env bash
# Renders web/screenshots/title.png and room.png, the pictures the web app manifest shows in a
# browser's install dialog, with the headless game of a desktop build (BUILD_DIR, default
# build), at 540x960 and cut to 96 colours so they stay small. Run it when the title or the
# first room changes, and commit the result.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/mizunagi" --headless --fresh --data-dir "$tmp/data" --assets "$build/assets" \
  --screen 540x960 --script - >/dev/null <<SHOTS
frames 1
wait 1
screenshot $tmp/title.png
tap TitleMgr PushBtn NEWGAME
wait 1
tap TitleMgr PushBtn S_START
wait 2.8
expect room == A
screenshot $tmp/room.png
SHOTS
/usr/bin/python3 - "$tmp" web/screenshots <<'PY'
import os, sys
from PIL import Image
src, dst = sys.argv[1:3]
for name in ("title.png", "room.png"):
    im = Image.open(os.path.join(src, name)).convert("RGB")
    im.quantize(colors=96, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG).save(
        os.path.join(dst, name), optimize=True)
PY
ls -l web/screenshots/

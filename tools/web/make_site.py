#!/usr/bin/env python3
"""Puts the browser site together: page, game, pictures, sounds (MP3), the font subset, icons,
the manifest, the pictures each scene needs, and a service worker that keeps all of it offline.

usage: make_site.py REPO BUILD_DIR SITE_DIR VERSION
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

repo, build, site, version = sys.argv[1:5]
assets = os.path.join(build, "assets")  # the build's asset folder (PNGs rasterised)
web = os.path.join(repo, "web")
FONT_FILE = os.environ.get("MZ_WEB_FONT", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
FONT_NUMBER = os.environ.get("MZ_WEB_FONT_NUMBER", "0")  # the JP face of the collection


def run(cmd):
    subprocess.run(cmd, check=True)


def newer(src, dst):
    return not os.path.exists(dst) or os.path.getmtime(src) > os.path.getmtime(dst)


def copy(src, rel):
    dst = os.path.join(site, rel)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src, dst)


if os.path.isdir(site):
    shutil.rmtree(site)
os.makedirs(site)

# The game.
for f in ("game.js", "game.wasm", "game.data"):
    copy(os.path.join(build, "web", f), f)

# Pictures: the PNGs the build rasterised.
sprites = set()
img_root = os.path.join(assets, "images")
for root, _, files in os.walk(img_root):
    for f in files:
        if f.endswith(".png"):
            rel = os.path.relpath(os.path.join(root, f), img_root)
            sprites.add(rel[:-4])
            copy(os.path.join(root, f), os.path.join("images", rel))


# Which pictures each scene needs: every string in its files (includes followed) naming one.
def scene_strings(rel, seen):
    if rel in seen:
        return set()
    seen.add(rel)
    with open(os.path.join(assets, "scenes", rel), encoding="utf-8") as f:
        doc = json.load(f)
    found = set()

    def walk(v):
        if isinstance(v, dict):
            if isinstance(v.get("include"), str):
                found.update(scene_strings(v["include"], seen))
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, str):
            found.add(v)

    walk(doc)
    return found


scenes = {}
for f in sorted(os.listdir(os.path.join(assets, "scenes"))):
    if f.endswith(".json"):
        scenes[f[:-5]] = sorted(s for s in scene_strings(f, set()) if s in sprites)
# Drawn by the house ads in any scene.
common = [s for s in ("title/logo", "title/banner_house") if s in sprites]

# Sounds: MP3, which every current browser decodes; converted once, then only when changed.
mp3_dir = os.path.join(build, "sounds-mp3")
os.makedirs(mp3_dir, exist_ok=True)
clips = []
for f in sorted(os.listdir(os.path.join(assets, "sounds"))):
    if not f.endswith(".wav"):
        continue
    clip = f[:-4]
    clips.append(clip)
    src, dst = os.path.join(assets, "sounds", f), os.path.join(mp3_dir, clip + ".mp3")
    if newer(src, dst):
        run(["ffmpeg", "-loglevel", "error", "-y", "-i", src, "-codec:a", "libmp3lame", "-b:a", "96k",
             "-write_xing", "1", dst])
    copy(dst, os.path.join("sounds", clip + ".mp3"))

def subset_font(text_file, out):
    """Every cut of the font goes through here: it keeps the copyright, the names and the
    licence fields (name IDs 13 and 14), which the SIL Open Font License asks to travel with it."""
    run(["pyftsubset", FONT_FILE, "--font-number=" + FONT_NUMBER, "--flavor=woff2", "--no-hinting",
         "--name-IDs=0,1,2,3,4,5,6,13,14", "--text-file=" + text_file, "--output-file=" + out])


# The font: the game's Japanese face cut down to the characters the game can show.
chars = set(chr(c) for c in range(0x20, 0x7F))
for root, _, files in os.walk(os.path.join(assets, "scenes")):
    for f in files:
        if f.endswith(".json"):
            with open(os.path.join(root, f), encoding="utf-8") as fh:
                chars.update(fh.read())
literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
for root, _, files in os.walk(os.path.join(repo, "src")):
    for f in files:
        if f.endswith((".cpp", ".h")):
            with open(os.path.join(root, f), encoding="utf-8") as fh:
                for m in literal.finditer(fh.read()):
                    chars.update(m.group(1))
for f in ("mizunagi.js", "index.html", "manifest.webmanifest"):
    with open(os.path.join(web, f), encoding="utf-8") as fh:
        chars.update(c for c in fh.read() if ord(c) > 0x7F)
chars.update("0123456789０１２３４５６７８９：")  # the clear time and counters
text = "".join(sorted(c for c in chars if ord(c) >= 0x20))
font_key = hashlib.sha256((text + FONT_FILE + FONT_NUMBER + "names-13-14").encode()).hexdigest()[:12]
font_cache = os.path.join(build, "font-" + font_key + ".woff2")
if not os.path.exists(font_cache):
    with open(os.path.join(build, "font-chars.txt"), "w", encoding="utf-8") as fh:
        fh.write(text)
    subset_font(os.path.join(build, "font-chars.txt"), font_cache)
copy(font_cache, "font.woff2")
from fontTools.ttLib import TTFont  # noqa: E402  (Debian's fonttools, as pyftsubset)
face = TTFont(font_cache)
# A character the face does not have would show as a box in every browser: say which.
have = set(face.getBestCmap())
lacking = sorted(c for c in text if ord(c) > 0x20 and ord(c) not in have and c not in "\u200b\ufeff")
if lacking:
    print("make_site: the font has no glyph for: " + " ".join("%s (U+%04X)" % (c, ord(c)) for c in lacking))
em = face["head"].unitsPerEm
metrics = {"ascent": face["hhea"].ascent / em, "descent": -face["hhea"].descent / em,
           "lineGap": face["hhea"].lineGap / em}

# Icons and the share picture.
copy(os.path.join(assets, "icon.png"), "icon.png")
for size in (192, 512):
    run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(site, "icon-%d.png" % size),
         os.path.join(repo, "assets", "icon.svg")])

# The licences: the project's notice, CC BY 4.0, the font's licence and what the runtime holds.
copy(os.path.join(repo, "LICENSE"), "LICENSE.txt")
for f in ("CC-BY-4.0.txt", "OFL-1.1.txt", "THIRD-PARTY.txt"):
    copy(os.path.join(repo, "packaging", "licenses", f), os.path.join("licenses", f))

# The page.
with open(os.path.join(web, "index.html"), encoding="utf-8") as fh:
    page = fh.read().replace("@FONT@", "font.woff2")
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as fh:
    fh.write(page)
copy(os.path.join(web, "mizunagi.js"), "mizunagi.js")
copy(os.path.join(web, "manifest.webmanifest"), "manifest.webmanifest")
config = {"version": version, "scenes": scenes, "common": common, "clips": clips, "soundExt": "mp3",
          "font": "font.woff2", "fontMetrics": metrics}
with open(os.path.join(site, "site.js"), "w", encoding="utf-8") as fh:
    fh.write("globalThis.MZ_SITE = " + json.dumps(config, ensure_ascii=False, separators=(",", ":")) + ";\n")

# The service worker: every file, under a cache name that changes with any of them.
files = []
digest = hashlib.sha256()
for root, _, names in os.walk(site):
    for f in sorted(names):
        rel = os.path.relpath(os.path.join(root, f), site).replace(os.sep, "/")
        files.append(rel)
files.sort()
for rel in files:
    with open(os.path.join(site, rel), "rb") as fh:
        digest.update(rel.encode() + b"\0" + fh.read())
cache = "mizunagi-%s-%s" % (version, digest.hexdigest()[:10])
with open(os.path.join(web, "sw.js"), encoding="utf-8") as fh:
    sw = fh.read()
listed = ["./"] + [f for f in files if f != "index.html"]
sw = sw.replace("'@CACHE@'", json.dumps(cache)).replace("@FILES@", json.dumps(listed, indent=1))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as fh:
    fh.write(sw)
total = sum(os.path.getsize(os.path.join(site, f)) for f in files)
print("site %s: %d files, %.1f MB, cache %s" % (site, len(files) + 1, total / 1e6, cache))

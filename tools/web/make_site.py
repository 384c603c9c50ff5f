#!/usr/bin/env python3
"""Puts the browser site together: page, game, pictures, sounds (MP3), the font subset, icons,
the manifest, the pictures each scene needs, and a service worker that keeps all of it offline.
With TEST_SITE_DIR, also the test site: the same files, but the game with the test hooks
(BUILD_DIR/web-test) and the page's test-hooks.js, which the players' site never holds.

usage: make_site.py REPO BUILD_DIR SITE_DIR VERSION [TEST_SITE_DIR]
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

repo, build, site, version = sys.argv[1:5]
test_site = sys.argv[5] if len(sys.argv) > 5 else None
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

# The game. The file packager writes a random id into game.js; the data's digest stands in for
# it, so that an unchanged build gives the same files (and the same cache name).
def copy_game(game_dir, into):
    for f in ("game.wasm", "game.data"):
        shutil.copyfile(os.path.join(game_dir, f), os.path.join(into, f))
    with open(os.path.join(game_dir, "game.data"), "rb") as fh:
        data_id = hashlib.sha256(fh.read()).hexdigest()
    with open(os.path.join(game_dir, "game.js"), encoding="utf-8") as fh:
        game_js = re.sub(r'"package_uuid":"[^"]*"', '"package_uuid":"sha256-%s"' % data_id, fh.read())
    with open(os.path.join(into, "game.js"), "w", encoding="utf-8") as fh:
        fh.write(game_js)


copy_game(os.path.join(build, "web"), site)

# Pictures: the PNGs the build rasterised, as lossless WebP (the same pixels in about half the
# bytes; every engine the page needs for its other parts decodes it). Encoded once, then only
# when the PNG changed; in parallel, as the first build encodes a few hundred.
PICTURE_EXT = "webp"
sprites = set()
img_root = os.path.join(assets, "images")
webp_dir = os.path.join(build, "pictures-webp")


def encode_webp(job):
    src, dst = job
    from PIL import Image  # noqa: E402  (Debian's)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with Image.open(src) as im:
        im = im.convert("RGBA" if im.mode in ("RGBA", "LA", "P", "PA") else "RGB")
        # exact: the colour under a transparent pixel is kept too, as the PNG has it.
        im.save(dst + ".part", "WEBP", lossless=True, quality=100, method=6, exact=True)
    os.replace(dst + ".part", dst)


jobs = []
for root, _, files in os.walk(img_root):
    for f in files:
        if f.endswith(".png"):
            rel = os.path.relpath(os.path.join(root, f), img_root)
            sprites.add(rel[:-4])
            src, dst = os.path.join(root, f), os.path.join(webp_dir, rel[:-4] + "." + PICTURE_EXT)
            if newer(src, dst):
                jobs.append((src, dst))
if jobs:
    from concurrent.futures import ProcessPoolExecutor  # noqa: E402
    with ProcessPoolExecutor() as pool:
        list(pool.map(encode_webp, jobs))
for name in sprites:
    copy(os.path.join(webp_dir, name + "." + PICTURE_EXT), os.path.join("images", name + "." + PICTURE_EXT))



def picture_facts(names):
    """What the page would otherwise learn from the pixels: pictures of one colour throughout
    (drawn as a fill, as the desktop does; colour as 0xRRGGBBAA) and large ones without a
    transparent pixel (what lies under them is not drawn)."""
    import numpy  # noqa: E402  (Debian's, as Pillow)
    from PIL import Image  # noqa: E402
    opaque, uniform = [], {}
    for name in sorted(names):
        with Image.open(os.path.join(img_root, name + ".png")) as im:
            w, h = im.size
            px = numpy.asarray(im.convert("RGBA")).reshape(-1, 4)
        same = bool((px == px[0]).all())
        solid = bool((px[:, 3] == 255).all())
        if same:
            r, g, b, a = (int(v) for v in px[0])
            uniform[name] = ((r << 24) | (g << 16) | (b << 8) | a)
        if (solid and w * h >= 0.4 * 640 * 1136) or (same and solid):
            opaque.append(name)
    return opaque, uniform


opaque, uniform = picture_facts(sprites)

def walk_scene(rel, visit, seen):
    """Calls visit(value, key) for every value of a scene file, depth first, following its
    includes (each file once); a value for which visit returns False is not entered."""
    if rel in seen:
        return
    seen.add(rel)
    with open(os.path.join(assets, "scenes", rel), encoding="utf-8") as f:
        doc = json.load(f)

    def walk(v, key):
        if visit(v, key) is False:
            return
        if isinstance(v, dict):
            if isinstance(v.get("include"), str):
                walk_scene(v["include"], visit, seen)
            for k, x in v.items():
                walk(x, k)
        elif isinstance(v, list):
            for x in v:
                walk(x, key)

    walk(doc, None)


# Which pictures each scene needs: every string in its files naming one.
def scene_strings(rel):
    found = set()
    walk_scene(rel, lambda v, _: found.add(v) if isinstance(v, str) else None, set())
    return found


# What a scene shows when it starts: the views' own pictures and texts, leaving out every view
# that starts hidden ("shown": false) and what lies under it, and the controllers' lists. The
# rest can come while it shows.
def scene_shown(rel, texts=None):
    found = set()

    def visit(v, key):
        if key == "controller" or (isinstance(v, dict) and v.get("shown") is False):
            return False
        if isinstance(v, dict):
            image, text = v.get("image"), v.get("text")
            if isinstance(image, dict) and isinstance(image.get("sprite"), str):
                found.add(image["sprite"])
            if texts is not None and isinstance(text, dict) and isinstance(text.get("string"), str):
                texts.add(text["string"])
        return True

    walk_scene(rel, visit, set())
    return found


scenes, shown = {}, {}
for f in sorted(os.listdir(os.path.join(assets, "scenes"))):
    if f.endswith(".json"):
        scenes[f[:-5]] = sorted(s for s in scene_strings(f) if s in sprites)
        shown[f[:-5]] = sorted(s for s in scene_shown(f) if s in sprites)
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

# The font: the game's Japanese face cut down to the characters the game can show, in two
# parts: what the title's first frame shows, then the whole (the title takes no tap before it).
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NAME_IDS = "0,1,2,3,4,5,6,13,14"


def subset_font(text_file, out):
    """Every cut of the font goes through here: it keeps the copyright, the names and the
    licence fields (name IDs 13 and 14), which the SIL Open Font License asks to travel with it.
    Only the glyphs of the characters themselves: the alternates the layout features could reach
    (vertical forms, other widths and regions) are for writing the game never does, and were
    two fifths of the file."""
    run(["pyftsubset", FONT_FILE, "--font-number=" + FONT_NUMBER, "--flavor=woff2", "--no-hinting",
         "--no-layout-closure", "--name-IDs=" + NAME_IDS, "--text-file=" + text_file, "--output-file=" + out])


def scene_chars(names=None):
    chars = set()
    for root, _, files in os.walk(os.path.join(assets, "scenes")):
        for f in files:
            if f.endswith(".json") and (names is None or f in names):
                with open(os.path.join(root, f), encoding="utf-8") as fh:
                    chars.update(fh.read())
    return chars


def literal_chars(paths):
    chars = set()
    for top in paths:
        walked = [(os.path.dirname(top), None, [os.path.basename(top)])] if os.path.isfile(top) else os.walk(top)
        for root, _, files in walked:
            for f in files:
                if f.endswith((".cpp", ".h")):
                    with open(os.path.join(root, f), encoding="utf-8") as fh:
                        for m in LITERAL.finditer(fh.read()):
                            chars.update(m.group(1))
    return chars


def page_chars():
    chars = set()
    for f in ("mizunagi.js", "index.html", "manifest.webmanifest"):
        with open(os.path.join(web, f), encoding="utf-8") as fh:
            chars.update(c for c in fh.read() if ord(c) > 0x7F)
    return chars


def cut_font(chars, name):
    """The face cut to chars as WOFF2 in the site; made once per set of characters."""
    text = "".join(sorted(c for c in chars if ord(c) >= 0x20))
    key = hashlib.sha256((text + FONT_FILE + FONT_NUMBER + NAME_IDS + "glyphs").encode()).hexdigest()[:12]
    cached = os.path.join(build, "font-" + key + ".woff2")
    if not os.path.exists(cached):
        chars_file = os.path.join(build, "font-chars-" + key + ".txt")
        with open(chars_file, "w", encoding="utf-8") as fh:
            fh.write(text)
        subset_font(chars_file, cached)
    copy(cached, name)
    return text, cached


digits = set(" 0123456789０１２３４５６７８９：")  # the clear time and counters
common_chars = page_chars() | digits
src = os.path.join(repo, "src")
# The first frame: the title's texts shown at its start and the save notices (one can show at
# once); of ASCII only the digits and punctuation. The page's own notices fall back to the
# system's face until the whole one is there.
first_texts = set()
scene_shown("TitleScene.json", first_texts)
title_chars = {c for c in "".join(first_texts) if ord(c) > 0x7E} | {c for c in literal_chars(
    [os.path.join(src, f) for f in ("platform/Prefs.cpp", "platform/SaveNotice.cpp")]) if ord(c) > 0x7E} | digits
title_chars.update("!?.,:;/%()-+'\"")
all_chars = set(chr(c) for c in range(0x20, 0x7F)) | common_chars | title_chars | scene_chars() | literal_chars([src])
cut_font(title_chars, "font-title.woff2")
text, font_cache = cut_font(all_chars, "font.woff2")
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
for size in (32, 192, 512):  # 32: the tab's icon, fetched while the game starts
    run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(site, "icon-%d.png" % size),
         os.path.join(repo, "assets", "icon.svg")])
# The maskable icon: the same picture at 86 % on its own wood colour, so the mark stays inside
# the circle a launcher may cut out of it (the middle 80 %).
with open(os.path.join(repo, "assets", "icon.svg"), encoding="utf-8") as fh:
    art = fh.read()
inner = art[art.index(">", art.index("<svg")) + 1:art.rindex("</svg>")]
maskable = os.path.join(build, "icon-maskable.svg")
with open(maskable, "w", encoding="utf-8") as fh:
    fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
             '<rect width="512" height="512" fill="#6E4520"/><g transform="translate(36 36) scale(0.859375)">'
             + inner + '</g></svg>')
run(["rsvg-convert", "-w", "512", "-h", "512", "-o", os.path.join(site, "icon-maskable-512.png"), maskable])
# Screenshots for the install dialog (made by the headless game; see docs/web.md).
for f in ("title.png", "room.png"):
    copy(os.path.join(web, "screenshots", f), os.path.join("screenshots", f))

# The licences: the project's notice, CC BY 4.0, the font's licence and what the runtime holds.
copy(os.path.join(repo, "LICENSE"), "LICENSE.txt")
for f in ("CC-BY-4.0.txt", "OFL-1.1.txt", "THIRD-PARTY.txt"):
    copy(os.path.join(repo, "packaging", "licenses", f), os.path.join("licenses", f))

# The page.
with open(os.path.join(web, "index.html"), encoding="utf-8") as fh:
    page = fh.read().replace("@FONT@", "font-title.woff2")
# The first scene's shown pictures are asked for with the page (the poster, title/bg, already is).
preload = "".join('<link rel="preload" href="images/%s.%s" as="image">\n' % (n, PICTURE_EXT)
                  for n in shown["TitleScene"] if n != "title/bg")
page = page.replace("<!--@PRELOAD@-->\n", preload)
if page.count("@PICTURE_EXT@") != 1:
    sys.exit("make_site: index.html must name the poster's picture as images/NAME.@PICTURE_EXT@ once")
page = page.replace("@PICTURE_EXT@", PICTURE_EXT)
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as fh:
    fh.write(page)
copy(os.path.join(web, "mizunagi.js"), "mizunagi.js")
copy(os.path.join(web, "manifest.webmanifest"), "manifest.webmanifest")
config = {"version": version, "scenes": scenes, "shown": shown, "common": common, "opaque": opaque,
          "uniform": uniform, "clips": clips, "soundExt": "mp3", "pictureExt": PICTURE_EXT,
          "font": "font-title.woff2", "fontFull": "font.woff2", "fontMetrics": metrics}
with open(os.path.join(site, "site.js"), "w", encoding="utf-8") as fh:
    fh.write("globalThis.MZ_SITE = " + json.dumps(config, ensure_ascii=False, separators=(",", ":")) + ";\n")

# The service worker: every file, under a cache name that is their digest, so an unchanged
# site keeps its name and a changed one gets another.
def write_worker(site):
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
    cache = "%s-%s" % (version, digest.hexdigest()[:16])
    with open(os.path.join(web, "sw.js"), encoding="utf-8") as fh:
        sw = fh.read()
    listed = ["./"] + [f for f in files if f != "index.html"]
    sw = sw.replace("'@DIGEST@'", json.dumps(cache)).replace("@FILES@", json.dumps(listed, indent=1))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as fh:
        fh.write(sw)
    total = sum(os.path.getsize(os.path.join(site, f)) for f in files)
    print("site %s: %d files, %.1f MB, cache %s" % (site, len(files) + 1, total / 1e6, cache))


# The test site: the players' files (the worker aside), its own game, and the hooks loaded
# between the page's script and the game.
if test_site:
    if os.path.isdir(test_site):
        shutil.rmtree(test_site)
    shutil.copytree(site, test_site)
    copy_game(os.path.join(build, "web-test"), test_site)
    shutil.copyfile(os.path.join(web, "test-hooks.js"), os.path.join(test_site, "test-hooks.js"))
    hooks = '<script src="test-hooks.js" onerror="mzMissing()"></script>\n'
    game_tag = '<script src="game.js"'
    if page.count(game_tag) != 1:
        sys.exit("make_site: index.html must load game.js once")
    with open(os.path.join(test_site, "index.html"), "w", encoding="utf-8") as fh:
        fh.write(page.replace(game_tag, hooks + game_tag))
    write_worker(test_site)
write_worker(site)
